#pragma once

#include "game/data/enums/RoleEnums.h"
#include "game/data/tables/RoleTables.h"
#include "game/progression/Goods.h"

namespace game {

class EquipmentMaterial;
struct PlayerEquipment;

/// One piece of a role suit: its stats at its level, and the timed level-up that raises it.
class EquipmentInfo : public Object, public IGameGood, public IGoodObject, public EquipmentValues {
public:
    /// RoleTables.h explains the fields that are copied from it.
    const Ref<EquipmentData> equipmentData;
    int ID;
    std::string icon;
    EquipmentType type;
    EquipmentAniType aniType;
    int equipmentSkillId;
    int unlock;
    std::string prefabPath;

    int level = 1;
    bool owned = false;
    bool equiped = false;
    /// When the running level-up ends; unset while none runs.
    DateTime levelTime;
    /// Seconds until then.
    double remainLevelUpTime = 0;

    /// Kept by the showcase.
    List<Weak<Entity>> UI3DModel;
    List<Weak<EquipmentMaterial>> UI3DModelMaterial;

    explicit EquipmentInfo(const Ref<EquipmentData>& data);
    /// Marks the piece owned, and resumes its level-up.
    void SetPlayerData(const PlayerEquipment& data);

    int Damage() const { return StatsAt(level).damage; }
    int Health() const { return StatsAt(level).health; }
    int Defense() const { return StatsAt(level).defense; }
    int HawkEye() const { return StatsAt(level).hawkEye; }
    /// What the next level adds; 0 at the top.
    int GetLevelUPDamge() const { return NextStats().damage - Damage(); }
    int GetLevelUPHealth() const { return NextStats().health - Health(); }
    int GetLevelUPDefense() const { return NextStats().defense - Defense(); }
    int GetLevelUPHawkEye() const { return NextStats().hawkEye - HawkEye(); }

    /// The cap with what the role's talents add.
    int levelMax() const;
    bool CanUp() const { return level < levelMax(); }
    /// PVP gold and minutes for the next level, and diamonds that skip the rest of the wait.
    int GetLevelUpCost() const;
    float CostTime() const;
    int GetEquipmentUpRemoveTimeNum() const;

    /// `callback` runs when the wait ends by itself.
    void PayForUpLevel(Callback<> callback = {});
    bool AlreadyPayForEquipment() const { return levelTime != DateTime(); }
    bool CanCollectEquipment();
    void Collect();
    void RemoveUpTime();
    /// Shortens a running level-up for a new subscriber.
    void OnVipChange();
    void DebugLevelUpToMax();
    /// For developers: that level at once, with no level-up running.
    void DebugSettleAt(int newLevel) { SettleAt(newLevel); }

    std::string Name() const override { return name; }
    std::string Icon() const override { return icon; }
    /// Grants the piece silently.
    void GetEquipMent();
    /// Buys at the piece's own price; `needcallback` refreshes the screens.
    bool Buy(PurchaseType currency, bool needcallback);
    /// Pieces and suits are sold for PVP gold or diamonds, and only in a currency that their list names.
    static bool PayListedPrice(const List<Purchase>& prices, PurchaseType currency, const Completion<>& retry);
    /// Buys at the price `count`.
    bool BuyGood(PurchaseType currency, int64_t count) override;
    bool BuyFormSpecialShop(int64_t price, PurchaseType currency, float discount);
    /// Grants the piece and shows it.
    void GetObjDirect(int64_t count) override;

    /// Finds the showcase's materials for this slot anew once all known ones are gone.
    void CheckUI3DModelMaterial();

private:
    struct Stats {
        int damage, health, defense, hawkEye;
    };

    static const EquipmentUpData& GetEquipmentUpData(int level);
    Stats StatsAt(int level) const;
    Stats NextStats() const { return StatsAt(CanUp() ? level + 1 : level); }
    double SecondsLeft() const;
    void GetPartWithTimer(Callback<> callback);
    void OnUpdateEquipment();
    void CompleteLevelUp();
    void SettleAt(int newLevel);
    void Store() const;

    Callback<> updateCallback;
};

}  // namespace game
