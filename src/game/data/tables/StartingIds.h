#pragma once

/// What a new player begins with. The configuration tables must hold these.
namespace game::starting {

inline constexpr int kChapter = 101;
inline constexpr int kMission = 100101;
inline constexpr int kGuide = 1001;
inline constexpr int kWeapon = 130101;
inline constexpr int kSkill = 100101;

}  // namespace game::starting
