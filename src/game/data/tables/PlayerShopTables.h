#pragma once

#include "game/data/enums/ShopEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A store product that was bought.
struct PlayerIapData : SqlData {
    DateTime lastBuyTime;  ///< Server time, UTC.
    int iapId = 0;
    int buyCount = 0;

    void Describe(Fields& fields) override;
};

/// The purchase count and deadline of a purchase item or of holiday goods.
struct PlayerGiftNumData : SqlData {
    int giftID = 0;
    int buyNum = 0;
    DateTime countDownTime;  ///< Local time at which its offer ends.

    void Describe(Fields& fields) override;
};

/// The state of a saving pot.
struct SavingPotData : SqlData {
    bool isUnlock = false;
    int64_t currentValue = 0;
    SavingPotType type{};
    bool showFull = false;  ///< The player was told that it is full.
    bool haveBuy = false;

    static List<Ref<SavingPotData>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// A subscription's purchase token. These survive when the player's data is deleted.
struct SubsToken : SqlData {
    std::string token;

    void Describe(Fields& fields) override;
};

/// One of the six slots of the special shop.
struct SpeacialData : SqlData {
    SpecialType Type{};
    int GiftID = 0;  ///< Id of the weapon, piece, seal, role or purchase item on offer.
    int index = 0;   ///< The slot, from 0.
    double discount = 0;
    bool isbuy = false;  ///< Sold out.
    int DiamondPrice = 0;
    int itemCount = 0;

    void Describe(Fields& fields) override;
};

/// A pushed gift on offer, at most one of each kind.
struct GiftShopData : SqlData {
    int PurchaseID = 0;
    DateTime EndTime;  ///< Local time.
    GigtPushEnum PurchaseType{};
    bool IsBuy = false;

    void Describe(Fields& fields) override;
};

/// A gift bag of the weekly rank list that was bought this week.
struct GiftShopActivity : SqlData {
    std::string PurchaseIapid;

    void Describe(Fields& fields) override;
};

/// One of the two daily talent packages.
struct GiftShopTalent : SqlData {
    std::string PurchaseIapid;
    DateTime EndTime;  ///< Local time of its last reset.
    bool IsBuy = false;
    int roleid = 0;

    void Describe(Fields& fields) override;
};

/// A code that was redeemed, without its spaces.
struct PlayerUsedCDKeyData : SqlData {
    std::string Key;
    /// Sent to the server and not yet paid: the next start asks for it again, and the server answers a code that it
    /// has granted with the same rewards.
    bool pending = false;

    void Describe(Fields& fields) override;
};

/// A store order whose goods were granted, kept with them, so that no order is granted twice.
struct PlayerDeliveredOrderData : SqlData {
    std::string orderId;

    void Describe(Fields& fields) override;
};

/// The player's step on one of the shop's ad ladders.
struct PlayerShopAdRewardData : SqlData {
    int curChapterID = 0;
    ShopAdRewardType shopAdRewardType{};
    int curIndex = 0;
    int curAdCount = 0;  ///< Ads watched on this step.

    static List<Ref<PlayerShopAdRewardData>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// The state of one of this week's ad rewards.
struct PlayerWatchAdRewardData : SqlData {
    int chapterID = 0;
    int index = 0;
    bool isReach = false;
    bool isReward = false;  ///< Collected.
    DateTime startTime;     ///< The week, in server time.
    DateTime endTime;

    void Describe(Fields& fields) override;
};

/// The running privilege-card period, in server time. One row.
struct PlayerPrivilegeCardData : SqlData {
    DateTime startTime;
    DateTime endTime;
    bool isReward = false;   ///< Today's reward is collected.
    DateTime canRewardTime;  ///< When the next one can be.

    static List<Ref<PlayerPrivilegeCardData>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// A day of this month's sign-in calendar.
struct PlayerNewSignData : SqlData {
    int year = 0;
    int month = 0;
    int day = 0;
    bool isSign = false;

    void Describe(Fields& fields) override;
};

}  // namespace game
