#pragma once

#include "game/data/tables/CampaignTables.h"

namespace game {

/// A rule change of the daily beach-landing challenge. The battle applies each rule where its number is used.
class DailyModifier : public Object {
public:
    const Ref<DailyModifierData> dailyModifierData;
    const int id = dailyModifierData->id;
    /// Also the name of its icon.
    const std::string name = dailyModifierData->name;
    /// A text key.
    const std::string desc = dailyModifierData->desc;
    const float value = dailyModifierData->value;
    const DailyModifierModeType modeType = dailyModifierData->modeType;

    explicit DailyModifier(const Ref<DailyModifierData>& data) : dailyModifierData(data) {}

    /// The class of the row's kind; a plain modifier, which changes nothing, for an unknown kind.
    static Ref<DailyModifier> Create(const Ref<DailyModifierData>& data);
};

struct BerserkEraModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    /// The factor on the cool-down of ranged zombies.
    const float attackSpeed = value;
};

struct SpeedPotionModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    /// The zombies' speed factor, in place of 1.
    const float moveSpeedAdd = value;
};

struct EnduranceTrialModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    /// Enemies have 1 + this times their hit points.
    const float hpMultiplier = value;
};

struct ExperienceTrialModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    /// The share that is taken off a kill's upgrade points.
    const float expReductionPercent = value;
};

/// No reloading by hand.
struct TriggerDisciplineModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    const int bulletSurplusCount = static_cast<int>(value);
};

struct DisableActiveSkillModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    const int disableActiveSkillCount = static_cast<int>(value);

    /// Draws the skill slots to lock.
    List<int> GetRandomDisableSkillIndex() const;
};

struct RougelSkillChoiceModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    /// How many of the offered skills are hidden.
    const int rougelSkillCount = static_cast<int>(value);
};

struct DarknessDescendsModifier : DailyModifier {
    using DailyModifier::DailyModifier;
    /// The share by which the fog closes in.
    const float fogChange = value;

    void AddFogEffect() const;
    static void ResetFogEffect();
};

}  // namespace game
