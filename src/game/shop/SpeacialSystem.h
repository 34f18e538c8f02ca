#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"

namespace game {

class EquipmentInfo;
class PurchaseItem;
class SealInfo;
class WeaponInfo;
class Timer;
struct SpeacialData;
enum class PurchaseType : int;
enum class SpecialType : int;

/// One item of a special offer on sale: a piece of equipment, a seal, or the talent points of a `PurchaseItem` (which
/// names its role in `Talent` and the points in `countDown`).
struct SpecialItemSale {
    SpecialType type{};
    PurchaseType currency{};
    int64_t price = 0;
    Ref<EquipmentInfo> equipment;
    Ref<SealInfo> seal;
    Ref<PurchaseItem> talent;
};

/// The special offers: a set of discounted offers that changes once a day at 05:00, kept across runs, and the super
/// gift of the day. The set only changes at a start after that hour, or when the shop asks.
class SpeacialSystem : public Singleton<SpeacialSystem> {
public:
    /// The offers have renewed; the hub queues their pop-up once and clears it.
    static inline RunStatic<bool> isPopSpecial{false};
    /// The set, in page order.
    List<Ref<PurchaseItem>> itemDataArray;
    List<Ref<WeaponInfo>> weaponInfoArray;
    /// The packs that a refresh may still draw.
    List<Ref<PurchaseItem>> GoldAndDiamonditems;
    DateTime FlashTime;
    Ref<Timer> remainTimer;
    /// Runs at each 05:00.
    Chain<> onTimerUpdateDay;

    void Init(const Ref<AsyncLoadProcess>& process);
    /// Draws a new set at once.
    void Flash();
    const List<Ref<PurchaseItem>>& GetSpeacialGift() const { return itemDataArray; }
    /// The first offer of the set is still for sale.
    bool HaveFreePurchase() const;
    /// Charges the price and makes the item the player's, then runs `sold` (which marks the offer sold), all in one
    /// save. False, and nothing charged or run, when nothing was bought.
    bool BuyItem(const SpecialItemSale& sale, const Completion<>& sold);
    /// Marks the offer of that id sold, and keeps its discount unless that is exactly 1.
    void SaveSingleData(bool SoldOut, int GiftID, float discount);
    Ref<PurchaseItem> GetSuperSpecialGift() const;
    /// A random discount in steps of 0.1, both ends included.
    static float GetDisCount(float min, float max);

private:
    void CheckFlash();
    void FillPool();
    void FindWeapon();
    void FindVIPWeapon();
    void SetSuperSpecialGift();
    void AddCardPacks();
    void SaveSet();
    void GetSqlData();
    void SetTimer();
    void OnNewDay();

    /// The weapon's offer, or empty when it has none.
    Ref<PurchaseItem> SetWeaponItemData(const Ref<WeaponInfo>& weapon);
    Ref<PurchaseItem> SetSpecialDiamond();
    Ref<PurchaseItem> RestoreRow(const SpeacialData& row);
};

}  // namespace game
