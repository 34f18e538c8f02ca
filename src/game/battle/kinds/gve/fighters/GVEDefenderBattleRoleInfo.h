#pragma once

#include "game/player/stats/ArmedBattleRoleInfo.h"
#include "game/player/stats/PropertyQueries.h"

namespace game {

class IArrow;
class PlayerMagicka;
struct Constant;
enum class HitMaterial : int;

/// The defence values of a fighter of a defence battle, the player or a computer defender: its weapon's figures,
/// its suit, its magicka, its name and head, and the price of each of its hits on a monster.
class GVEDefenderBattleRoleInfo : public ArmedBattleRoleInfo {
public:
    /// The firing place it stands at, from 0.
    int positionIndex = 0;
    List<Ref<PlayerMagicka>> equipedMagicka;
    /// The chance that a reload is skipped.
    float ignoreReload = 0;
    Ref<Constant> ConstantData;

    GVEDefenderBattleRoleInfo(const Ref<IRole>& owner, Ref<WeaponInfo> weaponInfo,
                              OrderedMap<EquipmentType, Ref<EquipmentInfo>> equipedInfoDir,
                              List<Ref<PlayerMagicka>> equipedMagicka, std::string name, Ref<Sprite> icon);

    /// The player's, from what the player carries into the defence: the weapon in hand, the pieces of the suit worn
    /// in defences, the worn magicka in slot order, the nickname and the head picture.
    static Ref<GVEDefenderBattleRoleInfo> ForPlayer(const Ref<IRole>& role);
    /// The battle values of a fighter of a defence, the player or a defender; empty for anyone else.
    static Ref<GVEDefenderBattleRoleInfo> Of(const Ref<IRole>& role);

    /// A fighter is never struck down in a defence.
    float GetMaxHp() const override { return 1; }
    float GetDamage() const override;
    float GetReloadTime() const override;
    float GetFullBowTime() const override;
    int GetMaxArrow() const override;
    /// A composite bow's shortens with its magicka.
    float GetShotInterval() const override;
    /// What one hit of this fighter's does to the monster `sufferer` as it lands; rolls and keeps whether it is
    /// critical. The monster's values ask it (`GVEAIBattleRoleInfo::GetHurtDamage`).
    float DamageTo(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial);
    /// What the hit of this fighter's on the monster `sufferer` costs, critical or not, leaving the world alone.
    float PriceTo(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial, bool isCritical) const;
    /// Prices a hit of this fighter's on `sufferer` in the pipeline: its plain damage, and its chance of a critical
    /// hit with what that would cost. `Land` rolls it.
    void Price(game::Hit& hit, const Ref<IRole>& sufferer) const;
    /// A hit that `Price` priced, as it lands: rolls its critical hit and keeps it, as `DamageTo` does; whether it
    /// came.
    bool Land(game::Hit& hit);
    /// A defending fighter's guard turns every hit away: it takes nothing.
    float GetHurtDamage(const Ref<IRole>&, const Ref<IArrow>&, HitMaterial) override { return 0; }

    // What the magicka change; 0 without a magicka element.
    float GetCriticalChance(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial) const;
    float GetAttackChangedDamagePercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                        HitMaterial hitMaterial) const;
    float GetWeakPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial) const;
    float GetChangedLimbPowerPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow,
                                     HitMaterial hitMaterial) const;
    float GetChangedShotIntervalPercent() const;
    float GetMagicka_Proficient() const;

    static bool IsAttackCritical(float chance);
    // The factors of a hit's price
    float HeadShotPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial) const;
    /// A critical hit adds the magicka's change of defence value for the hit.
    float GetAttackCriticalPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial) const;
    float GetAttackCriticalPercent(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial,
                                   bool critical) const;
    /// The shots' bonuses that the arrow carries; 0 for a hit record.
    static float GetArrowChangePower(const Ref<IArrow>& arrow);
    static float GetArrowChangePower1(const Ref<IArrow>& arrow);
    float WeaponDamageParent() const;
    float MagickaShockPercent(const Ref<IRole>& sufferer) const;

private:
    float Value(std::string Constant::* column) const;
    /// What the worn magicka answer to `query`, added up; 0 without a magicka element.
    template <class Query, class... Args>
    float MagickaSum(float (Query::*query)(const Args&...) const, const Args&... args) const;
    RoleHit Hit(const Ref<IRole>& sufferer, const Ref<IArrow>& arrow, HitMaterial hitMaterial) const;
};

}  // namespace game
