#pragma once

#include "game/Prelude.h"

namespace game {

class BaseSkill;

/// The notices of a roguelike run. Raise one by calling it.
struct SkillEvents {
    /// When a skill is first chosen, before it is activated.
    static inline Chain<Ref<BaseSkill>> OnSkillActivated;
    static inline Chain<Ref<BaseSkill>, int> OnSkillLevelUp;
    static inline Chain<Ref<BaseSkill>> OnSkillMaxLevel;
    /// With the points and their change.
    static inline Chain<int, int> OnUpgradePointChanged;
    /// With the run's new level and the threshold passed.
    static inline Chain<int, int> OnUpgradePointThresholdReached;
    static inline Chain<List<Ref<BaseSkill>>> OnSkillSelectionPopup;
    static inline Chain<Ref<BaseSkill>> OnSkillSelected;
    static inline Chain<> OnGamePaused;
    static inline Chain<> OnGameResumed;
    static inline Chain<> OnBattleRestarted;
    static inline Chain<> OnBattleExited;
    static inline Chain<int> OnSkillRemovedFromPool;

    /// The player leaves the battle.
    static void TriggerBattleExited() { OnBattleExited(); }

    static void ClearAllEvents() {
        const auto clear = [](auto&... events) { (events.Clear(), ...); };
        clear(OnSkillActivated, OnSkillLevelUp, OnSkillMaxLevel, OnUpgradePointChanged, OnUpgradePointThresholdReached,
              OnSkillSelectionPopup, OnSkillSelected, OnGamePaused, OnGameResumed, OnBattleRestarted, OnBattleExited,
              OnSkillRemovedFromPool);
    }
};

}  // namespace game
