/*
 * Works out a score board of rivals and keeps the caller's standing for it. `Record` writes what a
 * request carries into the caller's JSON standing, `Board` sets that standing among the rivals,
 * and `PlaceOf` finds the caller again by player id. The rivals come from the top score and the
 * season alone and are stored nowhere, so the same arguments give the same board.
 */
#include "standin/server/Rivals.h"

namespace standin::Rivals {

using namespace engine;

namespace {

constexpr std::array kNames{"Fletcher",    "NightOwl", "Briar",       "LongShot", "Kestrel",  "Yew",  "Marlow",
                            "QuietQuiver", "Sable",    "Thorn",       "Bodkin",   "Ashgrove", "Wren", "Nock",
                            "Harrier",     "Tamsin",   "Greyfeather", "Rook",     "Isolde",   "Vane"};
constexpr int kCount = std::ssize(kNames);

int NumberOr(const Json& standing, std::string_view member, int fallback) {
    return standing.Has(member) ? standing[member].AsInt() : fallback;
}

}  // namespace

std::string Name(int number) { return kNames[static_cast<size_t>(number) % kNames.size()]; }

// With 20 names and a `topScore` of 1500, season 0 runs from 1500 at level 10 down to 75 at level
// 1. Season 3 starts from 1500 - 3 * 45 = 1365, and season 5 from 1500 again.
List<Entry> Board(int topScore, const std::string& playerId, const Json& standing, int season) {
    // A step that shares no factor with the count of names gives every season another order of them.
    constexpr int kNameStepPerSeason = 7, kScoreStepPerSeason = 45, kScoreSteps = 5;
    const int top = topScore - season % kScoreSteps * kScoreStepPerSeason;
    List<Entry> board;
    for (int rival = 0; rival < kCount; ++rival) {
        const int number = (rival + season * kNameStepPerSeason) % kCount;
        board.Add({.playerId = fmt::format("rival{}", number),
                   .name = Name(number),
                   .score = top * (kCount - rival) / kCount,
                   .level = (kCount - rival + 1) / 2});
    }
    // A caller without a score above 0 is left off, and `PlaceOf` then gives -1.
    if (const int score = NumberOr(standing, "score", 0); score > 0) {
        board.Add({playerId, standing["name"].ToText(), score, NumberOr(standing, "head", 1),
                   NumberOr(standing, "level", 1), false});
    }
    board.SortBy([](const Entry& entry) { return -entry.score; });
    return board;
}

int PlaceOf(const List<Entry>& board, const std::string& playerId) {
    const int index = board.FindIndex([&](const Entry& entry) { return entry.playerId == playerId; });
    return index < 0 ? -1 : index + 1;
}

void Record(Json& standing, const GameServer::Call& call, const std::string& scoreField) {
    const TextMap& fields = call.request.fields;
    // `Board` reads the name with no fallback, so the first record sets one even when the request
    // sends none.
    if (fields.Contains("name") || !standing.Has("name")) standing.Set("name", call.Text("name"));
    for (const char* field : {"head", "level"}) {
        if (fields.Contains(field)) standing.Set(field, call.Number(field));
    }
    if (fields.Contains(scoreField)) standing.Set("score", call.Number(scoreField));
}

}  // namespace standin::Rivals
