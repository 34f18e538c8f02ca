#pragma once

#include "game/data/enums/CampaignEnums.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A chapter. The first 13 rows are played and the 14th is shown as coming.
struct ChapterData : SqlData {
    std::string name;
    int type = 0;
    int num = 0;  ///< Its number in the campaign.
    int k2 = 0;   ///< Base of the damage scaling, k2 ^ (damage gap / pg).
    int pg = 0;
    int modeLock8 = 0;  ///< 0 locks BloodyBattle.
    int modeLock4 = 0;  ///< 0 locks MultipleHits.
    int levelBreak = 0;
    int modeLock5 = 0;   ///< 0 locks Reward.
    int modeLock9 = 0;   ///< 0 locks SneakIn.
    int modeLock11 = 0;  ///< 0 locks PrecisionKill.
    std::string ChapDescription;
    int LandLock = 0;            ///< 0 locks Land.
    int needRedDotJudgment = 0;  ///< Non-zero: completing it lights the beach-landing dot.
    int landChapterIndex = 0;    ///< Whose beach-landing missions it plays.

    void Describe(Fields& fields) override;
};

/// A mission, named by `missionID`. Its weapon stats are entry requirements, 0 meaning none.
struct MissionData : SqlData {
    float fullBowTime = 0;
    float arrowSpeed = 0;
    int maxArrow = 0;
    float shotInterval = 0;  ///< At most.
    int chapterID = 0;
    ModeType playMode{};
    int missionID = 0;
    std::string previousMission;  ///< Prerequisite ids joined by "_"; "0" starts unlocked.
    int gold = 0;                 ///< For the first completion.
    int energyCost = 0;
    int exp = 0;
    int damage = 0;  ///< Also the reference of the chapter's damage scaling.
    float stability = 0;
    int range = 0;
    float reloadTime = 0;    ///< At most.
    float k3 = 0;            ///< Exponent of the draw length in arrow damage.
    std::string weaponType;  ///< Allowed WeaponType names joined by "_"; "None" allows all.
    int skipGold = 0;
    int RecommandWeapon = 0;
    std::string plotId;      ///< PlotData ids joined by "_".
    int skillCardPacks = 0;  ///< For the first completion.
    BattleHard battleHard{};
    bool isDailyChallenge = false;
    /// A hold-out: the HUD counts down the node's time as a landing does, and the ground shakes as it runs out.
    bool isHoldOut = false;
    /// A boxing ring: the crowd's cheering loops while the HUD is open.
    bool isBoxingRing = false;
    /// Every skill shows locked and none can be pressed, and the hint to use one is not offered.
    bool isAllSkillsLocked = false;
    /// The boss bar binds the battle's first enemy, of any node and boss or not.
    bool bossBarTakesAnyEnemy = false;
    /// Its win feeds the saving pot although its mode does not, as one of the player-govern missions does.
    bool feedsSavingPot = false;

    void Describe(Fields& fields) override;
};

/// A beach-landing difficulty.
struct LandData : SqlData {
    BattleHard hard{};
    float dropPro = 0;     ///< Chance that a win drops card packs.
    std::string cardPack;  ///< "count_weight" entries joined by "|".
    int fac = 0;           ///< Factor on enemy hit points.
    int64_t gold = 0;      ///< Multiplied by the number of the nearest chapter.
    int energy = 0;
    int exp = 0;
    int needLevel = 0;  ///< Player level that it needs.

    void Describe(Fields& fields) override;
};

/// A collectible dossier. Rows are ordered by chapter, without gaps.
struct FileData : SqlData {
    int chapter = 0;
    int order = 0;
    int unLock = 0;            ///< Stars of the chapter that it needs.
    PurchaseType awardType{};  ///< Gold or Diamond.
    int64_t awardNum = 0;
    std::string name;
    std::string info;
    std::string pic;

    void Describe(Fields& fields) override;
};

/// How a governed chapter drifts towards rebellion, as its row's columns of these names, which its governor takes as
/// they are.
struct GovernValues {
    int64_t cd = 0;         ///< Seconds between changes of state.
    float probability = 0;  ///< Chance per change that a rebellion starts brewing.
    int governMax = 0;
    int governDamping = 0;  ///< Govern value lost per change while it brews.
};

/// The boss who governs a chapter, and how the chapter behaves once it is taken.
struct GovernData : SqlData, GovernValues {
    int chapterDataID = 0;
    std::string name;
    std::string icon;
    int award = 0;  ///< Diamonds of one tax collection.
    int missionID = 0;
    int targetWeapon = 0;  ///< The weapon won from the boss.

    void Describe(Fields& fields) override;
};

/// A story scene. Each list has one entry per page, joined by "|".
struct PlotData : SqlData {
    std::string names;     ///< Text keys of the speakers.
    std::string descs;     ///< Text keys of what they say.
    std::string audios;    ///< Voice clips; "0" for none.
    std::string icons;     ///< Sprites under "UI/Plot/"; these set the page count.
    bool isGuide = false;  ///< Part of the tutorial.

    void Describe(Fields& fields) override;
};

/// A rule change that the daily beach-landing challenge may draw.
struct DailyModifierData : SqlData {
    int id = 0;  ///< Stored as "modifierID": SQL would take "id" for the key.
    std::string name;
    std::string desc;
    int type = 0;  ///< The pool it is drawn from, 1 or 2.
    float value = 0;
    DailyModifierModeType modeType{};

    void Describe(Fields& fields) override;
};

/// A discount tier of the daily-mission weapon offer. The first three rows are read by position.
struct MissionPush : SqlData {
    float percent = 0;  ///< The tier holds while this share of the offer's time is left.
    float goldDiscount = 0;
    float diamondDiscount = 0;

    void Describe(Fields& fields) override;
};

/// A task of a new player's first seven days.
struct NewbieTaskData : SqlData {
    int day = 0;           ///< 1 to 7.
    int type = 0;          ///< 2: listed among its day's tasks.
    std::string describe;  ///< Text key.
    std::string info;      ///< Its task class.
    int infoNum = 0;       ///< Target count.
    int infoNumParame = 0;
    std::string reward;      ///< "gold", "diamond", "pvpGold", "weapon" or "cardPack".
    int rewardNum = 0;       ///< An amount, or the weapon's id.
    bool canAdJump = false;  ///< An ad completes it.

    void Describe(Fields& fields) override;
};

/// Where an asset is bundled. The store does not load this table; assets are found by path.
struct ResourceData : SqlData {
    std::string assetName;
    std::string abName;
    std::string chapter;  ///< The bundle's group.
    std::string type;
    std::string abPath;

    void Describe(Fields& fields) override;
};

}  // namespace game
