#pragma once

#include "game/ai/actor/kinds/Branches.h"
#include "game/data/enums/GVEEnums.h"
#include "game/data/tables/GVETables.h"

namespace game {

class GVEEffectPlay;
class ISpecialState;
struct GVEActionItem;
struct GVEEditorAIInfo;

/// A monster's record in a defence battle: where the level placed it and its route, its row and the skills that the
/// row names, and the values read from the row (the defaults stand when the level names no row).
struct GVEAIInfo : Object {
    Ref<GVEEditorAIInfo> editorInfo;
    /// Its route in the battle's level.
    Ref<GVEActionItem> actionItem;
    Ref<MagickaMonsterData> magickaMonsterData;
    /// The rows of each skill column, one entry per id, in the column's order; an id without a row leaves an empty
    /// entry.
    List<Ref<MagickaMonsterSkillData>> monsterSkillDatas1, monsterSkillDatas2, monsterSkillDatas3, monsterSkillDatas4,
        monsterSkillDatas5;
    int score = 100;
    float moveSpeed = 5;
    float attackDistance = 1;
    float damage = 1;
    float attackInterval = 1;
    float hp = 1;
    int priority = 1;
    GVEMonsterType monsterType = GVEMonsterType::Normal;

    GVEAIInfo() = default;
    /// From the level's placement: its route in the running battle's level, and its row.
    explicit GVEAIInfo(const Ref<GVEEditorAIInfo>& info);

    /// "0" or empty is none; otherwise row ids joined by "_".
    static List<Ref<MagickaMonsterSkillData>> ParseSkills(const std::string& column);
};

/// A monster's battle values, read from its row.
class GVEAIBattleRoleInfo : public Object, public IBattleRoleInfo, public WeaponlessPropertyGeter {
public:
    Weak<AIBase> owner;
    Ref<MagickaMonsterData> row;

    GVEAIBattleRoleInfo(const Ref<AIBase>& owner, const Ref<MagickaMonsterData>& row) : owner(owner), row(row) {}

    float GetMaxHp() const override;
    float GetAttackInterval() const;
    /// Less the slow that holds it.
    float GetMoveSpeed() const;
    /// The animation's pace at that speed.
    float GetMoveScale() const;
    /// More by its attack bonus.
    float GetDamage() const override;
    /// What the defending fighter `attacker`'s hit costs the monster as it lands, as the fighter's values price it (its
    /// critical hit rolled); nothing from anyone else.
    float GetHurtDamage(const Ref<IRole>& attacker, const Ref<IArrow>& arrow, HitMaterial hitMaterial) override;
    /// Prices a hit of the fighter `shooter`'s on the monster in the pipeline, leaving the world alone: its plain
    /// damage and its chance of a critical hit. A hit of anyone else's is left as it is.
    void Price(Hit& hit, const Ref<IRole>& shooter) const;

private:
    /// The share of its speed that a slow leaves it.
    float Slowed() const;
};

/// The base of every monster and boss of a defence battle: made from its record, set on its route, hurt by the
/// defence's rules (priced hits, fixed ones and shares of its hit points, and the execution of the declaration of
/// death), slowed, burned and paralysed by special states; it strikes the defended targets, raises its kill events in
/// a fixed order and sinks away after its death.
class GVEAIBase : public HumanAttacker {
public:
    static constexpr float kBossBarSeconds = 1;
    static constexpr float kSinkDelaySeconds = 2;
    static constexpr float kSinkSeconds = 3;
    static constexpr float kSinkDepth = 2;
    /// From this many monsters left in the node, every living monster shows its bar.
    static constexpr int kShowBarsBelow = 5;

    Ref<GVEAIInfo> gveAIInfo;
    Weak<IRole> target;
    /// The last hit struck the head.
    bool headShot = false;
    /// The last hit dealt was a critical one.
    bool critical = false;
    /// Whose hit killed it; empty for a forced death.
    Weak<IRole> gveKiller;
    HitMaterial lastHitMaterial{};
    /// The damage of the hit being dealt.
    float hurtValue = 0;
    /// What its model shows of fire, paralysis, bursts and skills; empty for a model without one.
    Weak<GVEEffectPlay> effectPlay;

    GVEAIBase(Ref<AIInfo> aiInfo, const Ref<Entity>& parent);

    /// A monster that earns nobody score when it dies.
    virtual bool ignoreAddAICount() const { return false; }
    /// Takes its record: its hit points, its battle values and its special states.
    void InitGVEAIInfo(const Ref<GVEAIInfo>& info);
    /// Strikes `role` at once with its damage; nothing for none.
    virtual void Attack(const Ref<IRole>& role);
    using HumanAttacker::Attack;
    /// The same strike after `delay` seconds, unless the monster has died or gone by then.
    void DelayAttack(const Ref<IRole>& role, float delay);
    virtual void StopAttack() {}
    /// The clip of its walk.
    virtual std::string GetMoveAnim() const { return "Run_Man"; }
    /// The clip while it is paralysed; none here.
    virtual std::string GetParalysisAnima() const { return ""; }

    /// What a hit with `arrow` there costs it, as its `Defence` stage prices it: a fighter's shot as the fighter's
    /// values price a plain one, before its chance of a critical hit. Nothing is rolled or kept; its guard turns every
    /// foreseen shot away, so `HitPipeline::Price` gives 0.
    float GetHurtDamage(HitMaterial part, const Ref<IArrow>& arrow);
    void ChangeHp(float value) override;
    void AddHp(int value) override;
    using HumanAttacker::Hurt;
    /// What a hit that its `Defence` stage priced costs it as it lands: a fixed blow its damage, a share its share of
    /// the hit points, any other hit the shooter's price, its critical hit rolled now; `priced` tells the last.
    float HurtValueOf(Hit& hit, bool& priced);
    /// Whether the shooter's declaration of death executes it now.
    bool IsDeclarationOfDeath(const Ref<IArrow>& arrow);
    /// Kills it outright: no score for anyone.
    void ForceDie();
    BehaviorName GetAttackBehaviorName() const override { return BehaviorName::Model_GVE_Attacker_Attack; }
    void BeDead(const Ref<IHitObject>& hitPart, const Ref<IAttackObject>& attacker, Vec3 velocity) override;
    using HumanAttacker::BeDead;
    void OnBeforeDie() override;
    void Dispose() override;
    Ref<FightingController> CreateFightingController() override;

protected:
    void Construct() override;
    /// Sets it on its route, and opens the door it comes out of.
    virtual void OnLoadView();
    /// Run at the end of `InitGVEAIInfo`.
    virtual void AfterInitData() {}
    virtual void OnAddShock();
    virtual void OnRemoveShock();
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// Every hit is the defence's: it is priced by the defence's rules, passes the monster's guard, which no shot's
    /// prediction passes, and lands by the defence's rules.
    void JoinHitStages() override;
    /// The monster's defences: what a hit costs it (`GetHurtDamage`), its critical chance left to the landing.
    void PriceBlow(Hit& hit);
    void GuardAgainst(Hit& hit) override;
    /// The defence's hit as it lands, at the figure that the pipeline carries: every hit on a monster, arrow or skill,
    /// comes here. A hit without an arrow or a record is ignored. A kind adds what a hit does to it by overriding this.
    virtual void Hurt(Hit& hit);
    void ThrowHandObj(Vec3 dir) override {}

private:
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state);
    /// The kill events, in their order, and the death.
    void Kill(const Ref<IRole>& attacker, HitMaterial hitMaterial, const Ref<IArrow>& arrow, bool priced);
    void Sink();
    void ShowBossBar();

    /// The boss's bar, shown a second after its view.
    RoutineHandle disposable;
    RoutineHandle sinking;
    bool disposed = false;
    bool hasDied = false;
};

}  // namespace game
