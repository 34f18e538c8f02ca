// The magicka effects of a defence battle. Every handler hears every combatant's events and acts only for its wearer.

#include <stack>

#include "engine/scene/Assets.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/app/GameHooks.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/Constant.h"
#include "game/fx/audio/AudioController.h"
#include "game/gve/GVETarget.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/magicka/effects/MagickaBase.h"
#include "game/player/Role.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

// What every effect shares

void MagickaBase::Init() {
    // A level gained during the battle changes nothing until the next one.
    if (const Ref<PlayerMagicka> record = magickaInfo()) {
        // Stat numbers start at 1 while the array starts at 0, so number 4 lands in stats[3].
        // Without a record the array keeps its zeros.
        for (int number = 1; number <= static_cast<int>(stats.size()); ++number)
            stats[static_cast<size_t>(number - 1)] = record->Property(number);
    }
    // Begin must come after the loop: some effects, such as Magicka_IgnoreReload and WearerState,
    // already use Stat(1) inside it and would get 0 if it ran first. It runs even when there is no
    // record.
    Begin();
}

// Reads the copy taken by Init, so an effect sees the same numbers for the whole battle. A number
// outside 1 to 4 gives 0 instead of reading past the array.
float MagickaBase::Stat(int number) const {
    return number >= 1 && number <= static_cast<int>(stats.size()) ? stats[static_cast<size_t>(number - 1)] : 0;
}

bool MagickaBase::WornByPlayer() const {
    const Ref<Role> player = Role::Current();
    // The test for a player comes first because an expired owner also locks to null, and two nulls
    // would otherwise count as a match.
    return player && owner.Lock().Get() == static_cast<IRole*>(player.Get());
}

// The comparison is strict: a draw equal to the chance is a miss, so a chance of 0 fails even on a
// draw of 0.
bool MagickaBase::Roll(float chance) { return Random::Value() < chance; }

// Finds the weapon in the wearer's defence values or, failing those, in its PVP values. With a
// parsed factor of 1.5, a damage of 100 becomes 150 for a composite bow; any other weapon, no
// weapon or no constant row leaves it at 100.
float MagickaBase::WithBowFactor(float damage) const {
    const Ref<IRole> me = Me();
    Ref<WeaponInfo> weapon;
    if (const auto values = GVEDefenderBattleRoleInfo::Of(me))
        weapon = values->weaponInfo;
    else if (const auto stats = me ? me->battleRoleInfo.As<PVPBattleRoleInfo>() : nullptr)
        weapon = stats->weaponInfo;
    if (!weapon || weapon->type != WeaponType::CompositeArch) return damage;
    const Ref<Constant> row = Constant::Of(ConstantGroup::GVECombat);
    return row ? damage * Util::ToFloat(row->value8) : damage;
}

// Defenders run the same effects as the player, so without this test their events would drive the
// player's indicators.
void MagickaBase::Tell(MagickaEnum kind, const std::string& text, bool shown) const {
    if (WornByPlayer()) Events::Event_GVE_MagickaCrystal.Dispatch(kind, text, shown);
}

namespace {

// Null covers both a missing role and a role without the element, so callers need one test only.
Ref<SpecialStateElement> StatesOf(const Ref<IRole>& role) {
    return role ? role->GetElement<SpecialStateElement>() : nullptr;
}

// May be null; the callers then work with an empty list or a zero.
Ref<BattleGVEAIController> Units() { return BattleCtrl<BattleGVEAIController>(); }

bool DefendsTarget() { return RunningBattle().Rules().defendsTarget; }

// A monster's full health comes from its own MaxHp, another role's from its battle values. A role
// with neither gives 0, which FightToWinOrDie treats as no answer.
float FullOf(const Ref<IRole>& role) {
    const auto monster = role.As<AIBase>();
    return monster ? monster->MaxHp : role && role->battleRoleInfo ? role->battleRoleInfo->GetMaxHp() : 0;
}

}  // namespace

namespace GVEMagicka {

// Fixed and conditional answers

class Magicka_BaseDamage : public MagickaBase, public IChangedAttackDynamicDamagePercent {
    // Private here, but reached through the interface in the base list; that interface decides
    // which question the effect answers.
    float GetAttackDynamicDamagePercent(const RoleHit&) const override { return Stat(1); }
};

// Pays only against an untouched sufferer. With a full health of 500, a sufferer at 500 gives the
// bonus and one at 499 does not.
class Magicka_Cause : public MagickaBase, public IChangedAttackDynamicDamagePercent {
    float GetAttackDynamicDamagePercent(const RoleHit& hit) const override {
        return hit.sufferer && hit.sufferer->hp == FullOf(hit.sufferer) ? Stat(1) : 0;
    }
};

// The counterpart of Magicka_Cause: it pays from the first lost point on, so at most one of the
// two applies to a given health.
class Magicka_Serious : public MagickaBase, public IChangedAttackDynamicDamagePercent {
    float GetAttackDynamicDamagePercent(const RoleHit& hit) const override {
        return hit.sufferer && hit.sufferer->hp < FullOf(hit.sufferer) ? Stat(1) : 0;
    }
};

class Magicka_Charge : public MagickaBase, public IChangedReduceSkillCDPercent {
    float ChangedReduceSkillCDPercent() const override { return Stat(1); }
};

class Magicka_FastFire : public MagickaBase, public IChangedShotIntervalPercent {
    float GetChangedShotIntervalPercent() const override { return Stat(1); }
};

class Magicka_HeadShot : public MagickaBase, public IChangedLimbPowerPercent {
    float GetChangedLimbPowerPercent(const RoleHit& hit) const override {
        // Limb power changes for head hits alone; every other material answers 0, which leaves the
        // wearer's body hits as they are.
        return hit.hitMaterial == HitMaterial::Head ? Stat(1) : 0;
    }
};

// One record answers two separate questions here: stat 1 for the critical chance and stat 2 for
// the defence.
class Magicka_Lucky : public MagickaBase, public IChangedCriticalChanceValue, public IChangedDefenseValue {
    float GetChangedCriticalChanceValue(const RoleHit&) const override { return Stat(1); }
    float GetChangedDefenseValue(const RoleHit&) const override { return Stat(2); }
};

class Magicka_Weakness : public MagickaBase, public IChangedPowerValue {
    float GetChangedPowerValue(const RoleHit& hit) const override {
        const Ref<IRole> hurt = hit.sufferer;
        if (!hurt || hurt->isDead) return 0;
        // Either state is enough, and a sufferer that has both still gives Stat(1) once. These are
        // the states that the Light and Shock effects below put on monsters.
        return SpecialStateElement::Holds(hurt, SpecialStateID::Burn) ||
                       SpecialStateElement::Holds(hurt, SpecialStateID::Shock)
                   ? Stat(1)
                   : 0;
    }
};

// States put on the wearer

class Magicka_IgnoreReload : public MagickaBase {
    void Begin() override {
        // Writes the number once into the wearer's defence values; a wearer without such values
        // gets nothing.
        if (const auto values = GVEDefenderBattleRoleInfo::Of(Me())) values->ignoreReload = Stat(1);
    }
};

/// Puts a state of its value on the wearer for the battle.
class WearerState : public MagickaBase {
protected:
    // Must give the same id at every call, since Begin adds the state by it and Dispose removes it
    // by it.
    virtual SpecialStateID State() const = 0;
    void Begin() override {
        if (const auto states = StatesOf(Me())) states->AddState(State(), Stat(1));
    }
    // Looks the element up again instead of keeping it from Begin, so a wearer that has gone by
    // then is simply passed over.
    void Dispose() override {
        if (const auto states = StatesOf(Me())) states->RemoveState(State());
    }
};

// Supplies the id only; WearerState does the adding and removing, with stat 1 as the state's
// value.
class Magicka_DeclarationOfDeath : public WearerState {
    SpecialStateID State() const override { return SpecialStateID::DeclarationOfDeath; }
};

class Magicka_SoulHarvest : public WearerState {
    SpecialStateID State() const override { return SpecialStateID::SoulNum; }
};

// Kills and hits

class Magicka_SoulCharge : public MagickaBase {
    void Begin() override { Events::Event_GVE_OnAIDieNew.Register({this, &Magicka_SoulCharge::OnDie}); }
    // Must name the same object and method as Begin did. Nothing else takes the handler off, so an
    // effect has to be disposed before it is dropped.
    void Dispose() override { Events::Event_GVE_OnAIDieNew.Unregister({this, &Magicka_SoulCharge::OnDie}); }
    void OnDie(Ref<IRole> killer, Ref<IRole>, HitMaterial, Ref<IArrow>) {
        // Stat 2 is a share of the skill's full charge, not an amount: GVESkillElementBase
        // multiplies it by its total, so 0.1 of a total of 50 adds 5. The killer goes along
        // because each skill element compares it with its own owner.
        if (IsMe(killer) && Roll(Stat(1))) Events::Event_GVE_AddSkillPercent.Dispatch(Stat(2), killer);
    }
};

/// Burns or shocks the monsters that the wearer's ordinary hits leave standing.
class HitState : public MagickaBase {
protected:
    // Called after the roll has passed, with a living victim's element that is never null.
    virtual void Afflict(const Ref<IRole>& attacker, const Ref<SpecialStateElement>& states) = 0;
    void Begin() override { Events::Event_PVP_OnAfterRoleHurt.Register({this, &HitState::OnHurt}); }
    void Dispose() override { Events::Event_PVP_OnAfterRoleHurt.Unregister({this, &HitState::OnHurt}); }

private:
    void OnHurt(Ref<IRole> hurt, Ref<IRole> attacker, HitMaterial, Ref<IArrow>) {
        // The wearer test stands before the roll, so other fighters' hits draw no random number. A
        // victim that the hit killed is left to the KillBurst effects.
        if (!hurt || !IsMe(attacker) || hurt->isDead || !Roll(Stat(1))) return;
        if (const auto states = StatesOf(hurt)) Afflict(attacker, states);
    }
};

class Magicka_Light : public HitState {
    void Afflict(const Ref<IRole>& attacker, const Ref<SpecialStateElement>& states) override {
        // Stat 1 is already taken by the chance in HitState. Only the damage, stat 2, takes the
        // bow factor; stat 3 is passed on unchanged.
        states->AddBurnState(attacker, Stat(3), WithBowFactor(Stat(2)));
    }
};

class Magicka_Shock : public HitState {
    void Afflict(const Ref<IRole>&, const Ref<SpecialStateElement>& states) override {
        // The number given with the state is stat 2, and no bow factor applies because a shock
        // carries no damage here.
        states->AddTimerState(SpecialStateID::Shock, Stat(2));
    }
};

/// Acts around a monster that the wearer's ordinary hit killed.
class KillBurst : public MagickaBase {
protected:
    void Begin() override { Events::Event_GVE_OnAIDieNotChangeScore.Register({this, &KillBurst::OnKill}); }
    void Dispose() override { Events::Event_GVE_OnAIDieNotChangeScore.Unregister({this, &KillBurst::OnKill}); }
    // Runs after OnKill's tests: the killer is the wearer, and the dead monster is not null and
    // has a view to place the effect by.
    virtual void Burst(const Ref<IRole>& killer, const Ref<AIBase>& dead) = 0;
    // Gives an empty list when there is no unit controller, so the loops over it need no test of
    // their own.
    static List<Ref<AIBase>> Around(const Ref<AIBase>& dead, float radius) {
        const Ref<BattleGVEAIController> units = Units();
        return units ? units->GetAroundAI(dead, radius) : List<Ref<AIBase>>{};
    }

private:
    void OnKill(Ref<IRole> killer, Ref<IRole> dead, HitMaterial, Ref<IArrow>) {
        const auto monster = dead.As<AIBase>();
        // The roll stands last, so a random number is drawn only for the wearer's own kill of a
        // monster that still has a view.
        if (IsMe(killer) && monster && monster->aiView && Roll(Stat(1))) Burst(killer, monster);
    }
};

class Magicka_Bomb : public KillBurst {
public:
    static constexpr const char* kExplosion = "Effect/DYLQ_Exp001";

    /// The size of the shown explosion for a radius.
    static float ExplosionScale(float radius) { return Min((radius - 4) * 0.5f + 2, 3.0f); }

private:
    // Weak, because the scene owns the explosion and may destroy it before the next burst.
    Weak<Entity> shown;

    // Stat 1 is the chance, stat 2 the radius and stat 3 the damage. The damage is worked out
    // once, so each monster in the radius is dealt the same amount.
    void Burst(const Ref<IRole>& killer, const Ref<AIBase>& dead) override {
        const float radius = Stat(2);
        ShowExplosion(dead, radius);
        const float damage = WithBowFactor(Stat(3));
        for (const Ref<AIBase>& ai : Around(dead, radius)) {
            // The damage goes through the hit pipeline, with the killer as the dealer, and is not
            // taken straight off the health.
            HitPipeline::Resolve(Hit::Dealt(ai, killer, HitMaterial::Body, New<DamageArrow>(Me(), damage)));
        }
    }
    void ShowExplosion(const Ref<AIBase>& dead, float radius) {
        // Only one explosion per effect exists at a time: a second kill removes the look of the
        // first before showing its own.
        if (const Ref<Entity> last = shown.Lock()) last->Destroy();
        const Ref<Entity> look = Assets::Find<Entity>(kExplosion);
        // A missing asset costs the look only; Burst still deals its damage.
        if (!look) return;
        const Ref<Entity> made = Instantiate(look, dead->view());
        made->SetRotation(Quat(1, 0, 0, 0));
        made->SetLocalPosition({0, 0.5f, 0});
        // The scale grows by half a unit per unit of radius and stops at 3: radius 5 gives 2.5,
        // radius 6 gives 3, and radius 8 still gives 3.
        made->SetLocalScale(Vec3(ExplosionScale(radius)));
        shown = made;
    }
    void Dispose() override {
        // This override replaces the one in KillBurst, so it has to call it, or OnKill would stay
        // registered.
        KillBurst::Dispose();
        if (const Ref<Entity> last = shown.Lock()) last->Destroy();
    }
};

/// The group effects show one object per burst and take them away one every two seconds, newest first.
class GroupBurst : public KillBurst {
protected:
    static constexpr float kFadeSeconds = 2;
    // New objects go to the end, which makes the last entry the newest. The entries are weak, so
    // one may outlive its object.
    List<Weak<Entity>> shownObjects;
    // One clock for the whole list, not one per object.
    float timer = 0;

    virtual const char* Look() const = 0;
    virtual void Afflict(const Ref<IRole>& killer, const Ref<AIBase>& monster) = 0;
    // Optional finishing of a new object, called after it has been placed.
    virtual void Dress(const Ref<Entity>&) {}

    void Begin() override {
        // Registers the kill handler; without this call the update would run but no burst would
        // ever happen.
        KillBurst::Begin();
        // Removing first keeps a single subscription even if Begin runs twice; a double one would
        // make the clock run at twice the speed.
        GameHooks::OnGameUpdate -= {this, &GroupBurst::Update};
        GameHooks::OnGameUpdate += {this, &GroupBurst::Update};
    }
    void Dispose() override {
        KillBurst::Dispose();
        GameHooks::OnGameUpdate -= {this, &GroupBurst::Update};
    }

private:
    void Burst(const Ref<IRole>& killer, const Ref<AIBase>& dead) override {
        // The look is optional: without the asset nothing is added to the list, but the monsters
        // around are still afflicted.
        if (const Ref<Entity> look = Assets::Find<Entity>(Look())) {
            // Hangs under the battle's effect transform and takes only its position from the dead
            // monster, so it is not a child of the monster's view.
            const Ref<Entity> made = Instantiate(look, BattleController::Instance().effectTransform.Lock());
            made->SetPosition(dead->view()->Position());
            Dress(made);
            shownObjects.Add(made);
        }
        for (const Ref<AIBase>& ai : Around(dead, Stat(2))) Afflict(killer, ai);
    }
    void Update() {
        // The clock also runs while nothing is shown, so the first object after a pause may go in
        // less than two seconds. With three objects shown, the third goes first, then the second,
        // then the first, one at each turn of the clock.
        timer += Time::Delta();
        if (timer <= kFadeSeconds) return;
        timer = 0;
        if (shownObjects.IsEmpty()) return;
        if (const Ref<Entity> newest = shownObjects.Last().Lock()) newest->Destroy();
        // The entry goes even if its object was already destroyed; otherwise it would block the
        // older ones behind it.
        shownObjects.RemoveAt(shownObjects.Count() - 1);
    }
};

class Magicka_LightGroup : public GroupBurst {
    const char* Look() const override { return "Effect/huoyan_kuosan"; }
    void Afflict(const Ref<IRole>& killer, const Ref<AIBase>& monster) override {
        // Stat 2 is the radius in a group effect, so the burn's numbers sit one place later than
        // in Magicka_Light: damage in stat 3, the other in stat 4.
        if (const auto states = StatesOf(monster)) states->AddBurnState(killer, Stat(4), WithBowFactor(Stat(3)));
    }
};

class Magicka_ShockGroup : public GroupBurst {
    const char* Look() const override { return "Effect/Fumo_jingdian"; }
    void Dress(const Ref<Entity>& made) override {
        AudioController::Instance().PlayOneShot(AudioName::Skill_LeiDianTeXiao);
        // Uses the same stat 2 that Burst takes as its radius, so the look grows with the reach.
        made->SetLocalScale(Vec3(Stat(2)));
        if (const Ref<Entity> spark = made->FindDescendant("shandian1")) spark->SetLocalPosition({0, 0.5f, 0});
    }
    void Afflict(const Ref<IRole>&, const Ref<AIBase>& monster) override {
        // Stat 3 where Magicka_Shock uses stat 2, because here stat 2 is the radius.
        if (const auto states = StatesOf(monster)) states->AddTimerState(SpecialStateID::Shock, Stat(3));
    }
};

// The defended target

/// Looks once a second at how many monsters stand near the defended target.
class TargetWatch : public MagickaBase, public IChangedAttackDynamicDamagePercent {
protected:
    // The verdict of the last look. Hits between two looks use it as it stands, and before the
    // first look it gives no bonus.
    bool isAddDamage = false;
    // Kept by Magicka_CrystalRisk alone, which scales its bonus with it.
    int aiNum = 0;
    float timers = 0;

    // Receives the count at each look and must set isAddDamage both ways, or an old verdict would
    // stay.
    virtual void Judge(int near) = 0;
    void Begin() override {
        GameHooks::OnGameUpdate -= {this, &TargetWatch::Update};
        GameHooks::OnGameUpdate += {this, &TargetWatch::Update};
    }
    void Dispose() override { GameHooks::OnGameUpdate -= {this, &TargetWatch::Update}; }

private:
    void Update() {
        // Without a defended target the clock never starts, Judge is never called and the bonus
        // stays 0.
        if (!DefendsTarget()) return;
        timers += Time::Delta();
        if (timers <= 1) return;
        timers = 0;
        const Ref<BattleGVEAIController> units = Units();
        // No unit controller counts as no monsters near, which Magicka_CrystalDef takes as a
        // reason for its bonus.
        Judge(units ? units->CheckAroundAI(Stat(1)) : 0);
    }
};

class Magicka_CrystalDef : public TargetWatch {
    void Judge(int near) override {
        // The bonus holds only while the surroundings are empty; a single monster ends it at the
        // next look.
        isAddDamage = near == 0;
        Tell(MagickaEnum::Magicka_CrystalDef, "", isAddDamage);
    }
    float GetAttackDynamicDamagePercent(const RoleHit&) const override { return isAddDamage ? Stat(2) : 0; }
};

class Magicka_CrystalRisk : public TargetWatch {
    void Judge(int near) override {
        aiNum = near;
        isAddDamage = aiNum >= 1;
        Tell(MagickaEnum::Magicka_CrystalRisk, isAddDamage ? std::to_string(aiNum) : "", isAddDamage);
    }
    float GetAttackDynamicDamagePercent(const RoleHit&) const override {
        // Grows with each monster near: a stat 2 of 0.05 and three monsters give 0.15.
        return isAddDamage ? Stat(2) * static_cast<float>(aiNum) : 0;
    }
};

class Magicka_FightToWinOrDie : public MagickaBase, public IChangedAttackDynamicDamagePercent {
    // The highest number of layers reached so far; it never falls during the battle.
    int layerNum = 0;
    float addDamage = 0;

    void Begin() override { Events::Event_GVE_TargetHpChanged.Register({this, &Magicka_FightToWinOrDie::OnHp}); }
    void Dispose() override { Events::Event_GVE_TargetHpChanged.Unregister({this, &Magicka_FightToWinOrDie::OnHp}); }
    void OnHp(float hp) {
        addDamage = 0;
        const Ref<BattleGVEAIController> units = Units();
        const float most = units ? FullOf(units->gveTarget) : 0;
        // Guards the division below against a zero divisor. The bonus has already been cleared and
        // stays 0 until a later change passes, while the layers are kept.
        if (most <= 0 || Stat(1) <= 0) return;
        // One layer for each full share, stat 1, of the target's health that is lost. With 1000
        // full, a share of 0.1 and 750 left, 250 / 100 gives 2 layers. Healing back to 950 would
        // give 0, but the maximum keeps the 2.
        const int layers = std::max(static_cast<int>(std::floor((most - hp) / (most * Stat(1)))), layerNum);
        layerNum = layers;
        addDamage = Stat(2) * static_cast<float>(layers);
        if (layers > 0) Tell(MagickaEnum::Magicka_FightToWinOrDie, std::to_string(layers), true);
    }
    float GetAttackDynamicDamagePercent(const RoleHit&) const override { return addDamage; }
};

// Shots

class Magicka_Focus : public MagickaBase, public IFocusTimerPercent {
    // Counts seconds upwards since the last empowered shot; the number shown is what remains of
    // stat 1.
    int countDown = 0;
    float timer = 0;
    bool isAddDamage = false;
    float result = 0;

    void Begin() override {
        GameHooks::OnGameUpdate -= {this, &Magicka_Focus::Update};
        GameHooks::OnGameUpdate += {this, &Magicka_Focus::Update};
        Events::Event_PVP_AfterArrowFire.Register({this, &Magicka_Focus::OnFire});
    }
    void Dispose() override {
        GameHooks::OnGameUpdate -= {this, &Magicka_Focus::Update};
        Events::Event_PVP_AfterArrowFire.Unregister({this, &Magicka_Focus::OnFire});
    }
    void Update() {
        timer += Time::Delta();
        if (timer <= 1) return;
        timer = 0;
        ++countDown;
        // Once ready, the state must not be added again every second; the effect waits for the
        // shot.
        if (isAddDamage) return;
        // With a stat 1 of 5 the player sees 4, 3, 2 and 1, and the fifth tick empowers the next
        // arrow and clears the text.
        if (static_cast<float>(countDown) >= Stat(1)) {
            isAddDamage = true;
            Tell(MagickaEnum::Magicka_Focus, "", true);
            if (const auto states = StatesOf(Me())) states->AddArrowState(SpecialStateID::NextArrowPower, Stat(2));
            return;
        }
        if (!WornByPlayer()) return;
        result = std::max(Stat(1) - static_cast<float>(countDown), 0.0f);
        Tell(MagickaEnum::Magicka_Focus, ToText(result), true);
    }
    void OnFire(Ref<IArrow> arrow) {
        // A shot before the wait is over changes nothing, so firing early does not restart the
        // count.
        if (!arrow || !IsMe(arrow->owner.Lock()) || !isAddDamage) return;
        countDown = 0;
        isAddDamage = false;
        if (const auto states = StatesOf(Me())) states->RemoveState(SpecialStateID::NextArrowPower);
        // Shows the full wait again at once instead of leaving the indicator empty until the next
        // tick.
        Tell(MagickaEnum::Magicka_Focus, ToText(Stat(1)), true);
    }
    float ChangedTimePercent() const override { return result; }
};

class Magicka_Proficient : public MagickaBase, public IChangedDrawFullTimerPercent {
    // Shots since the last empowered arrow was granted.
    int arrowNums = 0;

    void Begin() override { Events::Event_GVE_AfterArrowFire.Register({this, &Magicka_Proficient::OnFire}); }
    void Dispose() override {
        Events::Event_GVE_AfterArrowFire.Unregister({this, &Magicka_Proficient::OnFire});
        // The state may still be waiting for an arrow when the battle ends, so it is taken off
        // here.
        if (const auto states = StatesOf(Me())) states->RemoveState(SpecialStateID::NextArrowDamagePercent);
    }
    void OnFire(Ref<IRole> shooter) {
        if (!IsMe(shooter)) return;
        ++arrowNums;
        const auto states = StatesOf(Me());
        // With a stat 1 of 3, shots one to three show 2, 1 and an empty text. The fourth sets the
        // count back to 0, grants the state and shows 3.
        if (static_cast<float>(arrowNums) > Stat(1)) {
            arrowNums = 0;
            if (states) states->AddArrowState(SpecialStateID::NextArrowDamagePercent, Stat(2));
        } else if (states) {
            // The event comes after the shot, so the arrow following the grant has already been
            // fired when this takes the state off.
            states->RemoveState(SpecialStateID::NextArrowDamagePercent);
        }
        const float left = Stat(1) - static_cast<float>(arrowNums);
        Tell(MagickaEnum::Magicka_Proficient, left > 0 ? ToText(left) : "", true);
    }
    float ChangedDrawFullTimerPercent() const override { return Stat(1); }
};

}  // namespace GVEMagicka

// The text must equal MagickaBase::ClassOf for the kind's battleSeal; a misspelt name still
// compiles. The shared bases, such as HitState and TargetWatch, are abstract and so have no entry.
REGISTER_CLASS_AS(GVEMagicka::Magicka_BaseDamage, "GVEMagicka.Magicka_BaseDamage");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Bomb, "GVEMagicka.Magicka_Bomb");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Cause, "GVEMagicka.Magicka_Cause");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Charge, "GVEMagicka.Magicka_Charge");
REGISTER_CLASS_AS(GVEMagicka::Magicka_CrystalDef, "GVEMagicka.Magicka_CrystalDef");
REGISTER_CLASS_AS(GVEMagicka::Magicka_CrystalRisk, "GVEMagicka.Magicka_CrystalRisk");
REGISTER_CLASS_AS(GVEMagicka::Magicka_DeclarationOfDeath, "GVEMagicka.Magicka_DeclarationOfDeath");
REGISTER_CLASS_AS(GVEMagicka::Magicka_FastFire, "GVEMagicka.Magicka_FastFire");
REGISTER_CLASS_AS(GVEMagicka::Magicka_FightToWinOrDie, "GVEMagicka.Magicka_FightToWinOrDie");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Focus, "GVEMagicka.Magicka_Focus");
REGISTER_CLASS_AS(GVEMagicka::Magicka_HeadShot, "GVEMagicka.Magicka_HeadShot");
REGISTER_CLASS_AS(GVEMagicka::Magicka_IgnoreReload, "GVEMagicka.Magicka_IgnoreReload");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Light, "GVEMagicka.Magicka_Light");
REGISTER_CLASS_AS(GVEMagicka::Magicka_LightGroup, "GVEMagicka.Magicka_LightGroup");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Lucky, "GVEMagicka.Magicka_Lucky");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Proficient, "GVEMagicka.Magicka_Proficient");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Serious, "GVEMagicka.Magicka_Serious");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Shock, "GVEMagicka.Magicka_Shock");
REGISTER_CLASS_AS(GVEMagicka::Magicka_ShockGroup, "GVEMagicka.Magicka_ShockGroup");
REGISTER_CLASS_AS(GVEMagicka::Magicka_SoulCharge, "GVEMagicka.Magicka_SoulCharge");
REGISTER_CLASS_AS(GVEMagicka::Magicka_SoulHarvest, "GVEMagicka.Magicka_SoulHarvest");
REGISTER_CLASS_AS(GVEMagicka::Magicka_Weakness, "GVEMagicka.Magicka_Weakness");

}  // namespace game
