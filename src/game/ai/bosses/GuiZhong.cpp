/*
 * Handles the boss's own share of the drone fight: the weak-state damage, the heal and the drone's
 * end. The weak flag and drone count are static, so Construct and Dispose both reset them, and no
 * instance inherits them from the one before. Hits that pass the base guard leave their part and
 * attack object in hitP and attObj, and AddHp reports a heal with that pair.
 */
#include "game/ai/bosses/GuiZhong.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/battle/hit/Hit.h"
#include "game/core/events/Events.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

REGISTER_AI(GuiZhong);

void GuiZhong::Construct() {
    RosterBoss::Construct();
    isWeak = false;
    bombCount = 0;
}

void GuiZhong::Dispose() {
    RosterBoss::Dispose();
    isWeak = false;
    bombCount = 0;
}

void GuiZhong::PriceByPart(Hit& hit) {
    RosterBoss::PriceByPart(hit);
    if (isWeak && !hit.settled) hit.damage *= kWeakFactor;
}

void GuiZhong::GuardAgainst(Hit& hit) {
    RosterBoss::GuardAgainst(hit);
    if (hit.stopped) return;
    // Part and attack object are captured by value, so the callback need not reach back into hit.
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                  Events::Event_GuiZhongHurt.Dispatch();
                  hitP = part;
                  attObj = attacker;
              }});
}

void GuiZhong::OnHurtEvents(Hit& hit) {
    const Ref<NormalArrow> arrow = hit.attackObject.As<NormalArrow>();
    if (const Ref<Entity> tail = arrow ? arrow->entity->FindDescendant("ArrowTail") : nullptr) tail->SetActive(false);
}

void GuiZhong::AddHp(int value) {
    if (hp >= AiInfo->hp) return;
    // With 95 of 100 left, a heal of 10 gives 100; preHP moves along, so no gap opens between the
    // two.
    hp = preHP = Min(hp + static_cast<float>(value), AiInfo->hp);
    ReportHurt(hitP, attObj);
    AudioController::Instance().Play(AudioName::heal, AudioType::Effect);
    if (aiView) Battlefield::PlayEffect(EffectName::ZhiLiao, view()->Position());
}

void GuiZhong::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    RosterBoss::BeDead(hitPartcal, attacker, velocity);
    const Ref<GuiZhongUAVItem> drone = uavItem.Lock();
    if (drone && !drone->IsRemoved()) drone->Explode();
}

}  // namespace game
