#pragma once

#include "game/data/enums/PVPEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A variant of a PVP map. Its id names its layout.
struct PVPLevelData : SqlData {
    int time = 0;  ///< Match length in seconds.
    std::string icon;
    std::string name;  ///< Text key, as are the descriptions.
    int unlock = 0;    ///< The `relieve` of the Rate step that opens it; 0 is open.
    std::string describe1;
    std::string describe2;
    int cup = 0;                 ///< Cups needed to enter, and start of the band in which it is drawn.
    int maxCup = 0;              ///< Exclusive end of that band.
    int map = 0;                 ///< Shared by the variants of one map.
    int mode = 0;                ///< 1 solo, 2 teams.
    int rebornTime = 0;          ///< Seconds until a revival.
    int consumptionDiamond = 0;  ///< Price of reviving at once.

    void Describe(Fields& fields) override;
};

/// A playable role of PVP and GVE. Role 1 is the first one owned.
struct PVPRoleData : SqlData {
    std::string name;   ///< Text key.
    int position1 = 0;  ///< The equipment id worn at each EquipmentType number.
    int position2 = 0;
    int position3 = 0;
    int position5 = 0;
    int position7 = 0;
    int position8 = 0;
    int position9 = 0;
    int position11 = 0;
    int initiativeSkills = 0;  ///< An EquipmentSkillData id, as is `passiveSkills`.
    int passiveSkills = 0;
    std::string cost_type;       ///< PurchaseType numbers joined by "_".
    std::string price;           ///< One price per entry of `cost_type`.
    int unLock = 0;              ///< PVP level from which it is sold.
    int isFree = 0;              ///< 1: has no price.
    int member = 0;              ///< 1: needs PVP premium.
    int sealRecommendation = 0;  ///< A SealRecommendationData id.
    std::string timeLine;        ///< Its showcase timeline.
    int maxLevel = 0;
    int maxHP = 0;
    int maxDEF = 0;
    std::string superscript;  ///< Text key of a member role's label.
    int order = 0;
    std::string verticalDrawing;  ///< Full-length picture under "Juese/".
    bool PVPRole = false;         ///< Listed for PVP.
    bool MagickaRole = false;     ///< Listed for GVE.
    int MagickaSkill = 0;         ///< A MagickaSkillData id.
    int talentSkill = 0;          ///< A group of PVPTalentUpData.
    bool isTalent = false;
    std::string talentIcon;  ///< Sprite under "UI/PVPGold/".
    std::string talentName;
    bool isLock = false;  ///< Available only while the server lists it.

    void Describe(Fields& fields) override;
};

/// A timed PVP activity. Its windows exclude their ends.
struct PVPActivityData : SqlData {
    PVPActivityEnum type{};
    std::string icon;
    std::string name;  ///< Text key, as are the descriptions.
    std::string describe1;
    std::string describe2;
    std::string describe3;
    std::string describe4;
    int nextActivity = 0;
    int basicScore = 0;  ///< Points per scoring event, times the power.
    float powerUp = 0;   ///< Power gained per event, from 1.
    float powerMax = 0;
    std::string extraParameter;  ///< For survival, the seconds of its countdown.
    std::string powerParameter;  ///< "a_b_c": the closing bonus is a * b * (c + highest power).
    float max = 0;               ///< Most points shown.
    DateTime time1Start;
    DateTime time1End;
    DateTime time2Start;
    DateTime time2End;
    DateTime time3Start;
    DateTime time3End;
    DateTime time4Start;
    DateTime time4End;

    PVPActivityEnum GetEnumType() const { return type; }
    void Describe(Fields& fields) override;
};

/// The rotation of the PVP activities. Only the first row counts.
struct PVPActivityTimeData : SqlData {
    DateTime starTime;
    DateTime endTime;
    int cycle = 0;       ///< Days that each activity runs.
    std::string reward;  ///< Four PVPActivityEnum numbers joined by "_".

    void Describe(Fields& fields) override;
};

/// A milestone of a PVP activity.
struct PVPRewardData : SqlData {
    PVPActivityEnum type{};
    int num = 0;
    std::string reward1;  ///< "diamond", "pvpGold" or "gold".
    int num1 = 0;
    std::string reward2;
    int num2 = 0;
    int condition = 0;      ///< Points from which it is reached.
    int nextCondition = 0;  ///< Points at which the next one is.

    void Describe(Fields& fields) override;
};

}  // namespace game
