/*
 * Holds the notice chains of a roguelike run as static members, with a named wrapper to raise each
 * one. The chains belong to the program rather than to a run, so a listener stays on until it is
 * taken off or `ClearAllEvents` empties them. Raising a notice keeps no record of it, so a
 * listener added afterwards does not hear of it.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

class BaseSkill;

/// The notices of a roguelike run. Raise one by calling it.
struct SkillEvents {
    /// When a skill is first chosen, before it is activated.
    static inline Chain<Ref<BaseSkill>> OnSkillActivated;
    // The level passed is the one just reached.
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
    // Carries the skill's id, not the skill itself as the other skill notices do.
    static inline Chain<int> OnSkillRemovedFromPool;

    static void TriggerSkillActivated(const Ref<BaseSkill>& skill) { OnSkillActivated(skill); }
    static void TriggerSkillLevelUp(const Ref<BaseSkill>& skill, int newLevel) { OnSkillLevelUp(skill, newLevel); }
    static void TriggerSkillMaxLevel(const Ref<BaseSkill>& skill) { OnSkillMaxLevel(skill); }
    // Both arguments are plain ints, so the compiler won't notice if a caller swaps them.
    static void TriggerUpgradePointChanged(int currentPoints, int addedPoints) {
        OnUpgradePointChanged(currentPoints, addedPoints);
    }
    static void TriggerUpgradePointThresholdReached(int level, int max) { OnUpgradePointThresholdReached(level, max); }
    static void TriggerSkillSelectionPopup(const List<Ref<BaseSkill>>& skills) { OnSkillSelectionPopup(skills); }
    static void TriggerSkillSelected(const Ref<BaseSkill>& skill) { OnSkillSelected(skill); }
    static void TriggerGamePaused() { OnGamePaused(); }
    static void TriggerGameResumed() { OnGameResumed(); }
    static void TriggerBattleRestarted() { OnBattleRestarted(); }
    /// The player leaves the battle.
    static void TriggerBattleExited() { OnBattleExited(); }
    static void TriggerSkillRemovedFromPool(int skillId) { OnSkillRemovedFromPool(skillId); }

    // Drops the listeners of every chain at once, whoever added them, so one that must outlast the
    // call has to register again.
    static void ClearAllEvents() {
        // The chains differ in type, so a generic lambda folds over them. A chain added above must
        // be named in this list too, or its listeners survive the clearing.
        const auto clear = [](auto&... events) { (events.Clear(), ...); };
        clear(OnSkillActivated, OnSkillLevelUp, OnSkillMaxLevel, OnUpgradePointChanged, OnUpgradePointThresholdReached,
              OnSkillSelectionPopup, OnSkillSelected, OnGamePaused, OnGameResumed, OnBattleRestarted, OnBattleExited,
              OnSkillRemovedFromPool);
    }
};

}  // namespace game
