/*
 * Runs the props that bosses and elites bring into the fight, and what an arrow does to each of
 * them. An arrow arrives in OnShot, where the item shows its effects, changes state or is removed,
 * and tells the rest of the battle through an event. The drone has stages: it is bound to a boss,
 * reaches its place, heals through a beam, then fades. The count of drones shot down, the list of
 * clones and the flag for striking the boss's weapon are static, and so outlive a single item.
 */
#include "game/ai/actor/weapons/BossSceneItems.h"

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/ai/bosses/GuiZhong.h"
#include "game/ai/bosses/WangYue.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_CLASS(GuiZhongUAVItem);
REGISTER_CLASS(WangYueCloneItem);
REGISTER_CLASS(XiuLuoThrowItem);
REGISTER_CLASS(GodToDieItem);
REGISTER_CLASS(JiaTeLinItem);

void GuiZhongUAVItem::SetAIBase(const Ref<AIBase>& value) {
    bindAI = value;
    ShowBeam(nullptr);
}

// Turns on the beam that equals the given one and turns off the others. Null turns off all three,
// which is how a newly bound drone starts.
void GuiZhongUAVItem::ShowBeam(const Ref<Entity>& shown) {
    for (const Weak<Entity>& beam : {effect1, effect2, effect3}) beam->SetActive(beam == shown);
}

void GuiZhongUAVItem::SetMoveEnd(bool value) {
    // Stored before the checks, so false stops the healing in Update even though the beams are
    // then left as they are.
    isMoveEnd = value;
    if (!value || isFalling || !bindAI || !bindAI->aiView) return;
    const Vec3 chest = bindAI->aiView->ChestPoint->Position();
    for (const Weak<Entity>& beam : {effect1, effect2, effect3}) {
        // The beam's forward points from the boss's chest outwards, and its z scale is the drone's
        // distance from the chest: 4 units away gives 4. This is worked out once per call and does
        // not follow a boss who moves later.
        beam->SetForward(beam->Position() - chest);
        beam->SetLocalScale({beam->LocalScale().x, beam->LocalScale().y, Distance(entity->Position(), chest)});
    }
    ShowBeam(effect1);
    // The appearing beam gives way to the lasting one after chuxianTime. Stopping the earlier
    // timer keeps a repeated call from swapping them too soon.
    timer.Stop();
    timer = Delay::Seconds(chuxianTime, {this, [this] { ShowBeam(effect2); }});
}

void GuiZhongUAVItem::Update() {
    constexpr float kHealInterval = 1;
    if (!isMoveEnd || !bindAI || bindAI->isDead) return;
    healClock += Time::Delta();
    if (healClock < kHealInterval) return;
    // Starts from zero again, dropping what ran over: with frames of 0.3 s, a heal comes every 1.2
    // s.
    healClock = 0;
    bindAI->AddHp(1);
}

void GuiZhongUAVItem::Explode() {
    PlayEffect(EffectName::Explosion002);
    RemoveGameobject();
}

void GuiZhongUAVItem::RemoveGameobject() {
    // The entity lives on for xiaoshiTime to show the fading beam. The flag makes OnShot ignore
    // further arrows in that time, so one drone is not counted twice, and stopping the timer keeps
    // the lasting beam from coming back.
    isFalling = true;
    Battlefield::RemoveDropProp(entity);
    ShowBeam(effect3);
    timer.Stop();
    entity->DestroyAfter(xiaoshiTime);
}

void GuiZhongUAVItem::OnShot(const Ref<ArrowBase>& arrow) {
    if (isFalling) return;
    Explode();
    AudioController::Instance().Play(AudioName::blast, AudioType::Effect);
    ShockBoss();
    arrow->Destroy();
}

void GuiZhongUAVItem::ShockBoss() {
    constexpr int kDronesToWeaken = 3;
    // The count is shared by all drones: the first and second give the lighter shock, and from the
    // third on the boss is weak.
    const bool weakens = ++GuiZhong::bombCount >= kDronesToWeaken;
    if (weakens) GuiZhong::isWeak = true;
    if (bindAI && bindAI->aiView) {
        const EffectName shock = weakens ? EffectName::ChiXuDianJi : EffectName::AiSangDuoHurt;
        Battlefield::PlayEffect(shock, bindAI->view()->Position());
    }
    Events::Event_GuiZhongUAVBomb.Dispatch();
    Events::Event_BreakAimingTip.Dispatch(bindAI, GrenadeName::RPG, 0);
    const Ref<HumanAttacker> boss = bindAI.As<HumanAttacker>();
    // The aim line is hidden only if the boss is a HumanAttacker holding this kind of weapon.
    if (boss && boss->EnemyWeapon.Is<AiWeaponGuiZhong>()) boss->EnemyWeapon->StopAim();
}

void WangYueCloneItem::Describe(Fields& fields) { FIELDS(animator, attackTrans); }

void WangYueCloneItem::DoMove(bool isLeft, float dis, float time) {
    // The values are copied, since this runs after DoMove has returned. With x at 5 and dis 2, a
    // left step goes to 7 and the step back to 5, after which the clone idles.
    const auto stepBack = [=, this] {
        Step(!isLeft, dis, time).OnComplete({this, [this] { animator->Play("WangYue_idle"); }});
    };
    StopMove();
    Step(isLeft, dis, time).OnComplete({this, stepBack});
}

Tween WangYueCloneItem::Step(bool isLeft, float dis, float time) {
    animator->Play(isLeft ? "WangYue_walkleft" : "WangYue_walkright");
    // Holds whichever leg is running, so StopMove can end either one.
    tweener = entity->TweenPosition(Axis::X, entity->Position().x + (isLeft ? dis : -dis), time).SetEase(Ease::Linear);
    return tweener;
}

void WangYueCloneItem::OnShot(const Ref<ArrowBase>& arrow) {
    arrow->Destroy();
    Explode();
    Events::Event_WangYueCloneItemBomb.Dispatch();
}

void WangYueCloneItem::Explode() {
    Battlefield::PlayEffect(EffectName::YanWu, entity->Position());
    AudioController::Instance().Play(AudioName::Smoke_Bomb, AudioType::Effect);
    RemoveGameobject();
}

void WangYueCloneItem::RemoveGameobject() {
    // Leaves the boss's list before it is destroyed, so the list keeps no clone that is on its way
    // out.
    WangYue::cloneItemlist.Remove(this);
    AISceneItem::RemoveGameobject();
}

void XiuLuoThrowItem::OnTriggerEnter(const Ref<Collider>& other) {
    // Read before the base call, because OnShot clears the flag through DoEffect while the sound
    // is still to come.
    if (!canBeAttacked) return;
    AISceneItem::OnTriggerEnter(other);
    AudioController::Instance().Play(AudioName::Hit_metal, AudioType::Effect);
}

void XiuLuoThrowItem::OnShot(const Ref<ArrowBase>& arrow) {
    arrow->entity->SetActive(false);
    DoEffect();
}

void XiuLuoThrowItem::DoEffect() {
    // Further arrows do nothing until the flag is set again.
    canBeAttacked = false;
    Battlefield::PlayEffect(EffectName::Hit_GeDang, entity->Position());
    Events::Event_XiuLuoWeaponStateChange.Dispatch(true);
}

// Only announces the hit; neither the arrow nor the item is removed here.
void GodToDieItem::OnShot(const Ref<ArrowBase>&) { Events::Event_AiJustDie.Dispatch(); }

void JiaTeLinItem::Describe(Fields& fields) { FIELDS(particleSystem); }

void JiaTeLinItem::OnCreate() { Events::Event_JiaTeLinStateChange.Register({this, &JiaTeLinItem::OnStateChange}); }

void JiaTeLinItem::OnStateChange(bool isFiring) { isFiring ? particleSystem->Play() : particleSystem->Stop(); }

}  // namespace game
