#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Forward.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/battle/hit/Hit.h"

namespace game {

class FaradayShield;
class UIViewBase;

/// The shielded summoner. He stands behind the scene's energy shield, which takes three arrows, and cannot be hurt
/// while it holds. He calls two men at a time, the two pairs in turn, whenever none of his men lives; at exactly one
/// hit point he raises the shield once more.
class BOSS_Faraday : public AIBoss {
public:
    List<Weak<AIBase>> curSummons;
    /// Never filled.
    List<Weak<AIBase>> deadSummons;

    using AIBoss::AIBoss;

    void LoadView() override;
    void OnBeforeDie() override;
    void Dispose() override;
    bool IgnorePuppetDead() const override { return true; }
    /// The shield drops into place again.
    void Shield();
    Ref<FaradayShield> SceneShield() const { return shield.Lock(); }
    /// Calls the man registered in the node under `id`.
    void Summon(int id);

protected:
    void Construct() override;
    void OnViewObjectLoaded(const Ref<AITransform>& model) override;
    /// A hit that leaves him at exactly one point raises the shield.
    void AnnounceHurt(Hit& hit) override;
    float PlayDieAnim(HitMaterial part) override;

private:
    Routine StartAttack();
    void OnStartFight(const Ref<UIViewBase>& window);
    void OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>& part, const List<Ref<KillWayInfo>>& ways);
    void OnShieldValue(float value);
    void StartAttacking();

    bool summonFlag = true;
    bool isfirst = true;
    Weak<FaradayShield> shield;
    RoutineHandle attack;
    bool attackStarted = false;
};

/// The energy shield of the summoner's scene: three arrows break it, each stopped and taken back.
class FaradayShield : public Component, public IHitObject {
public:
    Color blue{0.3f, 0.6f, 1, 0.5f};
    Color yellow{1, 0.85f, 0.2f, 0.5f};
    Color red{1, 0.25f, 0.2f, 0.5f};
    /// Told the strength after every change.
    Callback<float> OnShieldValueChange;

    void Describe(Fields& fields) override { FIELDS(blue, yellow, red); }
    float Strength() const { return hp; }

    void OnRestart();
    void OnShieldStart();
    void OpenShield();
    void ResetShield();
    void OnShieldBroken();
    void ChangeColor(float strength);
    void CreateHitEffect(Vec3 position);
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) override {}
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void CreatSound() {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Paint(const Color& color);
    void Show(bool shown);

    float hp = 3;
    /// Where the level put it, to which it drops back.
    Vec3 place{0};
    Weak<Collider> selfCollider;
    Weak<MeshRenderer> meshRenderer;
    Tween tweener;
};

}  // namespace game
