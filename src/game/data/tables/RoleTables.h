#pragma once

#include "game/data/enums/RoleEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// What a piece of equipment is and what it costs, as its row's columns of these names, which the piece takes as they
/// are.
struct EquipmentValues {
    std::string name;   ///< Text key.
    int PVPRote = 0;    ///< The PVPRoleData id of its suit.
    int unLockCup = 0;  ///< Best cup count from which it is offered.
    int price = 0;
    int levelCap = 0;
    bool isFree = false;
    bool isOffer = false;
    std::string AIPath;    ///< Models on opponents, as `path`.
    std::string rolePath;  ///< Model on the player in battle; "0" for none.
};

/// A piece of a role's suit.
struct EquipmentData : SqlData, EquipmentValues {
    int unLock = 0;  ///< The rank named while the piece is locked.
    EquipmentType position{};
    EquipmentAniType animation{};
    SuitEnum type{};
    float damage = 0;
    float health = 0;
    float defense = 0;
    float hawkEye = 0;
    int skill = 0;     ///< An EquipmentSkillData id.
    int time = 0;      ///< Base duration of an upgrade.
    std::string path;  ///< Menu models joined by "|"; "0" for none.
    std::string pic;
    int goodsID = 0;  ///< Its GoodsData price list, or 0.
    float cast = 0;   ///< Base cost of an upgrade.

    void Describe(Fields& fields) override;
};

/// The multipliers of one equipment level, shared by all pieces.
struct EquipmentUpData : SqlData {
    int level = 0;
    float property1 = 0;  ///< Of damage, health and defense.
    int property2 = 0;    ///< Of the hawk-eye value.
    int cast = 0;         ///< Of the cost of reaching this level.
    int time = 0;         ///< Of the duration of leaving this level.

    void Describe(Fields& fields) override;
};

/// What a suit's skill is, as its row's columns of these names, which the skill takes as they are.
struct EquipmentSkillValues {
    std::string name;  ///< Text key, as are `describe` and `suitName`.
    std::string describe;
    std::string suitName;
    std::string icon1;
    std::string icon2;
    /// The charge that one use needs, and what a second and a kill add to it.
    float maxValue = 0;
    float speed = 0;
    float killValue = 0;
    std::string element;  ///< Class of its battle element.
    int partCount = 0;    ///< Pieces of the suit that it needs.
    int unlock = 0;       ///< PVP level that it needs.
};

/// A skill that a suit gives.
struct EquipmentSkillData : SqlData, EquipmentSkillValues {
    std::string attributes;  ///< Numbers joined by "_".

    void Describe(Fields& fields) override;
};

/// A player role. The first row is the one a player starts as.
struct RoleData : SqlData {
    int roleID = 0;
    std::string prefabPath;

    void Describe(Fields& fields) override;
};

/// A step of the player's level curve. Levels past 30 read the row of 30.
struct RoleLevelData : SqlData {
    int level = 0;
    int exp = 0;     ///< Experience from this level to the next.
    int reward = 0;  ///< Diamonds for reaching the next level.
    int genius = 0;

    void Describe(Fields& fields) override;
};

/// A step of a plain experience curve.
struct LevelData : SqlData {
    int level = 0;
    int maxExp = 0;

    /// A new row of the same level whose experience is scaled and truncated.
    Ref<LevelData> operator*(float factor) const;
    void Describe(Fields& fields) override;
};

/// A head image.
struct PortraitData : SqlData {
    std::string name;
    std::string icon;  ///< Sprite name; the profile stores its choice by this.
    std::string describe;
    int season = 0;  ///< First season in which opponents may wear it.
    int rank = 0;
    bool isFree = false;    ///< Owned from the start.
    int cup = 0;            ///< Cups from which PVP opponents wear it.
    bool isRandom = false;  ///< Opponents may wear it.
    int damage = 0;         ///< Damage from which GVE defenders wear it.

    void Describe(Fields& fields) override;
};

/// One level of a seal.
struct Seal : SqlData {
    std::string name;
    std::string describe;
    ShapeType shapeType{};
    int attributeType = 0;
    SealQuality quality{};
    int levelUpNumber = 0;        ///< Copies that a level-up needs; negative if there is none.
    int nextLevel = 0;            ///< Id of the next level; 0 or less for none.
    int cast = 0;                 ///< Price of its synthesis.
    std::string attributeValue;   ///< Numbers joined by "_".
    std::string des_attrributes;  ///< Description arguments joined by "_".
    std::string battleSeal;       ///< Classes of its battle effects, joined by "|".
    std::string icon;
    int grade = 0;
    int upgradeConsumption = 0;  ///< The seal that a grade 2 level-up consumes.
    int level = 0;
    bool isLock = false;

    void Describe(Fields& fields) override;
};

/// A recommended set of seals, one per slot.
struct SealRecommendationData : SqlData {
    int seal1 = 0;
    int seal2 = 0;
    int seal3 = 0;
    int seal4 = 0;
    int equipmentType = 0;

    void Describe(Fields& fields) override;
};

}  // namespace game
