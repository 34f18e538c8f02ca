#pragma once

#include "game/data/enums/BuffEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A campaign talent. Its id is its TalentName.
struct Genius : SqlData {
    std::string name;  ///< Text key, as is `info`.
    std::string info;
    std::string pic;    ///< Sprite under "Skill/Icon/".
    std::string video;  ///< Preview clip, without its extension.
    int type = 0;
    int unLock = 0;  ///< The chapter that unlocks it.
    int cost = 0;
    std::string parameter;  ///< The talent's own values, joined by "_".

    void Describe(Fields& fields) override;
};

/// A node of a PVP role's talent tree.
struct PVPTalentData : SqlData {
    int PVPRole = 0;
    int seat = 0;           ///< Its place in the tree, unique within the role.
    std::string pretalent;  ///< Prerequisite ids joined by "_"; -1 for none.
    std::string icon;       ///< Sprite under "UI/PVPTalent/".
    std::string name;
    std::string text;  ///< Text key; {0} takes a step's `attributeText`.
    int TalentUpGroupID = 0;
    int maxLevel = 0;
    bool isAll = false;    ///< Drawn on the second background.
    std::string position;  ///< "x_y" in the tree view.

    void Describe(Fields& fields) override;
};

/// One upgrade step of a PVP talent.
struct PVPTalentUpData : SqlData {
    int TalentUpGroupID = 0;
    int level = 0;
    int maxLevel = 0;
    int nextLevelID = 0;  ///< -1 ends the chain.
    std::string element;  ///< A TalentType name; "0" for none.
    int cost = 0;         ///< In the role's own currency.
    float attribute = 0;
    float attributeText = 0;  ///< The value as it is shown.

    void Describe(Fields& fields) override;
};

/// The cool-down of an innate skill. Its id is its SkillName.
struct skill : SqlData {
    float CD = 0;  ///< Seconds.

    void Describe(Fields& fields) override;
};

/// How a player buff stacks and how long it lasts.
struct BuffData : SqlData {
    std::string buffID;  ///< A BuffID name.
    int name = 0;
    BuffType type{};
    float duation = 0;  ///< Seconds; 0 lasts until it is removed.
    int maxLayCount = 0;

    /// The unstored row of a buff that the table does not list.
    static Ref<BuffData> GetDefault(BuffID id, BuffType type, float duation, int maxLayCount);
    void Describe(Fields& fields) override;
};

}  // namespace game
