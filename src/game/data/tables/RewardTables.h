#pragma once

#include "game/data/enums/RewardEnums.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// The three rewards of a leaderboard's bracket, as their columns: each a CheakPassRewardType's name ("0" for none)
/// and its amount.
struct BracketRewards {
    std::string reward1;
    int num1 = 0;
    std::string reward2;
    int num2 = 0;
    std::string reward3;
    int num3 = 0;

    /// Lists the six columns, in this order.
    void DescribeRewards(Fields& fields);
};

/// When a holiday event runs, in local time.
struct Holiday : SqlData {
    DateTime startTime;
    DateTime endTime;
    std::string name;  ///< A HolidayType name.

    void Describe(Fields& fields) override;
};

/// Something that a holiday shop sells for the event's currency.
struct HolidayGoodsData : SqlData {
    std::string name;     ///< Text key.
    std::string Holiday;  ///< A HolidayType name.
    int type = 0;         ///< 1 in a chosen quantity, 2 once; otherwise one at a time, again and again.
    int order = 0;
    int lockNeed = 0;  ///< 1 needs PVP unlocked, 2 GVE.
    std::string icon;
    std::string describe;
    std::string describeNum;
    std::string goodsType;  ///< The kind of goods, by name.
    int goodsNum = 0;       ///< An amount, or the id of a weapon, head frame or chest.
    std::string costType;
    int costNum = 0;

    void Describe(Fields& fields) override;
};

/// A day of the classic sign-in calendars.
struct SignIn : SqlData {
    SignInItemType type{};
    int state = 0;  ///< The calendar, 1 or 2.
    int time = 0;
    int num = 0;  ///< An amount, or the weapon's id.
    std::string icon;

    void Describe(Fields& fields) override;
};

/// A day of the monthly sign-in calendar.
struct NewSignData : SqlData {
    int index = 0;  ///< Day of the month.
    std::string icon;
    int goldReward = 0;  ///< Doubles with each chapter.
    int diamondReward = 0;
    int vigorReward = 0;  ///< Stamina.
    int cardPackReward = 0;

    void Describe(Fields& fields) override;
};

/// A step of one of the shop's five rewarded-ad ladders.
struct ShopAdRewardData : SqlData {
    int chapterID = 0;
    ShopAdRewardType shopAdRewardType{};
    int maxIndex = 0;  ///< The ladder's last step.
    int index = 0;
    int needAdCount = 0;
    int vigorReward = 0;  ///< Stamina.
    int goldReward = 0;
    int diamondReward = 0;
    int cardPack = 0;

    void Describe(Fields& fields) override;
};

/// A reward for the number of ads watched in a week.
struct WatchAdRewardData : SqlData {
    int chapterId = 0;
    int index = 0;
    int needAdCount = 0;
    int goldReward = 0;
    int diamondReward = 0;
    int cardPack = 0;
    int cardPack2 = 0;  ///< Granted on top of `cardPack`.

    void Describe(Fields& fields) override;
};

/// A card that pays at once and then daily.
struct PrivilegeCardData : SqlData {
    int iapId = 0;     ///< The IapData product that sells it.
    std::string name;  ///< Text key.
    std::string descript;
    PrivilegeCardType type{};
    int days = 0;
    int nowDiamondReward = 0;
    int nowVigorReward = 0;
    int dailyDiamondReward = 0;
    int dailyVigorReward = 0;

    void Describe(Fields& fields) override;
};

/// A step of a season's cup road, with its free and premium rewards.
struct Rate : SqlData {
    int cup = 0;              ///< Where it begins; negative for the opening entry.
    int nextCup = 0;          ///< Cups from here to the next step.
    int rank = 0;             ///< A RankData id; negative if the step only shows an unlock.
    std::string basalReward;  ///< Free track: a CheakPassRewardType.
    std::string basalNum;     ///< Its amount or id.
    std::string extraReward;  ///< Premium track, likewise.
    std::string extraNum;
    int relieve = 0;     ///< What it unlocks: the maps of this tier, 4 activities, 5 team mode.
    int relieveCup = 0;  ///< Cups that the unlock needs.
    std::string additionIcon;
    std::string icon;  ///< Sprite under "UI/Jibie/", as are `baseIcon` and `extraIcon`.
    std::string name;
    int season = 0;
    std::string baseIcon;
    std::string extraIcon;

    void Describe(Fields& fields) override;
};

}  // namespace game
