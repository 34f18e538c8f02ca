#pragma once

#include "game/core/BattleStatic.h"
#include "game/player/stats/ArmedBattleRoleInfo.h"
#include "game/player/stats/PropertyQueries.h"

namespace game {

struct AITalentData;
class EquipmentSkillInfo;
class PVPAIInfo;
class SealInfo;

/// A combatant's stats: the player's in every campaign battle, and everybody's in PVP. Each figure is worked out on
/// demand from the weapon and the owner's elements; an element that the owner lacks adds nothing.
class PVPBattleRoleInfo : public ArmedBattleRoleInfo {
public:
    enum class PVPCamp { None, A, B };

    /// The shares by which skill cards shorten reloads and shot intervals. Both 0 and 1 mean none.
    static inline AttemptStatic<float> reloadTimeFac{0};
    static inline AttemptStatic<float> shotIntervalFac{0};

    PVPCamp pvpCamp = PVPCamp::None;
    List<Ref<SealInfo>> equipedSeal;
    List<Ref<EquipmentSkillInfo>> passiveSkill;
    /// The character of the suit that is worn.
    int rote = 0;
    /// What the player has landed on this combatant.
    int blowHeadNum = 0;
    int hitNum = 0;

    // Of the last hit taken
    bool isBlock = false;
    float blockChance = 0;
    bool isHitHeadBomb = false;
    float BombPercrnt = 0;

    explicit PVPBattleRoleInfo(const Ref<IRole>& owner = {}) : ArmedBattleRoleInfo(owner) {}

    static Ref<PVPBattleRoleInfo> Of(const Ref<IRole>& role) { return role->battleRoleInfo.As<PVPBattleRoleInfo>(); }
    static Color GetPVPCampColor(PVPCamp camp);

    // The weapon, beside the figures it gives as they stand
    float GetDamage() const override;
    float GetReloadTime() const override;
    float GetFullBowTime() const override;
    int GetMaxArrow() const override;
    float GetShotInterval() const override;

    // The combatant
    /// 1 without equipment.
    float GetMaxHp() const override;
    float GetDefense() const;
    /// These two leave out every modifier.
    float GetStaticDamange() const;
    float GetStaticDefense() const;
    int GetSuitLevel() const;
    float GetReduceSkillCD() const;
    float ChangedDrawFullTimerPercent() const;
    float GetChangedDamagePercent() const;
    float GetChangedRebirthShieldPercent() const;

    // A hit that the owner takes, in the order in which they are asked
    static float GetBlockChance(const RoleHit& hit);
    static float GetBlockAllChance(const RoleHit& hit);
    /// What one hit of `attacker`'s costs the owner, the sufferer, as it lands: at least 1. It rolls the critical hit,
    /// keeps it on the attacker's record, and counts the player's hits; it reads the owner's last block.
    float GetHurtDamage(const Ref<IRole>& attacker, const Ref<IArrow>& arrow, HitMaterial hitMaterial) override;
    /// Prices a hit on the owner in the pipeline, leaving the world alone: its damage as a plain hit, blocked or not,
    /// and its chance of a critical hit with what that would cost. `Land` rolls it.
    void Price(Hit& hit, bool blocked = false) const;
    /// The damage of a hit that `Price` priced, as it lands: rolls its critical hit, keeps it on the attacker's record
    /// and counts the player's hits, as `GetHurtDamage` does.
    float Land(Hit& hit);
    void DetonateBomb(const RoleHit& hit);
    static void BloodAnger(const RoleHit& hit);
    void AddBombSate(const RoleHit& hit);

private:
    /// What the hit costs the owner, its critical hit and block as it says.
    float PriceOf(const RoleHit& hit) const;
    float GetChangedPowerValue(const RoleHit& hit) const;
    /// What is left of the attack after the owner's defence.
    float PiercingDamage(const RoleHit& hit) const;
    void PvPDataCollect(const RoleHit& hit);
};

/// A computer opponent's record: its play profile and talent row beside the stats of every fighter.
class PVPAIBattleRoleInfo : public PVPBattleRoleInfo {
public:
    /// Names are cut to less than this width, where a character beyond ASCII counts twice.
    static constexpr int kNameBytes = 15;

    Ref<PVPAIInfo> pvpAIInfo;
    /// Empty when it has no talents.
    Ref<AITalentData> aiTalentData;
    bool isUnlockPassiveSkill = false;

    PVPAIBattleRoleInfo(const Ref<PVPAIInfo>& info, const Ref<Sprite>& icon, const Ref<WeaponInfo>& weapon,
                        const List<Ref<SealInfo>>& seals, const OrderedMap<EquipmentType, Ref<EquipmentInfo>>& suit,
                        bool isUnlockPassiveSkill, int rote, PVPCamp camp, const Ref<AITalentData>& talent);

    static std::string CutName(std::string_view name);
};

}  // namespace game
