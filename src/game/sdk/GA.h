#pragma once

#include "game/Prelude.h"

/// The names under which the game reports to analytics.
namespace game::GA {

/// An event of the attribution service, which knows it only by the token that it issued. Converts to that token, the
/// setting "adjustTokens.<name>".
struct AdjustToken {
    std::string_view name;

    operator std::string() const;
};

inline constexpr AdjustToken Tutorials{"Tutorials"};
inline constexpr AdjustToken Login3DaysEvent{"Login3DaysEvent"};
inline constexpr AdjustToken IAPevent{"IAPevent"};

inline constexpr AdjustToken Battle1{"Battle1"};
inline constexpr AdjustToken Battles3{"Battles3"};
inline constexpr AdjustToken Battles5{"Battles5"};
inline constexpr AdjustToken Battles10{"Battles10"};

inline constexpr AdjustToken Level1{"Level1"};
inline constexpr AdjustToken Level5{"Level5"};
inline constexpr AdjustToken Level10{"Level10"};
inline constexpr AdjustToken Level15{"Level15"};
inline constexpr AdjustToken Level20{"Level20"};
inline constexpr AdjustToken Level25{"Level25"};

inline constexpr AdjustToken RewardVideo{"RewardVideo"};
inline constexpr AdjustToken RewardVideoUser{"RewardVideoUser"};
inline constexpr AdjustToken RewardVideo5{"RewardVideo5"};
inline constexpr AdjustToken RewardVideo10{"RewardVideo10"};
inline constexpr AdjustToken RewardVideo15{"RewardVideo15"};
inline constexpr AdjustToken RewardVideo20{"RewardVideo20"};

/// Reports a step of the player's first hours, once per installation.
void TryGuideGA(const std::string& stepName);
/// Sets the user property "last_login_time" to the local time.
void ReportLastLoginTime();

std::string DifToGVEDifName(int dif);
std::string RankEnumToGAName(int rank);

}  // namespace game::GA
