/*
 * Runs a boss who fights through summons and a glass shield that stands in the level. An attack
 * round waits, plays its clip, summons a pair halfway through and ends; the next round begins once
 * the deaths reported by the AI-dead event have emptied the list of summons. The shield keeps its
 * own hit points and reports them through a callback, which the boss stores and passes on as
 * events. Dropping to one hit point makes him raise the shield anew.
 */
#include "game/ai/bosses/BOSS_Faraday.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {
namespace {

constexpr float kFullShield = 3;
/// How high the shield drops from.
constexpr float kShieldDrop = 4.5f;
constexpr float kDropSeconds = 3;
constexpr float kSummonDestroyed = 10;

}  // namespace

REGISTER_AI(BOSS_Faraday);
REGISTER_CLASS(FaradayShield);

void BOSS_Faraday::Construct() {
    AIBoss::Construct();
    maxShield = currentShield = kFullShield;
}

void BOSS_Faraday::LoadView() {
    AIBoss::LoadView();
    // Unregistering first keeps a repeated load of the view from leaving two registrations, which
    // would handle one death twice.
    Events::Event_AiDead.Unregister({this, &BOSS_Faraday::OnAiDead});
    Events::Event_AiDead.Register({this, &BOSS_Faraday::OnAiDead});
    Events::Event_Start_BT.Unregister({this, &BOSS_Faraday::OnStartFight});
    Events::Event_Start_BT.Register({this, &BOSS_Faraday::OnStartFight});
}

void BOSS_Faraday::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AIBoss::OnViewObjectLoaded(model);
    if (!model || !aiView) return;
    const List<Ref<FaradayShield>> shields = Scene::FindComponents<FaradayShield>();
    if (!shields.IsEmpty()) shield = shields[0];
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Faraday_idle", false, 0.1f);
    if (const Ref<FaradayShield> wall = shield.Lock()) {
        // The callback must be set before OnShieldStart, which reports the full value through it
        // at once.
        wall->OnShieldValueChange = {this, &BOSS_Faraday::OnShieldValue};
        wall->OnShieldStart();
    }
}

void BOSS_Faraday::OnShieldValue(float value) {
    currentShield = value;
    // A full value means that the shield has just been put up, since a hit reports 2 or less; it
    // therefore goes out as a release and not as a change.
    if (value == kFullShield) return Events::Event_ShieldRelease.Dispatch(this, value);
    Events::Event_ShieldValueChange.Dispatch(this, value);
}

void BOSS_Faraday::OnStartFight(const Ref<UIViewBase>&) {
    // Guards the opening round only; later rounds come from OnAiDead.
    if (!attackStarted) StartAttacking();
}

void BOSS_Faraday::StartAttacking() {
    // The old routine is stopped first, so that two rounds never summon side by side.
    attack.Stop();
    attackStarted = true;
    attack = StartRoutine(StartAttack());
}

Routine BOSS_Faraday::StartAttack() {
    // No round runs while summons are left; the death of the last one starts the next.
    if (!curSummons.IsEmpty()) co_return;
    const AnimItem& timing = AiInfo->attackAnim;
    // The first round waits for param1, later ones for param2. He may die or lose the ability to
    // act during a wait, so CanAct is asked again after each one.
    co_await Seconds(Util::ToFloat(isfirst ? timing.param1 : timing.param2));
    if (!CanAct()) co_return;
    isfirst = false;
    const float length = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Faraday_attack", false, 0.1f);
    co_await Seconds(length * 0.5f);
    if (!CanAct()) co_return;
    // The flag picks the pair, 1 and 2 or 3 and 4, and flips only when a round has run to its end,
    // so completed rounds alternate.
    Summon(summonFlag ? 1 : 3);
    Summon(summonFlag ? 2 : 4);
    co_await Seconds(length * 0.5f);
    if (!CanAct()) co_return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Faraday_idle", false, 0.1f);
    summonFlag = !summonFlag;
}

void BOSS_Faraday::Summon(int id) {
    if (const Ref<AIBase> summon = Battlefield::Summon(id)) curSummons.Add(summon);
}

void BOSS_Faraday::OnAiDead(const Ref<AIBase>& ai, const Ref<IHitObject>&, const List<Ref<KillWayInfo>>&) {
    // Walks backward because RemoveAt shifts the entries behind the removed one.
    for (int i = curSummons.Count() - 1; i >= 0; --i) {
        const Ref<AIBase> summon = curSummons[i].Lock();
        // Living summons other than the dead one stay. Entries whose summon no longer exists are
        // dropped along with it, or they would hold up the next round.
        if (summon && summon != ai) continue;
        if (summon) summon->DestroyDelay(kSummonDestroyed);
        curSummons.RemoveAt(i);
    }
    if (!curSummons.IsEmpty() || ai == this || isDead) return;
    StartAttacking();
}

void BOSS_Faraday::AnnounceHurt(Hit& hit) {
    AIBoss::AnnounceHurt(hit);
    // Exactly one hit point left is the cue for the shield, so the value has to be current by the
    // time the hurt is announced.
    if (hp == 1) Shield();
}

void BOSS_Faraday::Shield() {
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Faraday_attack", false, 0.1f);
    if (const Ref<FaradayShield> wall = shield.Lock()) wall->OpenShield();
}

float BOSS_Faraday::PlayDieAnim(HitMaterial part) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Faraday_die", false, 0.1f) : 0;
}

void BOSS_Faraday::OnBeforeDie() {
    AIBoss::OnBeforeDie();
    // Ends a round still waiting, so that a dead boss summons nobody.
    attack.Stop();
}

void BOSS_Faraday::Dispose() {
    AIBoss::Dispose();
    attack.Stop();
    Events::Event_AiDead.Unregister({this, &BOSS_Faraday::OnAiDead});
    Events::Event_Start_BT.Unregister({this, &BOSS_Faraday::OnStartFight});
}

void FaradayShield::OnCreate() {
    // It stands where the level put it; a restart and a new drop bring it back there.
    place = entity->Position();
    selfCollider = entity->Get<Collider>();
    hitCollider = selfCollider;
    meshRenderer = entity->GetInChildren<MeshRenderer>();
    Events::Event_GameRestart.Register({this, &FaradayShield::OnRestart});
    OnRestart();
}

void FaradayShield::OnDestroy() { Events::Event_GameRestart.Unregister({this, &FaradayShield::OnRestart}); }

void FaradayShield::Paint(const Color& color) {
    if (const Ref<MeshRenderer> renderer = meshRenderer.Lock())
        renderer->OwnMaterial()->SetColor(Material::kColor, color);
}

void FaradayShield::Show(bool shown) {
    if (const Ref<MeshRenderer> renderer = meshRenderer.Lock()) renderer->SetEnabled(shown);
    if (const Ref<Collider> collider = selfCollider.Lock()) collider->SetEnabled(shown);
}

void FaradayShield::OnRestart() {
    // A drop still under way would go on moving the shield after it has been put back.
    tweener.Kill();
    entity->SetPosition(place);
    Paint(blue);
    Show(true);
}

void FaradayShield::OnShieldStart() {
    hp = kFullShield;
    Paint(blue);
    entity->SetPosition(place);
    OnShieldValueChange(hp);
}

void FaradayShield::OpenShield() {
    hp = kFullShield;
    Show(true);
    // Starts 4.5 above its place and sinks back in 3 seconds: with a place at height 1 it moves
    // from 5.5 down to 1.
    entity->SetPosition(place + kUp * kShieldDrop);
    tweener.Kill();
    tweener = entity->TweenPosition(Axis::Y, place.y, kDropSeconds);
    OnShieldValueChange(hp);
    ResetShield();
}

void FaradayShield::ResetShield() {
    Paint(blue);
    Show(true);
}

void FaradayShield::OnShieldBroken() {
    Show(false);
    tweener.Kill();
}

void FaradayShield::ChangeColor(float strength) {
    // Takes the hit points left after a hit: from 3, the first hit leaves 2 and turns it yellow,
    // the second leaves 1 and turns it red, and the third breaks it.
    if (strength == 1) Paint(red);
    if (strength == 2) Paint(yellow);
}

void FaradayShield::OnTriggerEnter(const Ref<Collider>& other) {
    // Whatever enters costs one point, whether or not it is an arrow; the arrow lookup below only
    // decides on the burst of glass and the arrow's return.
    hp -= 1;
    if (hp <= 0) {
        OnShieldBroken();
    } else {
        ChangeColor(hp);
    }
    if (const Ref<ArrowBase> arrow = Stage::ArrowOn(other)) {
        // The position is read before the arrow goes back to its store.
        CreateHitEffect(arrow->entity->Position());
        arrow->ReturnToStore();
    }
    OnShieldValueChange(hp);
    AudioController::Instance().PlayOneShot(AudioName::Battle_Glass, AudioType::Effect);
}

// Runs after the point is taken, so the tints lag one step behind ChangeColor: 2 left bursts blue,
// 1 yellow and 0 red. Other values keep the effect's own colour.
void FaradayShield::CreateHitEffect(Vec3 position) {
    const Ref<EffectPlay> play = Battlefield::PlayEffect(EffectName::Exp_glass, position);
    if (!play || !play->effect) return;
    // The colour the shield had before the hit.
    const Color* tint = hp == 0 ? &red : hp == 1 ? &yellow : hp == 2 ? &blue : nullptr;
    if (!tint) return;
    for (const Ref<Renderer>& renderer : play->effect->entity->GetAllInChildren<Renderer>()) {
        renderer->OwnMaterial()->SetColor(Material::kTintColor, *tint);
    }
}

}  // namespace game
