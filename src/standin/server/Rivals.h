#pragma once

#include "standin/server/GameServer.h"

/// The made-up players who fill the stand-in's boards.
namespace standin::Rivals {

struct Entry {
    std::string playerId;
    std::string name;
    int score = 0;
    int head = 1;
    int level = 1;
    bool robot = true;
};

/// Goes round for any number.
std::string Name(int number);
/// The rivals, from `topScore` down, with the caller among them if `standing` (see `Record`) has a score. Best first.
/// Each `season` has rivals of its own, so that the boards of two seasons differ.
engine::List<Entry> Board(int topScore, const std::string& playerId, const engine::Json& standing, int season = 0);
/// The place from 1, or -1 for somebody who is not on the board.
int PlaceOf(const engine::List<Entry>& board, const std::string& playerId);
/// Keeps the name, portrait and level that the request carries, and the field `scoreField` as the score.
void Record(engine::Json& standing, const GameServer::Call& call, const std::string& scoreField);

}  // namespace standin::Rivals
