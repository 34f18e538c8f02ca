#pragma once

#include "game/data/enums/TalentEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// An active skill.
struct RoleSkillData : SqlData {
    std::string name;  ///< Text key, as is `description`.
    std::string icon;  ///< Sprite under "UI/SkillCard/".
    std::string description;
    float cd = 0;  ///< Cool-down in seconds.
    int maxLevel = 0;
    WeaponType type{};      ///< The weapon it needs; None for any.
    int subType = 0;        ///< 1: hides the reload button while selected.
    float duration = 0;     ///< Seconds; 0 if the skill ends itself.
    std::string behavior;   ///< Its SkillBehavior class.
    std::string args;       ///< The behavior's own values, joined by "_".
    std::string levelInfo;  ///< Steps joined by "|", each a text key and values joined by "_".
    std::string percent;    ///< Shaped like `levelInfo`: "0" shows a value as it is, anything else as a percentage.
    std::string crosshairStyle;
    int breakResponse = 0;         ///< A break does 0 nothing, 1 ends it with cool-down, 2 ends it without.
    bool activeInterrupt = false;  ///< Pressing its button again breaks it.
    std::string btnIcon;           ///< Sprite under "UI/SkillCard/SkillBtnIcon/".
    bool isThrowingSkill = false;
    bool isShowFireEffect = false;

    void Describe(Fields& fields) override;
};

/// One possible outcome of opening a card pack.
struct RoleSkillPackData : SqlData {
    CardRarity quality{};
    int weight = 0;
    std::string skills;  ///< Candidate skill ids joined by "_".
    int addLevel = 0;

    void Describe(Fields& fields) override;
};

/// A skill card that the player owns.
struct PlayerRoleSkillData : SqlData {
    int skillID = 0;
    int level = 0;
    bool isNew = false;  ///< Not looked at since it was gained or raised.
    bool isEquiped = false;
    int slot = 0;  ///< From 1; 0 when it is not equipped.

    static List<Ref<PlayerRoleSkillData>> DefineDefault();
    void Describe(Fields& fields) override;
};

}  // namespace game
