#pragma once

#include "game/data/store/SqlData.h"

namespace game {

/// The four effects of a magicka or a GVE skill, as their columns. A "Type" column numbers a MagickaUpData curve and
/// its "Power" column multiplies that curve.
struct MagickaEffectColumns {
    int property1Type = 0;  ///< The first of four effects.
    float property1Power = 0;
    int property1DescribePower = 0;  ///< Factor on the value as it is shown.
    std::string property1Describe;   ///< Format of the shown value.
    int property2Type = 0;
    float property2Power = 0;
    int property2DescribePower = 0;
    std::string property2Describe;
    int property3Type = 0;
    float property3Power = 0;
    int property3DescribePower = 0;
    std::string property3Describe;
    int property4Type = 0;
    float property4Power = 0;
    int property4DescribePower = 0;
    std::string property4Describe;

    /// Lists the sixteen columns, in this order.
    void DescribeEffects(Fields& fields);
};

/// A magicka.
struct MagickaData : SqlData, MagickaEffectColumns {
    std::string magickaName;     ///< Text key, from the column "name".
    std::string describe;        ///< Text key; takes the texts of the effects that have a power.
    std::string icon;            ///< Sprite under "UI/MoNeng/"; "0" for none.
    bool timeColorType = false;  ///< Runs out after it is equipped.
    std::string shapeType;
    int maxLevel = 0;
    int random = 0;    ///< Its weight in a chest draw.
    int timeType = 0;  ///< Minutes that it lasts.
    int timePower = 0;
    int expType = 0;  ///< Experience that a copy gives.
    int expPower = 0;
    int expUPType = 0;  ///< Experience that a level-up needs.
    int expUPPower = 0;
    int costType = 0;  ///< Gold that a level-up costs.
    float costPower = 0;
    std::string battleSeal;  ///< Class of its battle effect.
    int limitedChapter = 0;  ///< Curve of the chapter that a level-up needs.

    void Describe(Fields& fields) override;
};

/// A role's GVE skill. Its curves are numbered as in MagickaData and read at the role's GVE level.
struct MagickaSkillData : SqlData, MagickaEffectColumns {
    std::string name;  ///< Text key, as is `describe`.
    std::string describe;
    std::string video;
    std::string icon;     ///< Sprite under "UI/EquipmentSKill/smskill/".
    float speed = 0;      ///< Charge gained per second.
    float maxValue = 0;   ///< Full charge.
    std::string element;  ///< Class of its battle element.
    int costType = 0;
    float costPower = 0;
    int isBreak = 0;         ///< Curve that is non-zero where a level-up costs diamonds.
    int quality = 0;         ///< Curve of the role's quality.
    int limitedChapter = 0;  ///< Curve of the chapter that a level-up needs.
    int maxLevel = 0;

    std::string Video() const { return video + ".mp4"; }
    void Describe(Fields& fields) override;
};

/// A chest of magicka.
struct MagickaChestData : SqlData {
    static constexpr int kVideoType = 1;

    std::string name;  ///< Text key.
    int type = 0;      ///< Opened by 1 an ad, 2 diamonds, 3 PVP premium once a day.
    int cost = 0;      ///< Ads allowed per day, or the price.
    std::string icon;  ///< Sprite under "UI/ChestIcon/".
    std::string describe;
    int num = 0;
    int timeRandom = 0;  ///< Chance in 10000 that a magicka is permanent.
    std::string shapeRandom;
    std::string limitedLevel;        ///< Levels of a time-limited one, joined by "_".
    std::string limitedLevelRandom;  ///< Their weights.
    std::string unlimitedLevel;      ///< Likewise for a permanent one.
    std::string unlimitedLevelRandom;
    std::string Treasure;  ///< Its opening timeline.

    void Describe(Fields& fields) override;
};

}  // namespace game
