#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/profile/IGoodObject.h"

namespace game {

class Mission;
class Clock;
struct MoneyBox;
struct IapData;
struct SavingPotData;

/// What the pot's window shows. `None` lets it decide.
ENUM(SavingPotTipType, GetOne, Progress, Full, LastChance, None);

/// A configuration of the pot with its store product.
struct SavingPotChangedData {
    Ref<MoneyBox> box;
    Ref<IapData> product;
};

/// The saving pot: won missions fill it, and buying its product pays out what is inside. From half full it can be
/// bought; once full an optional countdown runs, after which declining the last chance empties it. The first purchase
/// switches it to its second configuration for good.
class SavingPotInfo : public Object, public IGoodObject {
public:
    static constexpr int kFirstBox = 501101;
    static constexpr int kLaterBox = 501201;

    const SavingPotType type;
    int id = 0;
    int64_t currentValue = 0;
    bool IsUnlock = false;
    bool haveBuy = false;
    /// The full-pot countdown has been started.
    bool showFull = false;
    SavingPotChangedData savingPotChangedData1;
    SavingPotChangedData savingPotChangedData2;
    Ref<Mission> unlockMission;
    /// Empty until the first countdown.
    Ref<Clock> clock;
    std::string name;
    /// The state changed.
    Chain<> OnRefreshState;
    /// Gets the sku after a purchase; emptied after each.
    Chain<std::string> onBuySuccess;

    explicit SavingPotInfo(SavingPotType type);

    /// Reads the stored pot and both configurations.
    void Load();

    const SavingPotChangedData& currentChangedData() const {
        return haveBuy ? savingPotChangedData2 : savingPotChangedData1;
    }
    int max() const;
    int number() const;
    /// Seconds that the full pot waits before the last chance; 0 for no countdown.
    int time() const;
    std::string iapID() const;
    std::string sku() const;
    std::string usdPrice() const;

    bool IsFull() const { return max() > 0 && currentValue == max(); }
    float GetPercent() const;
    /// The full pot's countdown has run out, or never ran.
    bool IsLastChance() const;

    /// Adds a won mission's amount and returns it.
    int64_t SaveMoney();
    void SaveData() const;
    /// The full pot was shown: its countdown starts.
    void ShowTipOnFull();
    void GiveUpSavingPot();
    /// Pays out what is inside and switches to the second configuration.
    void CollectSavingPot();

    // Prices
    std::string IapPrice() const;
    std::string GetServicePriceWithoutSymbol() const;
    std::string GetServicePriceCurrency() const;

    /// `callBack` gets the sku after the payout, `failed` the store's error.
    void BuyIap(int count, const std::string& cartType, Completion<std::string> callBack = {},
                Completion<std::string> failed = {});
    /// Pays out as after a purchase.
    void GetObjDirect(int64_t count) override { CollectSavingPot(); }
    /// Delivers a purchase that was paid but not delivered, once per order id.
    void ConsumeOrderSuccess(const std::string& text);
    /// What a paid order of the pot's product `boughtSku` gives and records, answered at once or delivered at a later
    /// start: the payout and what it cost.
    void GrantPaid(const std::string& boughtSku);

    /// The player has looked at the full pot.
    static bool GetClicked();
    static void SetClicked(bool clicked);

private:
    std::string ClockName() const;
    Ref<SavingPotData> Row() const;
    void ResetClock() const;
    void OnPaid(const std::string& result);
    void OnPayFailed(const Completion<std::string>& failed, const std::string& error);
};

/// Keeps the saving pot.
class SavingPotController : public Singleton<SavingPotController> {
public:
    Ref<SavingPotInfo> goldPig = New<SavingPotInfo>(SavingPotType::GoldPig);
    /// Never made.
    Ref<SavingPotInfo> safeBox;
    /// What the last won mission added, for the settlement's hint.
    int64_t lastAddMoeny = 0;
    bool clickTip = false;

    // The gold pig's pop-ups and red dot in this run
    /// The full pot's notice has been given and its window is still to be queued.
    static inline RunStatic<bool> needPigPop{false};
    /// The hub is to queue the full pot's window; while set, the tips queue no face of their own. Today's sign-in sets
    /// it with the other two.
    static inline RunStatic<bool> isPopPig{false}, isPopPigIsNotNull{false}, isPopPigisNull{false};
    /// The pot's red dot in the shop and on the hub's shop button, while the pot is full.
    static inline RunStatic<bool> isClickGodPigRedDot{false};

    void Init(const Ref<AsyncLoadProcess>& process);
    /// After a won mission.
    void OnMissionResult(const Ref<Mission>& mission);
    /// The pot that missions of this one's mode fill; empty for other modes.
    Ref<SavingPotInfo> GetCurrentModeSavingPot(const Ref<Mission>& mission) const;
    /// The pot is full and the player has not looked at it.
    bool ShowTip() const;
};

}  // namespace game
