#pragma once

#include "game/Prelude.h"
#include "game/player/IRole.h"

namespace game {

class AIBase;
class GVETargetView;
class SpecialStateElement;
class ISpecialState;
struct GVEObstacleData;

/// What a defended target counts as in the battle: its hit points, and nothing else.
class GVETargetBattleRoleInfo : public Object, public IBattleRoleInfo, public WeaponlessPropertyGeter {
public:
    int maxHp = 0;

    explicit GVETargetBattleRoleInfo(int maxHp) : maxHp(maxHp) {}
    float GetMaxHp() const override { return static_cast<float>(maxHp); }
};

/// Something the monsters attack and the fighters guard: it takes only fixed-damage hits, which a shield on it soaks
/// up first, and its model loads on a later frame. It is made in two steps: the constructor keeps the record, and
/// `Construct` runs the kind's `Init`.
class GVETarget : public Object, public IRole {
public:
    static constexpr float kBoomRange = 10;
    static constexpr float kShieldBurstSeconds = 1;

    Ref<GVEObstacleData> data;
    int maxHp = 0;
    Ref<SpecialStateElement> specialStateElement;

    explicit GVETarget(Ref<GVEObstacleData> data);
    void Construct() override;

    // IRole
    void InitBirthProperty() override;
    Ref<IRoleView> roleView() override;
    /// Never above the maximum; it revives nothing.
    void AddHp(int value) override;
    void Dispose() override;
    /// A positive value is damage, a negative one heals; a dead target stays dead, but its kind still reacts.
    void ChangeHp(float value) override;
    /// The loaded model; empty until it has come.
    Ref<Entity> view() const override { return view_.Lock(); }

    /// A hit of `damage` from no one, as a bullet or a bite deals it.
    void ValueHurt(float damage);
    /// Hurts every living monster within reach of the target and shows the burst on each.
    void Boom(const Ref<IRole>& attacker, float damage);
    Ref<GVETargetView> targetView() const { return roleView_.Lock(); }

protected:
    /// The kind sets `maxHp` and then calls the common part, `InitCommon`.
    virtual void Init() = 0;
    void InitCommon();
    virtual void OnDead();
    /// What the kind does after every change of hit points, also once it is dead.
    virtual void OnHpChanged() {}
    /// What the kind does once a blow is over, also one that its shield or its kind turned away.
    virtual void AfterBlow() {}
    virtual void LoadView();
    virtual void OnLoadComplete(const Ref<Entity>& model);

private:
    void Admit(Hit& hit);
    void Shield(Hit& hit);
    void Suffer(Hit& hit);
    void OnAddSpeicalState(Ref<IRole> role, Ref<ISpecialState> state);
    void OnRemoveSpeicalState(Ref<IRole> role, Ref<ISpecialState> state);

    Weak<Entity> view_;
    Weak<GVETargetView> roleView_;
};

/// The crystal of a defence level: its fall loses the battle.
class GVECrystal : public GVETarget {
public:
    static constexpr float kShockWaveSeconds = 1.05f;

    using GVETarget::GVETarget;
    /// The shock wave: every living monster dies at once.
    void KillAllAI();

protected:
    void Init() override;
    void OnHpChanged() override;
};

/// The model of a defended target, which a ray that meets it follows back to the target.
class GVETargetView : public Component, public IRoleView {
public:
    NESTED_ENUM(ShieldState, Open, Explosion, Close);

    Weak<Entity> hudunOpen, hudunExplosion;
    /// The prefab placed at the head of each monster that a shield's burst hurts.
    std::string dunBaoEffect;
    Weak<IRole> parent;

    void Describe(Fields& fields) override { FIELDS(hudunOpen, hudunExplosion, dunBaoEffect); }
    void Start() override;
    Ref<Entity> GetHeadPoint() const override { return nullptr; }
    Ref<Entity> GetChestPoint() const override { return nullptr; }
    virtual void BeDead() {}
    void SwitchShieldState(ShieldState state);

protected:
    RoutineHandle closing;
};

class GVECrystalView : public GVETargetView {
public:
    static constexpr float kBreakSeconds = 3;

    Weak<Entity> JuJiEffect, BaoZhaEffect, BrokenObj, shockWave, aliveEffect;

    void Describe(Fields& fields) override {
        GVETargetView::Describe(fields);
        FIELDS(JuJiEffect, BaoZhaEffect, BrokenObj, shockWave, aliveEffect);
    }
    void Start() override;
    void BeDead() override;
    /// Shows the wave for a moment.
    void ShowShockWave();

private:
    void Break();

    RoutineHandle breaking, waving;
};

}  // namespace game

namespace game {

struct MagickaMonsterData;

/// An obstacle that the level places in the monsters' way; its row gives its hit points. The battle goes on without
/// it.
class GVEObstacle : public GVETarget {
public:
    /// Where its bar stands above it; a model that marks the point for its own height moves it there.
    Vec3 tipOffset{0, 7, 0};
    Ref<MagickaMonsterData> magickaMonsterData;

    using GVETarget::GVETarget;
    /// The obstacle of the record's kind.
    static Ref<GVEObstacle> Create(const Ref<GVEObstacleData>& data);

protected:
    void Init() override;
    void OnLoadComplete(const Ref<Entity>& model) override;
    void OnHpChanged() override;
    /// Every blow stirs it while it stands.
    void AfterBlow() override;
    /// What the kind does after a hit that leaves it standing.
    virtual void StrikeBack() {}
    /// The living monsters whose views are nearer than `range` to this one's, in the battle's order.
    List<Ref<AIBase>> EnemiesWithin(float range) const;
};

class GVEObstacle_A : public GVEObstacle {
public:
    using GVEObstacle::GVEObstacle;
};

/// Shocks every monster near it when it is hit, then rests.
class GVEObstacle_B : public GVEObstacle {
public:
    static constexpr float kRingSeconds = 1;

    float electricityTimer = 0, electricityCD = 0, electricityRange = 0, electricityAddValue = 0.2f;
    bool electricityInCD = false;

    using GVEObstacle::GVEObstacle;

protected:
    void Init() override;
    void StrikeBack() override;

private:
    RoutineHandle rest, ring;
};

/// Sends stunning bolts at a few of the monsters near it when it is hit, then rests.
class GVEObstacle_C : public GVEObstacle {
public:
    static constexpr float kBoltSeconds = 1;
    static constexpr float kBoltScale = 2.5f;

    float attackCD = 0, attackRange = 0, dizzinessTimer = 0, attackNumber = 0;
    bool skillInCD = false;
    List<Ref<AIBase>> targetAl;

    using GVEObstacle::GVEObstacle;

protected:
    void Init() override;
    void StrikeBack() override;

private:
    RoutineHandle rest;
};

class GVEObstacleView : public GVETargetView {
public:
    static constexpr float kSinkAfterSeconds = 5;
    static constexpr float kSinkSeconds = 3;
    static constexpr float kSinkDepth = 5;
    static constexpr float kGoneAfterSeconds = 8;

    Weak<Entity> aliveObj, deadObj;
    /// The point just above the model where its bar stands.
    Weak<Entity> tipPoint;

    void Describe(Fields& fields) override {
        GVETargetView::Describe(fields);
        FIELDS(aliveObj, deadObj);
        OPTIONAL_FIELDS(tipPoint);
    }
    void BeDead() override;

private:
    RoutineHandle sinking, gone;
};

class GVEObstacleView_B : public GVEObstacleView {
public:
    /// The discharge's ring.
    Weak<Entity> attackObj;

    void Describe(Fields& fields) override {
        GVEObstacleView::Describe(fields);
        FIELDS(attackObj);
    }
};

class GVEObstacleView_C : public GVEObstacleView {
public:
    /// Where the bolts start.
    Weak<Entity> attackPoint;

    void Describe(Fields& fields) override {
        GVEObstacleView::Describe(fields);
        FIELDS(attackPoint);
    }
};

}  // namespace game
