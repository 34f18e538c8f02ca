// The battle seals' effects. Every handler hears every combatant's events and acts only on its owner's.

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/app/GameHooks.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

using namespace combat;

/// The role id whose eagle a seal may keep marking after a death.
constexpr int kStalkerRole = 3;
/// `Seal_CriticalChance` gives its defence share in percent.
constexpr float kPercent = 100;

/// What every effect below shares: its owner's pieces.
class Seal : public SealBase {
protected:
    // Null once the owner is gone, so callers check it before use.
    Ref<IRole> Me() const { return owner.Lock(); }
    // The first test matters: a null role would otherwise equal an owner that has gone, and hits
    // without an attacker would count as the owner's.
    bool IsMe(const Ref<IRole>& role) const { return role && role == owner.Lock(); }
    Ref<PVPBattleRoleInfo> Stats() const { return PVPBattleRoleInfo::Of(Me()); }
    // Looked up on each call rather than kept, and null when the owner or its state element is
    // missing.
    Ref<SpecialStateElement> States() const {
        const Ref<IRole> me = Me();
        return me ? me->GetElement<SpecialStateElement>() : nullptr;
    }
    // False for a missing arrow and for one whose archer is gone.
    bool IsMyArrow(const Ref<IArrow>& arrow) const { return arrow && IsMe(arrow->owner.Lock()); }
    static bool IsHead(const RoleHit& hit) { return hit.hitMaterial == HitMaterial::Head; }
};

// Fixed and conditional contributions

class Seal_AddDamage : public Seal, public IChangedPowerPercent {
    // The hit is ignored, so the share is the same for body, head, blocked and critical hits.
    float GetChangedPowerPercent(const RoleHit&) const override { return Last(); }
};

class Seal_AddMaxHp : public Seal, public IChangedMaxHpPercent {
    float GetChangedMaxHpPercent() const override { return Last(); }
};

// Turns the owner's defence into extra power: with a defence of 200 and a first value of 0.1, each
// hit gains 20. Without stats it adds nothing.
class Seal_BeatBack : public Seal, public IChangedPowerValue {
    float GetChangedPowerValue(const RoleHit&) const override {
        const auto stats = Stats();
        return stats ? stats->GetDefense() * Value(0) : 0;
    }
};

class Seal_BirthShield : public Seal, public IChangedRebirthShieldPercent {
    float GetChangedRebirthShieldPercent() const override { return Value(0); }
};

class Seal_BlockDefence : public Seal, public IChangedBlockAllChanceValue {
    float GetChangedBlockAllChanceValue(const RoleHit&) const override { return Value(0); }
};

/// Lengthens the block skill; the seal element's `GetBlockSkillTime` adds it up.
class Seal_BlockSkill : public Seal {
public:
    // Public because BlockSkillSeconds at the end finds this class by a cast; no modifier
    // interface carries the number.
    float BlockSeconds() const { return Value(0); }
};

class Seal_BloodAnger : public Seal, public IChangeBloodAngerChanceValue {
    float GetChangedBloodAngerChanceValue(const RoleHit&) const override { return Value(0); }
};

// Counts when the attacker is in BloodAnger; the owner's own states play no part.
class Seal_BloodShield : public Seal, public IChangedHurtPercent {
    float GetChangedHurtPercent(const RoleHit& hit) const override {
        return Holds(hit.attacker, SpecialStateID::BloodAnger) ? Value(0) : 0;
    }
};

// Needs two things at once: the bomb stamp between sufferer and attacker, and the owner itself
// bombing. The bonus is a share of the owner's damage, whoever the attacker is.
class Seal_BombAssist : public Seal, public IChangedPowerValue {
    float GetChangedPowerValue(const RoleHit& hit) const override {
        const auto stats = Stats();
        const bool applies = IsStamped(hit.sufferer, hit.attacker) && IsBombing(Me());
        return applies && stats ? stats->GetDamage() * Value(0) : 0;
    }
};

// Unlike Seal_BombAssist, the share comes from the attacker's damage, and a head hit does as well
// as bombing. With a damage of 500 and a value of 0.2 a stamped victim takes 100 more; without the
// stamp, nothing.
class Seal_BombAttack : public Seal, public IChangedPowerValue {
    float GetChangedPowerValue(const RoleHit& hit) const override {
        const auto theirs = PVPBattleRoleInfo::Of(hit.attacker);
        const bool applies = IsStamped(hit.sufferer, hit.attacker) && (IsHead(hit) || IsBombing(hit.attacker));
        return applies && theirs ? theirs->GetDamage() * Value(0) : 0;
    }
};

class Seal_BombCore : public Seal, public IChangedBombChanceValue {
    float GetChangedBombChanceValue(const RoleHit&) const override { return Value(0); }
};

// Here the stamp is looked for on the attacker, with no second role given.
class Seal_BombDef : public Seal, public IChangedHurtPercent {
    float GetChangedHurtPercent(const RoleHit& hit) const override { return IsStamped(hit.attacker) ? Value(0) : 0; }
};

class Seal_CriticalChance : public Seal, public IChangedCriticalChanceValue, public IChangedDefenseValue {
    float GetChangedCriticalChanceValue(const RoleHit&) const override { return Value(0); }
    // The defence share applies to critical hits and is written in percent: a second value of 15
    // becomes 0.15. The chance above is used as it stands.
    float GetChangedDefenseValue(const RoleHit& hit) const override { return hit.isCritical ? Value(1) / kPercent : 0; }
};

class Seal_CriticalHit : public Seal, public IChangedCriticalPercent {
    float GetChangedCriticalPercent(const RoleHit&) const override { return Value(0); }
};

// Looks for the CriticalPercent state on the arrow itself rather than on the archer, so what
// counts is what the shot carries. Hits by others, or with an arrow that is not an ArrowBase, give
// 0.
class Seal_CriticalSkillPower : public Seal, public IChangedCriticalPercent {
    float GetChangedCriticalPercent(const RoleHit& hit) const override {
        const auto arrow = hit.arrow.As<ArrowBase>();
        if (!IsMe(hit.attacker) || !arrow) return 0;
        const bool primed = arrow->buffInfo.arrowSpecialState.Any(
            [](const auto& state) { return state->specialStateID == SpecialStateID::CriticalPercent; });
        return primed ? Value(0) : 0;
    }
};

// Both contributions depend on the sufferer being in BloodAnger; the first value feeds power and
// the second defence.
class Seal_Cruel : public Seal, public IChangedPowerPercent, public IChangedDefenseValue {
    float GetChangedPowerPercent(const RoleHit& hit) const override {
        return Holds(hit.sufferer, SpecialStateID::BloodAnger) ? Value(0) : 0;
    }
    float GetChangedDefenseValue(const RoleHit& hit) const override {
        return Holds(hit.sufferer, SpecialStateID::BloodAnger) ? Value(1) : 0;
    }
};

// Gives its value to owners with role id 3; for the rest, or without stats, the seal has no
// effect.
class Seal_DieIgnoreRemoveEagle : public Seal, public IChangeDieIgnoreRemoveEagle {
    float GetChangedValue(const RoleHit&) const override {
        const auto stats = Stats();
        return stats && stats->rote == kStalkerRole ? Value(0) : 0;
    }
};

// Asks about the mark with the sufferer first. Seal_Tear asks with the two roles the other way
// round, so the argument order is what tells these seals apart.
class Seal_Disturb : public Seal, public IChangedHurtPercent {
    float GetChangedHurtPercent(const RoleHit& hit) const override {
        return IsMarkedBy(hit.sufferer, hit.attacker) ? Value(0) : 0;
    }
};

class Seal_FastFire : public Seal, public IChangedShotIntervalPercent {
    float GetChangedShotIntervalPercent() const override { return Value(0); }
};

// Both cases give a value: the first for the head and the second for every other part.
// Seal_Torment, by contrast, gives 0 for the head.
class Seal_HeadShot : public Seal, public IChangedLimbPowerPercent {
    float GetChangedLimbPowerPercent(const RoleHit& hit) const override { return IsHead(hit) ? Value(0) : Value(1); }
};

class Seal_IgnoreDefenseSkill : public Seal, public IChangeIgnoreDefenseSkillPowerPercent {
    float GetChangedValue(const RoleHit&) const override { return Value(0); }
};

// Scales with the number of poison layers on the victim: a value of 0.05 and three layers give
// 0.15. Missing states or no poison give 0, and a zero is not logged.
class Seal_PoisonAttack : public Seal, public IChangedPowerPercent {
    float GetChangedPowerPercent(const RoleHit& hit) const override {
        const auto states = hit.sufferer ? hit.sufferer->GetElement<SpecialStateElement>() : nullptr;
        const auto poison = states ? states->GetState(SpecialStateID::Poison).As<PoisonSpeicalState>() : nullptr;
        const float value = poison ? Last() * static_cast<float>(poison->num) : 0;
        if (value != 0) Log::Info("A poisoned victim takes {} more", value);
        return value;
    }
};

class Seal_ReduceSkillCD : public Seal, public IChangedReduceSkillCDPercent {
    float ChangedReduceSkillCDPercent() const override { return Last(); }
};

// Uses the shield points left at the time of the hit, not the maximum: 300 points at 0.1 add 30,
// and the bonus shrinks as the shield wears down.
class Seal_ShieldDamage : public Seal, public IChangedPowerValue {
    float GetChangedPowerValue(const RoleHit&) const override {
        const Ref<IRole> me = Me();
        const auto shield = me ? me->GetElement<PVPShieldElement>() : nullptr;
        return shield ? Value(0) * static_cast<float>(shield->ShieldValue()) : 0;
    }
};

// Protects against head hits, where Seal_HeadShot and Seal_Torment add to the limb power of the
// attack.
class Seal_Steely : public Seal, public IChangedLimbHurtPercent {
    float GetChangedLimbHurtPercent(const RoleHit& hit) const override { return IsHead(hit) ? Value(0) : 0; }
};

class Seal_Tear : public Seal, public IChangedAttackDynamicDamagePercent {
    float GetAttackDynamicDamagePercent(const RoleHit& hit) const override {
        return IsMarkedBy(hit.attacker, hit.sufferer) ? Value(0) : 0;
    }
};

// The attacker must still be invisible when the hit is worked out.
class Seal_TeleportingAttack : public Seal, public IChangedPowerPercent {
    float GetChangedPowerPercent(const RoleHit& hit) const override {
        return Holds(hit.attacker, SpecialStateID::Invisible) ? Last() : 0;
    }
};

class Seal_TeleportingSkill : public Seal, public ITeleportingTimerPercent {
    float ChangedTeleportingTimePercent() const override { return Value(0); }
};

class Seal_Torment : public Seal, public IChangedLimbPowerPercent {
    float GetChangedLimbPowerPercent(const RoleHit& hit) const override { return IsHead(hit) ? 0 : Value(0); }
};

// The first value raises the chance to block, and the second changes the hurt of hits that were in
// fact blocked.
class Seal_BlockCore : public Seal, public IChangedBlockChanceValue, public IChangedHurtPercent {
    float GetChangedBlockChanceValue(const RoleHit&) const override { return Value(0); }
    float GetChangedHurtPercent(const RoleHit& hit) const override { return hit.isBlock ? Value(1) : 0; }
};

// Heals

class Seal_AddHp : public Seal {
    // The event list knows a handler by its object and method, so Dispose must name the same pair
    // as Init or the handler stays registered.
    void Init() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_AddHp::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_AddHp::OnHurt}); }
    // Neither material nor arrow is looked at, so a poison tick credited to the owner heals as
    // well.
    void OnHurt(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
        if (IsMe(attacker)) Heal(attacker, Value(0));
    }
};

/// Heals by a share on every head kill.
class HeadKillHeal : public Seal {
    void Init() override { Events::Event_PVP_OnRoleDie.Register({this, &HeadKillHeal::OnDie}); }
    void Dispose() override { Events::Event_PVP_OnRoleDie.Unregister({this, &HeadKillHeal::OnDie}); }
    // The victim is not looked at; the killer and the head hit decide.
    void OnDie(const Ref<IRole>&, const Ref<IRole>& killer, HitMaterial hitMaterial, const Ref<IArrow>&) {
        if (IsMe(killer) && hitMaterial == HitMaterial::Head) Heal(killer, Value(0));
    }
};

// Adds nothing to its base, but gives the effect a class name to be registered under.
class Seal_Blood : public HeadKillHeal {};

class Seal_Blood_Dazzle : public HeadKillHeal, public IChangedMaxHpPercent {
    // The first value is already taken by the heal in the base, so the health share is the second.
    float GetChangedMaxHpPercent() const override { return Value(1); }
};

class Seal_CriticalAddHP : public Seal {
    void Init() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_CriticalAddHP::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_CriticalAddHP::OnHurt}); }
    void OnHurt(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
        // The event does not say whether the hit was critical, so the flag is read from the
        // owner's stats. It must still describe this hit when the event is raised.
        const auto stats = Stats();
        if (IsMe(attacker) && stats && stats->isCritical) Heal(attacker, Value(0));
    }
};

class Seal_UseSkillAddHp : public Seal {
    void Init() override { Events::Event_PVP_OnUseSkill.Register({this, &Seal_UseSkillAddHp::OnUse}); }
    void Dispose() override { Events::Event_PVP_OnUseSkill.Unregister({this, &Seal_UseSkillAddHp::OnUse}); }
    void OnUse(const Ref<IRole>& role) {
        // The heal is cut to a whole number: a maximum of 1050 at 0.05 gives 52.5 and heals 52.
        if (IsMe(role)) role->AddHp(TruncateToInt(role->battleRoleInfo->GetMaxHp() * Value(0)));
    }
};

// Stacks, states and countdowns

class Seal_HitDamage : public Seal, public IChangedDynamicDamagePercent {
public:
    // The number of hits is kept beside the sum because TriggerCount reports hits and the damage
    // query reports the share.
    int count = 0;
    float current = 0;

    bool TriggerEffect() const override { return count > 0; }
    int TriggerCount() const override { return count; }

private:
    void Init() override {
        Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_HitDamage::OnHurt});
        Events::Event_PVP_OnRoleDie.Register({this, &Seal_HitDamage::OnDie});
    }
    void Dispose() override {
        Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_HitDamage::OnHurt});
        Events::Event_PVP_OnRoleDie.Unregister({this, &Seal_HitDamage::OnDie});
    }
    // Each hit by the owner adds a layer with no upper limit: three hits at 0.02 give 0.06. The
    // owner's death in OnDie clears both numbers.
    void OnHurt(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
        if (!IsMe(attacker)) return;
        ++count;
        current += Value(0);
    }
    void OnDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        if (!IsMe(dead)) return;
        count = 0;
        current = 0;
    }
    float GetChangedDamagePercent() const override { return current; }
};

/// An arrow state that the owner's next shot carries, until the shot or a death takes it away.
class NextShotSeal : public Seal {
public:
    bool TriggerEffect() const override { return haveEffect; }

protected:
    // The state that a subclass lends to the shot; Clear removes this same one, so it must not
    // change while the seal is active.
    virtual SpecialStateID Carried() const = 0;
    void Init() override {
        Events::Event_PVP_AfterArrowFire.Register({this, &NextShotSeal::OnFire});
        Events::Event_PVP_OnRoleDie.Register({this, &NextShotSeal::OnDie});
    }
    // A subclass that overrides Init or Dispose has to call the base version too, or the effect
    // would no longer end with the shot or a death.
    void Dispose() override {
        Events::Event_PVP_AfterArrowFire.Unregister({this, &NextShotSeal::OnFire});
        Events::Event_PVP_OnRoleDie.Unregister({this, &NextShotSeal::OnDie});
    }
    // The flag falls even when the state element is missing, so the seal does not go on reporting
    // an effect.
    void Clear() {
        haveEffect = false;
        if (const auto states = States()) states->RemoveState(Carried());
    }

    bool haveEffect = false;

private:
    // Hears the event raised after firing, so the shot leaves with the state on and the one after
    // it goes without.
    void OnFire(const Ref<IArrow>& arrow) {
        if (IsMyArrow(arrow)) Clear();
    }
    void OnDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        if (IsMe(dead)) Clear();
    }
};

class Seal_BlockAttack : public NextShotSeal {
    SpecialStateID Carried() const override { return SpecialStateID::NextArrowHurtPercent; }
    void Init() override {
        NextShotSeal::Init();
        Events::Event_PVP_BlockSuccess.Register({this, &Seal_BlockAttack::OnBlock});
    }
    void Dispose() override {
        NextShotSeal::Dispose();
        Events::Event_PVP_BlockSuccess.Unregister({this, &Seal_BlockAttack::OnBlock});
    }
    void OnBlock(const Ref<IRole>& role) {
        const auto states = States();
        if (!IsMe(role) || !states) return;
        // Removed before it is added, so a second block before the shot replaces the state and
        // does not pile up.
        states->RemoveState(Carried());
        states->AddArrowState(Carried(), Value(0));
        haveEffect = true;
    }
};

class Seal_Grimness : public NextShotSeal {
    SpecialStateID Carried() const override { return SpecialStateID::NextArrowDamagePercent; }
    void Init() override {
        NextShotSeal::Init();
        // Two handlers of this seal listen to the same death event: OnDie reacts when the owner is
        // the victim, OnKill when it is the killer.
        Events::Event_PVP_OnRoleDie.Register({this, &Seal_Grimness::OnKill});
    }
    void Dispose() override {
        NextShotSeal::Dispose();
        Events::Event_PVP_OnRoleDie.Unregister({this, &Seal_Grimness::OnKill});
    }
    // Needs a head kill. Unlike Seal_BlockAttack it adds the state without removing an earlier
    // one, so two head kills before a shot call AddArrowState twice.
    void OnKill(const Ref<IRole>&, const Ref<IRole>& killer, HitMaterial hitMaterial, const Ref<IArrow>&) {
        const auto states = States();
        if (!IsMe(killer) || hitMaterial != HitMaterial::Head || !states) return;
        states->AddArrowState(Carried(), Value(0));
        haveEffect = true;
    }
};

class Seal_BrokenShieldAddDefensePercent : public Seal, public IChangedDynamicDefensePercent {
    bool TriggerEffect() const override { return countdown.IsRunning(); }
    float TriggerRemianTimer() const override { return countdown.Remaining(); }
    // The first value is the defence share and the second its length: with 0.3 and 5, a broken
    // shield gives 0.3 for five seconds.
    float GetChangedDefensePercent() const override { return countdown.IsRunning() ? Value(0) : 0; }

    void Init() override {
        Events::Event_PVP_OnBrokenSkillShield.Register({this, &Seal_BrokenShieldAddDefensePercent::OnBroken});
        Events::Event_PVP_OnRoleDie.Register({this, &Seal_BrokenShieldAddDefensePercent::OnDie});
    }
    void Dispose() override {
        Events::Event_PVP_OnBrokenSkillShield.Unregister({this, &Seal_BrokenShieldAddDefensePercent::OnBroken});
        Events::Event_PVP_OnRoleDie.Unregister({this, &Seal_BrokenShieldAddDefensePercent::OnDie});
    }
    void OnBroken(const Ref<IRole>& role) {
        // Each broken shield of the owner starts the countdown again from its full length.
        if (IsMe(role)) countdown.Start(Value(1));
    }
    // Death ends the bonus at once, so it is not carried into the next life.
    void OnDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        if (IsMe(dead)) countdown.Stop();
    }

    Countdown countdown;
};

class Seal_Sheter : public Seal, public IChangedDynamicDefensePercent {
    bool TriggerEffect() const override { return countdown.IsRunning(); }
    // The same -1 is returned by the other seals here that report a countdown and override this
    // query; they have no layers to count.
    int TriggerCount() const override { return -1; }
    float TriggerRemianTimer() const override { return countdown.Remaining(); }
    float GetChangedDefensePercent() const override { return countdown.IsRunning() ? Value(0) : 0; }

    void Init() override {
        Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_Sheter::OnHurt});
        Events::Event_PVP_OnRoleRebirth.Register({this, &Seal_Sheter::OnRebirth});
    }
    void Dispose() override {
        Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_Sheter::OnHurt});
        Events::Event_PVP_OnRoleRebirth.Unregister({this, &Seal_Sheter::OnRebirth});
    }
    void OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        // A hit that killed the owner does not start the bonus. Any other hit restarts it, so
        // steady fire keeps the defence up.
        if (IsMe(sufferer) && !sufferer->isDead) countdown.Start(Value(1));
    }
    // The countdown is cleared at rebirth rather than at death, so one begun by an earlier hit
    // does not reach into the new life.
    void OnRebirth(const Ref<IRole>& role) {
        if (IsMe(role)) countdown.Stop();
    }

    Countdown countdown;
};

class Seal_Endure : public Seal, public IChangedDynamicDamagePercent, public IChangedDynamicDefensePercent {
public:
    // Seconds gathered while updates run. Steps divides them by the first value: 25 seconds at 10
    // a step make 2, and a first value of zero or less gives no steps instead of a division by
    // zero.
    float timer = 0;

    /// The whole steps of endurance since the match began or the owner was last born.
    int Steps() const { return Value(0) > 0 ? static_cast<int>(std::floor(timer / Value(0))) : 0; }
    bool TriggerEffect() const override { return Steps() > 0; }
    int TriggerCount() const override { return Steps(); }

private:
    // The second value is the damage share for one step and the third the defence share: two steps
    // at 0.03 give 0.06.
    float GetChangedDamagePercent() const override { return Value(1) * static_cast<float>(Steps()); }
    float GetChangedDefensePercent() const override { return Value(2) * static_cast<float>(Steps()); }

    void Init() override {
        Events::StartTask.Register({this, &Seal_Endure::OnStart});
        Events::Event_PVP_OnRoleRebirth.Register({this, &Seal_Endure::OnRebirth});
    }
    void Dispose() override {
        Events::StartTask.Unregister({this, &Seal_Endure::OnStart});
        Events::Event_PVP_OnRoleRebirth.Unregister({this, &Seal_Endure::OnRebirth});
        // The update hook is added in OnStart, not in Init, but has to come off here as well, or
        // it would go on calling a disposed seal.
        GameHooks::OnGameUpdate -= {this, &Seal_Endure::OnUpdate};
    }
    void OnStart() {
        // Taken off before it is put on, so a repeated start event does not make the time run
        // twice as fast.
        GameHooks::OnGameUpdate -= {this, &Seal_Endure::OnUpdate};
        GameHooks::OnGameUpdate += {this, &Seal_Endure::OnUpdate};
    }
    // Time also builds up while the owner is dead; OnRebirth sets it back to zero.
    void OnUpdate() { timer += Time::Delta(); }
    void OnRebirth(const Ref<IRole>& role) {
        if (IsMe(role)) timer = 0;
    }
};

class Seal_Front : public Seal, public IChangedDynamicDefensePercent {
    void Init() override {
        const Ref<IRole> me = Me();
        // Read once, so the threshold in IsLow is measured against the maximum health the owner
        // had at this moment.
        maxHp = me ? me->battleRoleInfo->GetMaxHp() : 0;
    }
    // The limit itself does not count as low: with a maximum of 1000 and a value of 0.3, 299
    // health triggers the seal and 300 does not. A maximum of zero is caught before the division.
    bool IsLow() const {
        const Ref<IRole> me = Me();
        return me && maxHp > 0 && me->hp / maxHp < Value(0);
    }
    bool TriggerEffect() const override { return IsLow(); }
    float GetChangedDefensePercent() const override { return IsLow() ? Value(1) : 0; }

    float maxHp = 0;
};

// Ties one state to another: HandCrossAddPower comes and goes with UseHandCrossHurtPercent on the
// owner.
class Seal_HandCrossbowAddPower : public Seal {
    void Init() override {
        Events::Event_PVP_OnAddSpeicalState.Register({this, &Seal_HandCrossbowAddPower::OnAdd});
        Events::Event_PVP_OnRemoveSpeicalState.Register({this, &Seal_HandCrossbowAddPower::OnRemove});
    }
    void Dispose() override {
        Events::Event_PVP_OnAddSpeicalState.Unregister({this, &Seal_HandCrossbowAddPower::OnAdd});
        Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &Seal_HandCrossbowAddPower::OnRemove});
    }
    void OnAdd(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
        const auto states = States();
        if (IsMe(role) && states && state->specialStateID == SpecialStateID::UseHandCrossHurtPercent) {
            // The state added has another id than the one watched, so this handler ignores its
            // arrival and does not call itself in a loop.
            states->AddState(SpecialStateID::HandCrossAddPower, Value(0));
        }
    }
    void OnRemove(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
        const auto states = States();
        // Tests the same id as OnAdd, so the extra power leaves with the state that brought it.
        if (IsMe(role) && states && state->specialStateID == SpecialStateID::UseHandCrossHurtPercent) {
            states->RemoveState(SpecialStateID::HandCrossAddPower);
        }
    }
};

// Marks, poisons and charges

class Seal_Friend : public Seal {
    void Init() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_Friend::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_Friend::OnHurt}); }
    void OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
        // Passes when the draw is below the value: at 0.25, a draw of 0.2 marks the victim and
        // 0.25 does not. The draw comes last, so other fighters' hits and dead victims do not use
        // up a random number.
        if (!IsMe(attacker) || sufferer->isDead || Random::Value() >= Value(0)) return;
        // An owner without an eagle element marks nobody, even on a lucky draw.
        if (const auto eagle = attacker->GetElement<PVPEagleElement>()) eagle->MarkRole(sufferer);
    }
};

class Seal_PoisonCore : public Seal {
    void Init() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_PoisonCore::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_PoisonCore::OnHurt}); }
    void OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>& arrow) {
        // Poison ticks raise the hurt event too. Without this test a tick could poison its victim
        // again and keep the poison going by itself.
        if (!IsMe(attacker) || sufferer->isDead || IsPoisonTick(arrow)) return;
        if (Random::Value() < Value(0)) Poison(attacker, sufferer);
    }
};

class Seal_PoisonDefence : public Seal {
    void Init() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &Seal_PoisonDefence::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &Seal_PoisonDefence::OnHurt}); }
    // The mirror of Seal_PoisonCore: the owner is the one hurt, and the poison goes back to the
    // attacker with the owner as its source. A hit may have no attacker, hence the extra null
    // test.
    void OnHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>& arrow) {
        if (!IsMe(sufferer) || !attacker || attacker->isDead || IsPoisonTick(arrow)) return;
        if (Random::Value() < Value(0)) Poison(sufferer, attacker);
    }
};

class Seal_PoisonSkill : public Seal {
    void Init() override { Events::Event_PVP_OnRoleDie.Register({this, &Seal_PoisonSkill::OnKill}); }
    void Dispose() override { Events::Event_PVP_OnRoleDie.Unregister({this, &Seal_PoisonSkill::OnKill}); }
    // Pays for kills made by a poison tick, the very hits that the two seals above leave out.
    void OnKill(const Ref<IRole>&, const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>& arrow) {
        if (!IsMe(killer) || !IsPoisonTick(arrow)) return;
        Log::Info("A poison kill charges the skill by {}", Value(0));
        if (const auto skill = PVPSkillElementBase::Of(killer)) skill->AddTimer(Value(0));
    }
};

class Seal_WuZangSkill : public Seal {
    void Init() override { Events::Event_PVP_OnRoleDie.Register({this, &Seal_WuZangSkill::OnKill}); }
    void Dispose() override { Events::Event_PVP_OnRoleDie.Unregister({this, &Seal_WuZangSkill::OnKill}); }
    // Where Seal_PoisonSkill adds some charge, this one completes the skill timer at once. It
    // takes a lucky draw, and the killer must still hold KnifeDamage when the death is reported.
    void OnKill(const Ref<IRole>&, const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&) {
        if (!IsMe(killer) || Random::Value() >= Value(0) || !Holds(killer, SpecialStateID::KnifeDamage)) return;
        if (const auto skill = PVPSkillElementBase::Of(killer)) skill->CompleteTimer();
    }
};

// Shields

class Seal_ShieldSkill : public Seal {
    void Init() override { Events::Event_PVP_ShieldSkillUse.Register({this, &Seal_ShieldSkill::OnUse}); }
    void Dispose() override { Events::Event_PVP_ShieldSkillUse.Unregister({this, &Seal_ShieldSkill::OnUse}); }
    void OnUse(const Ref<IRole>& role) {
        // The element is looked up for the owner alone, so another fighter's shield skill ends at
        // the null test below.
        const auto shield = IsMe(role) ? role->GetElement<PVPShieldElement>() : nullptr;
        if (!shield) return;
        // The amount is a share of maximum health cut to a whole number, 2000 at 0.15 making 300,
        // and is filed under this seal's own ShieldMaxType.
        shield->ChangeMaxValue(TruncateToInt(role->battleRoleInfo->GetMaxHp() * Value(0)),
                               ShieldMaxType::Seal_ShieldSkill);
        // Comes after the change, so that the refresh sees the new shield maximum.
        RefreshHp(role);
    }
};

class Seal_ShieldAdd : public Seal {
public:
    // Seconds since the last refill. It stands still while the owner is dead or the shield is
    // full, and goes on from the same point afterwards.
    float timer = 0;

private:
    void Init() override { GameHooks::OnGameUpdate += {this, &Seal_ShieldAdd::OnUpdate}; }
    void Dispose() override { GameHooks::OnGameUpdate -= {this, &Seal_ShieldAdd::OnUpdate}; }
    // Refills part of a damaged shield about once a second. The update that brings the timer to 1
    // just returns, and the refill comes with the next one: at half a second an update, two fill
    // the timer and the third pays.
    void OnUpdate() {
        const Ref<IRole> me = Me();
        if (!me || me->isDead) return;
        // Fetched on first need and kept, because the shield element may not exist yet when the
        // seal starts.
        if (!shieldElement) shieldElement = me->GetElement<PVPShieldElement>();
        if (!shieldElement || shieldElement->ShieldValue() >= shieldElement->ShieldMax()) return;
        if (timer < 1) {
            timer += Time::Delta();
            return;
        }
        timer = 0;
        // The share is cut to a whole number: a maximum of 150 at 0.01 refills 1 point, and a
        // maximum below 100 would refill none.
        shieldElement->ChangeValue(TruncateToInt(static_cast<float>(shieldElement->ShieldMax()) * Value(0)));
        RefreshHp(me);
    }

    // Holds a strong reference, so the element lives at least as long as this seal keeps it.
    Ref<PVPShieldElement> shieldElement;
};

// Invisibility

class Seal_TeleportingDefence : public Seal, public ITeleportingDefTimerPercent, public IChangedHurtPercent {
    bool TriggerEffect() const override { return haveEffect; }
    int TriggerCount() const override { return -1; }
    float TriggerRemianTimer() const override { return countdown.Remaining(); }
    // The second value has two uses: Seal_TeleportingCore sums it for the length of the
    // TeleportDefence state, and OnAdd runs the countdown with it.
    float ChangedTeleportingDefTimePercent() const override { return Value(1); }
    // Relies on the state itself and not on haveEffect, which is set for the local player alone;
    // this way opponents with the seal are protected too.
    float GetChangedHurtPercent(const RoleHit& hit) const override {
        return Holds(hit.sufferer, SpecialStateID::TeleportDefence) ? Value(0) : 0;
    }

    void Init() override {
        Events::Event_PVP_OnAddSpeicalState.Register({this, &Seal_TeleportingDefence::OnAdd});
        Events::Event_PVP_OnRemoveSpeicalState.Register({this, &Seal_TeleportingDefence::OnRemove});
        Events::Event_PVP_OnRoleRebirth.Register({this, &Seal_TeleportingDefence::OnRebirth});
    }
    void Dispose() override {
        Events::Event_PVP_OnAddSpeicalState.Unregister({this, &Seal_TeleportingDefence::OnAdd});
        Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &Seal_TeleportingDefence::OnRemove});
        Events::Event_PVP_OnRoleRebirth.Unregister({this, &Seal_TeleportingDefence::OnRebirth});
    }
    void OnAdd(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
        // The flag and the countdown serve the Trigger queries, so they are kept for the local
        // player and skipped for opponents.
        if (!IsMe(role) || !IsLocalPlayer(role) || state->specialStateID != SpecialStateID::TeleportDefence) return;
        haveEffect = true;
        countdown.Start(Value(1));
    }
    void OnRemove(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
        if (IsMe(role) && IsLocalPlayer(role) && state->specialStateID == SpecialStateID::TeleportDefence) {
            haveEffect = false;
        }
    }
    // Clears both, since a new life starts without the protection that was running.
    void OnRebirth(const Ref<IRole>& role) {
        if (!IsMe(role)) return;
        haveEffect = false;
        countdown.Stop();
    }

    bool haveEffect = false;
    Countdown countdown;
};

// Hides the owner after a lucky hit. OnHit grants the Invisible state, OnRemove follows its loss
// with TeleportDefence, OnReload restores the see-through look, and OnDie clears both states. The
// countdown runs beside the state to report the time left, so each path that ends the state stops
// it as well.
class Seal_TeleportingCore : public Seal {
    bool TriggerEffect() const override { return countdown.IsRunning(); }
    int TriggerCount() const override { return -1; }
    float TriggerRemianTimer() const override { return countdown.Remaining(); }

    void Init() override {
        Events::Event_PVP_OnHitRole.Register({this, &Seal_TeleportingCore::OnHit});
        Events::Event_PVP_OnRemoveSpeicalState.Register({this, &Seal_TeleportingCore::OnRemove});
        Events::Event_RefArrow.Register({this, &Seal_TeleportingCore::OnReload});
        Events::Event_PVP_OnRoleDie.Register({this, &Seal_TeleportingCore::OnDie});
    }
    void Dispose() override {
        Events::Event_PVP_OnHitRole.Unregister({this, &Seal_TeleportingCore::OnHit});
        Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &Seal_TeleportingCore::OnRemove});
        Events::Event_RefArrow.Unregister({this, &Seal_TeleportingCore::OnReload});
        Events::Event_PVP_OnRoleDie.Unregister({this, &Seal_TeleportingCore::OnDie});
    }

    void OnHit(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial, const Ref<IArrow>&) {
        const auto states = States();
        if (!IsMe(attacker) || !states) return;
        countdown.Stop();
        // The old invisibility goes before the draw, so attacking from hiding reveals the owner,
        // and a failed draw leaves it visible.
        states->RemoveState(SpecialStateID::Invisible);
        if (Random::Value() >= Value(0)) return;
        Log::Info("A hit hides its archer for {} s", Value(1));
        countdown.Start(Value(1));
        // State and countdown get the same length, so the time reported matches the time hidden.
        states->AddTimerState(SpecialStateID::Invisible, Value(1), Args{engine::Value("seal")});
        SetSeeThrough(attacker, true);
        const auto talents = attacker->GetElement<PVPTalentElement>();
        // With the teleporting talent, hiding also shakes off BloodAnger and the bomb stamp.
        if (talents && talents->IsHadTeleportingTalent()) {
            states->RemoveState(SpecialStateID::BloodAnger);
            states->RemoveState(SpecialStateID::BombStamp);
        }
    }
    // Reacts to the loss of Invisible, whatever took it away, and leaves the owner with a spell of
    // TeleportDefence. That state has a different id, so its own removal does not come back
    // through here.
    void OnRemove(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
        const auto states = States();
        if (!IsMe(role) || state->specialStateID != SpecialStateID::Invisible || !states) return;
        countdown.Stop();
        Log::Info("An archer shows again");
        if (const auto bot = role.As<AIBase>(); bot && bot->aiView) {
            if (const auto view = bot->aiView.Lock().As<PVPAttackerTransform>()) view->SetInvisible(true);
        }
        SetSeeThrough(role, false);
        // The length is the sum over all the owner's seals that offer one, so it is 0 when none of
        // them does.
        states->AddTimerState(SpecialStateID::TeleportDefence,
                              SealsOf(role, &ITeleportingDefTimerPercent::ChangedTeleportingDefTimePercent));
    }
    // The reload event names no role, so the seal checks that its owner is the local player, which
    // also has to hold before the cast to Role. The see-through material is then put on again.
    void OnReload() {
        const Ref<IRole> me = Me();
        if (IsLocalPlayer(me) && Holds(me, SpecialStateID::Invisible)) me.As<Role>()->SetPlayerMaterial(true);
    }
    void OnDie(const Ref<IRole>& dead, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
        const auto states = States();
        if (!IsMe(dead) || !states) return;
        countdown.Stop();
        // This order matters: losing Invisible makes OnRemove add TeleportDefence, so
        // TeleportDefence has to be removed second or the dead owner would keep it.
        states->RemoveState(SpecialStateID::Invisible);
        states->RemoveState(SpecialStateID::TeleportDefence);
    }

    // Changes the look for the local player alone, on both the player object and its role, so that
    // the two stay alike.
    static void SetSeeThrough(const Ref<IRole>& role, bool isInvisible) {
        if (!IsLocalPlayer(role)) return;
        if (Player::player) Player::player->SetPlayerMaterial(isInvisible);
        role.As<Role>()->SetPlayerMaterial(isInvisible);
    }
    // Takes the interface method as an argument, so the element can add up that one query over its
    // seals. A role without a seal element gives 0.
    template <class Query>
    static float SealsOf(const Ref<IRole>& role, float (Query::*query)() const) {
        const auto seals = role->GetElement<SealElement>();
        return seals ? seals->Sum(query) : 0;
    }

    Countdown countdown;
};

// These classes are hidden in an unnamed namespace, so other files reach them by registered name,
// and a new seal needs its line here. The shared bases Seal, HeadKillHeal and NextShotSeal are
// left out because they are not effects of their own.
REGISTER_CLASS(Seal_AddDamage);
REGISTER_CLASS(Seal_AddHp);
REGISTER_CLASS(Seal_AddMaxHp);
REGISTER_CLASS(Seal_BeatBack);
REGISTER_CLASS(Seal_BirthShield);
REGISTER_CLASS(Seal_BlockAttack);
REGISTER_CLASS(Seal_BlockCore);
REGISTER_CLASS(Seal_BlockDefence);
REGISTER_CLASS(Seal_BlockSkill);
REGISTER_CLASS(Seal_Blood);
REGISTER_CLASS(Seal_BloodAnger);
REGISTER_CLASS(Seal_BloodShield);
REGISTER_CLASS(Seal_Blood_Dazzle);
REGISTER_CLASS(Seal_BombAssist);
REGISTER_CLASS(Seal_BombAttack);
REGISTER_CLASS(Seal_BombCore);
REGISTER_CLASS(Seal_BombDef);
REGISTER_CLASS(Seal_BrokenShieldAddDefensePercent);
REGISTER_CLASS(Seal_CriticalAddHP);
REGISTER_CLASS(Seal_CriticalChance);
REGISTER_CLASS(Seal_CriticalHit);
REGISTER_CLASS(Seal_CriticalSkillPower);
REGISTER_CLASS(Seal_Cruel);
REGISTER_CLASS(Seal_DieIgnoreRemoveEagle);
REGISTER_CLASS(Seal_Disturb);
REGISTER_CLASS(Seal_Endure);
REGISTER_CLASS(Seal_FastFire);
REGISTER_CLASS(Seal_Friend);
REGISTER_CLASS(Seal_Front);
REGISTER_CLASS(Seal_Grimness);
REGISTER_CLASS(Seal_HandCrossbowAddPower);
REGISTER_CLASS(Seal_HeadShot);
REGISTER_CLASS(Seal_HitDamage);
REGISTER_CLASS(Seal_IgnoreDefenseSkill);
REGISTER_CLASS(Seal_PoisonAttack);
REGISTER_CLASS(Seal_PoisonCore);
REGISTER_CLASS(Seal_PoisonDefence);
REGISTER_CLASS(Seal_PoisonSkill);
REGISTER_CLASS(Seal_ReduceSkillCD);
REGISTER_CLASS(Seal_Sheter);
REGISTER_CLASS(Seal_ShieldAdd);
REGISTER_CLASS(Seal_ShieldDamage);
REGISTER_CLASS(Seal_ShieldSkill);
REGISTER_CLASS(Seal_Steely);
REGISTER_CLASS(Seal_Tear);
REGISTER_CLASS(Seal_TeleportingAttack);
REGISTER_CLASS(Seal_TeleportingCore);
REGISTER_CLASS(Seal_TeleportingDefence);
REGISTER_CLASS(Seal_TeleportingSkill);
REGISTER_CLASS(Seal_Torment);
REGISTER_CLASS(Seal_UseSkillAddHp);
REGISTER_CLASS(Seal_WuZangSkill);

}  // namespace

// Adds up the extra block time from the role's seals: two seals of 1.5 and 0.5 seconds give 2. It
// sits in this file because Seal_BlockSkill is visible nowhere else. A null role or one without
// seals gives 0.
float combat::BlockSkillSeconds(const Ref<IRole>& role) {
    const auto seals = role ? role->GetElement<SealElement>() : nullptr;
    if (!seals) return 0;
    float sum = 0;
    for (const Ref<PropertyModifier>& item : seals->items) {
        // The cast is null for every other kind of seal, so those are passed over.
        if (const auto seal = item.As<Seal_BlockSkill>()) sum += seal->BlockSeconds();
    }
    return sum;
}

}  // namespace game
