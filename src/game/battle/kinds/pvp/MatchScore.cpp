#include "game/battle/kinds/pvp/MatchScore.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game::PVPMatchScores {
namespace {

// Filled as the program starts, in no order of files: a function's own static is made at its first use.
std::vector<std::pair<int, Hearer>>& Hearers() {
    static std::vector<std::pair<int, Hearer>> hearers;
    return hearers;
}

}  // namespace

bool Join(int place, Hearer hearer) {
    auto& hearers = Hearers();
    const auto at = std::upper_bound(hearers.begin(), hearers.end(), place,
                                     [](int wanted, const auto& entry) { return wanted < entry.first; });
    hearers.insert(at, {place, hearer});
    return true;
}

void Tell(const PVPMatchScore& score) {
    for (const auto& [place, hearer] : Hearers()) hearer(score);
}

}  // namespace game::PVPMatchScores
