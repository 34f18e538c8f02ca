#pragma once

#include "game/data/enums/RoleEnums.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/enums/TalentEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// What an offer of the shop is, as its row's columns of these names, which an offer takes as they are.
struct PurchaseOfferValues {
    PurchaseItemType type{};
    std::string iapID;  ///< The IapData product that pays for it.
    int order = 0;
    std::string nameIndex;  ///< Text key, as are `descriptionIndex` and `description`.
    int area2 = 0;          ///< The item shown beside it in the currency recommendation.
    int area3 = 0;
    bool permit = false;  ///< Grants the season's PVP pass.
    int countDown = 0;    ///< Seconds that an offer of it lasts.
    int isPush = 0;       ///< 1: for sale only while it is pushed.
    int quota = 0;        ///< Purchase limit; 0 for none.
    bool IOS = false;
    bool GP = false;  ///< May appear in the currency recommendation.
    bool isOffer = false;
    std::string holidayName;     ///< A HolidayType name.
    bool unAdvertising = false;  ///< Removes ads.
    int VIPIpa = 0;              ///< The product of its VIP price.
    int score = 0;               ///< Event points granted.
    std::string PVPSeal;         ///< Contents of a thanksgiving seal chest.
    /// From the current price to the one before the discount; shown as a badge when above 0.
    float discount = 0;
    std::string description;
    std::string Talent;       ///< A role id; for RolePoint items a list that starts with the amount.
    int skillCardPage = 0;    ///< Card packs granted.
    CardRarity cardRarity{};  ///< Of a card granted besides; 0 for none.
    int64_t costDiamond = 0;  ///< Its price in diamonds; 0 if the store sells it.
};

/// An item of the shop and what it grants.
struct PurchaseItemData : SqlData, PurchaseOfferValues {
    std::string descriptionIndex;
    int diamond = 0;
    int gold = 0;
    int pvpGold = 0;
    std::string weapon;  ///< Ids joined by "_"; "0" for none. So are `equipment` and `Seal`.
    std::string equipment;
    std::string Seal;
    int vip = 0;
    std::string iconPath;
    int isShow = 0;  ///< 1: listed on its page.
    int isFree = 0;  ///< 1: free, on a timer.
    int VIPType = 0;
    int portrait = 0;  ///< A head frame granted, or 0.

    void Describe(Fields& fields) override;
};

/// A product of the device's store.
struct IapData : SqlData {
    std::string iapID;  ///< The number by which other tables name it.
    float rmb_price = 0;
    std::string prodName;
    float usd_price = 0;   ///< Shown until the store gives its own price.
    std::string discount;  ///< Candidate factors joined by "_".
    int goodType = 0;      ///< Product kind, as the store takes it.
    std::string googlePlay;
    std::string appStore;
    std::string HUAWEI;

    const std::string& sku() const { return googlePlay; }
    void Describe(Fields& fields) override;
};

/// A gift that may be pushed after a battle.
struct PurchaseItemPushData : SqlData {
    int iapID = 0;  ///< A PurchaseItemData id.
    GigtPushEnum type{};
    int parameter = 0;  ///< A PVP gift serves players below this many cups.

    void Describe(Fields& fields) override;
};

/// The in-game price of a weapon, a piece of equipment or stamina.
struct GoodsData : SqlData {
    std::string goodsID;
    std::string cost_type;  ///< PurchaseType numbers joined by "_".
    std::string cost;       ///< One price per entry of `cost_type`.
    std::string discount;   ///< Candidate factors joined by "_".

    /// Empty for 0 and for an id that the table lacks.
    static Ref<GoodsData> Of(int goodsID);
    void Describe(Fields& fields) override;
};

/// A chest of seals.
struct ChestData : SqlData {
    static constexpr int kVideoType = 1;

    std::string name;  ///< Text key.
    int type = 0;      ///< 1: earned by watching videos.
    int cost = 0;      ///< For the video chest, how often it can be earned.
    std::string icon;  ///< Sprite under "UI/ChestIcon/".
    std::string describe;
    int num = 0;      ///< Seals drawn.
    float white = 0;  ///< Chance of each quality per draw; the six add up to 1.
    float green = 0;
    float blue = 0;
    float purple = 0;
    float orange = 0;
    float red = 0;
    SealQuality floors{};  ///< The quality that at least one seal reaches.
    std::string poolType;  ///< ShapeType numbers joined by "_".
    int prefab = 0;
    bool isOffer = false;
    int chestLevel = 0;
    std::string text;  ///< Text key; {0} takes `num`.

    void Describe(Fields& fields) override;
};

/// An offer of the saving pot.
struct MoneyBox : SqlData {
    std::string iapID;
    SavingPotType type{};
    int order = 0;
    int rewardType = 0;
    int number = 0;
    int max = 0;
    int unlockMission = 0;
    int time = 0;

    void Describe(Fields& fields) override;
};

}  // namespace game
