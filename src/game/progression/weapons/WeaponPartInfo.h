#pragma once

#include "game/data/enums/WeaponEnums.h"
#include "game/progression/Goods.h"
#include "game/progression/weapons/WeaponProperty.h"

namespace game {

class WeaponInfo;
struct PlayerWeaponPartData;
struct WeaponPartData;

/// One level of one part of a weapon: its bonuses, its price and the upgrade that leads to it. An upgrade is bought,
/// skipped and collected on the record of the *next* level, which then replaces the current one in the weapon.
class WeaponPartInfo : public Object, public IlevelUpObject, public IGoodObject, public IWeaponProperty {
public:
    /// The last level that the table lists. Those above are generated, and called break levels.
    static constexpr int kLastNormalLevel = 6;

    Weak<WeaponInfo> weaponInfo;
    int weaponID;
    WeaponPartName partID;
    WeaponType weaponType;
    /// Minutes that the upgrade to this level takes before talents and membership.
    float NotVipcostTime;
    float amplifierStability;
    int64_t diamondPrice = 0;
    /// When the paid upgrade to this level ends; unset while none is paid.
    DateTime levelTime;
    /// Seconds until then.
    double remainLevelUpTime = 0;

    /// The part's model in battle, and its template and model in the showcase.
    Ref<Entity> prefab;
    Ref<Entity> uiPrefab;
    Weak<Entity> uiModel;

    WeaponPartInfo(const WeaponPartData& data, const Ref<WeaponInfo>& winfo);

    /// Empty at the top.
    Ref<WeaponPartInfo> nextLevel();
    bool IsMaxLevel() const;
    /// How many break levels the part has.
    int GetBreakMaxLevel() const;

    /// Minutes that the upgrade takes for this player.
    float CostTime() const;
    /// 0 when the level is not sold for that currency.
    int64_t UpdateCost(PurchaseType type) const;
    /// Diamonds grant the level at once; the other currencies start the wait.
    bool Update(PurchaseType type) override;
    /// `retry` runs if the player is short and then tops up.
    bool Update(PurchaseType type, const Completion<>& retry);
    bool AlreadyPayForPart() const { return levelTime != DateTime(); }
    bool CanCollectWeaponPart();
    void CollectWeaponPart();

    /// Diamonds that skip the rest of the wait.
    int GetUpdatePrice() const;
    void BuyUpdateRemoveTimer();
    void ReduceCdByAd();

    std::string Name() const override { return ToText(static_cast<int>(partID)); }
    /// Grants this level at once, and saves it in one step with whatever the event has paid.
    void GetObjDirect(int64_t count) override;
    /// Writes this level as the part's current one; false when the save has no row for the part.
    bool StoreAsReached() const;

private:
    void Construct() override;
    bool HasBreakLevels() const;
    bool Pay(PurchaseType type, const Completion<>& retry);
    Ref<PlayerWeaponPartData> StoredRow() const;
    double SecondsLeft() const;
    void SetLevelTime(DateTime end);
    void StartCountdown();
    void StopCountdown();
    void OnUpdateWeaponPart();
    Routine RunTimer();
    void Grant();

    Ref<WeaponPartInfo> next;
    bool isGranted = false;
};

}  // namespace game
