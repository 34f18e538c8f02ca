#pragma once

#include "game/data/profile/IGameGood.h"
#include "game/data/profile/IGoodObject.h"

namespace game {

struct GoodsData;

ENUM(energyType, pve, pvp, gve);

/// Stamina for sale: one point, or a full pool.
class EnergyGood final : public Object, public IGameGood, public IGoodObject {
public:
    explicit EnergyGood(const GoodsData& data);

    /// Pays the one price, whatever the count. When the player is short, it tries again after they have topped up.
    bool BuyGood(PurchaseType type, int64_t count, energyType energytype);
    /// The same for the campaign pool, which this form may fill beyond its maximum.
    bool BuyGood(PurchaseType type, int64_t count) override;

    void GetObjDirect(int64_t count) override;
    /// The campaign pool stops at its maximum; the others do not.
    void GetObjDirect(int64_t count, energyType energytype);

private:
    bool Pay(PurchaseType type, const Completion<>& retry) const;
};

/// A pool of stamina. It regains a point per interval until it is full, also while the game is closed, and saves every
/// change at once. The GVE pool has no columns, so it lasts only for the run.
class EnergyValue final : public Object, public IGoodObject {
public:
    const energyType energytype;
    /// May exceed the maximum. Change it through `ChangeEnergy` or `GetObjDirect`.
    int energyValue = 0;
    /// The start of the current recovery interval; the minimum date while the clock is stopped.
    DateTime energyTime;
    int MaxNotVIPEnergy = 0;
    /// Seconds per point before any reduction.
    int recoveryTime = 0;
    Ref<EnergyGood> energyOne;
    Ref<EnergyGood> energyFull;

    /// Gets the new value.
    Chain<int> OnEnergyChanged;
    /// Gets the amount of each change that is not zero.
    Chain<int> OnEnergyChangedValue;

    EnergyValue(int energy, DateTime time, energyType energytype);

    /// Catches up on the time that the game was closed, and starts recovering.
    void Init();
    /// Takes the stored state of another save.
    void Restore(int energy, DateTime time);

    int MaxEnergy() const;
    /// Seconds per point, with talents, premium or pass.
    int RecoveryTime() const;
    int GetRemainSecondsToNext();

    /// Spends, or refills up to the maximum. False when there is too little, or the pool is exactly full.
    bool ChangeEnergy(float count);
    /// Changes the value without any bound.
    void GetObjDirect(int64_t count) override;
    void LevelUpAddEnergy();
    /// Cuts the pool to a maximum that has fallen.
    void ChangeMaxEnergy();
    /// Turns the elapsed recovery time into points.
    void RefreshTimerEnergy();

    bool BuyOneEnergy(PurchaseType type) { return energyOne->BuyGood(type, 1, energytype); }
    bool BuyFullEnergy(PurchaseType type) { return energyFull->BuyGood(type, MaxEnergy(), energytype); }
    void BuyFreeEnergy() { ChangeEnergy(static_cast<float>(MaxEnergy())); }

    /// Whether PVP premium has a free refill left today.
    bool PvpVipFree() const;
    void SavePvpVipFree() const;

private:
    void OnUpdate();
    void OnGameQuit();
    float RecoveryReduction() const;
    int SecondsIntoInterval();
    void TimerAddEnergy(int value);
    void SetEnergyTime(DateTime time);

    float tempTime = 0;
};

}  // namespace game
