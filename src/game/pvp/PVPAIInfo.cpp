/*
 * Gives a PVP opponent its difficulty settings and a name, which is either made up or served.
 */
#include "game/pvp/PVPAIInfo.h"

#include "game/data/store/DataMgr.h"
#include "game/data/tables/PVPOpponentTables.h"
#include "game/net/PVPServer.h"

namespace game {
namespace {

constexpr int kNameDigits = 8;
// Digits are drawn from 0 to 8.
constexpr int kDigitTop = 9;

Ref<AIDifficultyData> CopyOfRow(int id) {
    const Ref<AIDifficultyData> row = Table<AIDifficultyData>().WithID(id);
    // An unknown id gets a default record, because GetName reads the difficulty without a null
    // test.
    return row ? New<AIDifficultyData>(*row) : New<AIDifficultyData>();
}

}  // namespace

PVPAIInfo::PVPAIInfo(int dif, bool isWeak) : dif(dif), isWeak(isWeak), difficulty(CopyOfRow(dif)) {}

std::string PVPAIInfo::DefaultName() {
    std::string name = "Valdu";
    for (int i = 0; i < kNameDigits; ++i) name += static_cast<char>('0' + Random::Range(0, kDigitTop));
    return name;
}

std::string PVPAIInfo::GetName() const {
    // The field isRandomName works as a chance: the higher it is, the more often the server is not
    // asked at all.
    if (Random::Value() < difficulty->isRandomName) return DefaultName();
    const std::string served = PVPServer::Instance().GetAIName();
    // An empty answer from the server falls back on a made-up name.
    return served.empty() ? DefaultName() : served;
}

}  // namespace game
