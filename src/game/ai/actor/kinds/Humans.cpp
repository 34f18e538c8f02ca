/*
 * Registers the plain human kinds and gives some of them reactions of their own to what they see,
 * to hits and to death. The kinds that notice others search the battlefield for a living actor in
 * view, and the event name they send afterwards depends on whom they found. A guard keeps the kind
 * he saw between those two steps, so the search has to run before the sending. The longer
 * reactions are routines that pause a man's behaviour tree and hand control back to it when he can
 * still act.
 */
#include "game/ai/actor/kinds/Humans.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"

namespace game {
namespace {

// The watched kinds are filtered first, so the sight test runs on them alone. The answer is the
// first match in the list's order, whatever the distances, and callers test it for null.
Ref<AIBase> FirstInView(const AIBase& watcher, const List<AISubType>& kinds) {
    const List<Ref<AIBase>> candidates =
        Battlefield::Actors([&](const Ref<AIBase>& actor) { return kinds.Contains(actor->AiInfo->subType); });
    return candidates.Find([&](const Ref<AIBase>& actor) { return !actor->isDead && watcher.IsTargetInView(actor); });
}

}  // namespace

REGISTER_AI(NoneAI);
REGISTER_AI(Guest);
REGISTER_AI(Suspiciouser);
REGISTER_AI(Commander);
REGISTER_AI(NormalAttacker);
REGISTER_AI(Killer);
REGISTER_AI(Mercenary);
REGISTER_AI(Waiter);
REGISTER_AI(Security);
REGISTER_AI(PropSender);
REGISTER_AI(PropReciver);
REGISTER_AI(KillerChina);
REGISTER_AI(HostageTaker);
REGISTER_AI(Claus);

Ref<AIBase> Waiter::IsSeeSpecialAI() { return FirstInView(*this, {AISubType::Guest}); }

std::string Waiter::GetSenderEventName(const Ref<AIBase>& target) const {
    return target.Is<Guest>() ? "Base.Special.Bow01" : "";
}

Ref<AIBase> Security::IsSeeSpecialAI() {
    const Ref<AIBase> seen = FirstInView(*this, {AISubType::Suspiciouser, AISubType::Commander});
    // Kept when nobody is seen, so losing sight of a commander does not change the event name or
    // the branch taken for him.
    if (seen) curSeeType = seen->AiInfo->subType;
    return seen;
}

std::string Security::GetSenderEventName(const Ref<AIBase>&) const {
    if (curSeeType == AISubType::Suspiciouser) return ToString(AIEventName::AIEventFulminate);
    return curSeeType == AISubType::Commander ? ToString(AIEventName::AIEventSalute) : "";
}

Routine Security::DoSendInteractCor(Ref<AIBase> target) {
    return curSeeType == AISubType::Commander ? HumanAttacker::DoSendInteractCor(target) : Reprimand(target);
}

Routine Security::Reprimand(Ref<AIBase> target) {
    constexpr float kAtPost = 0.2f;
    // Taken before the first wait, because this is the place he walks back to.
    const Vec3 post = view()->Position();
    co_await StopAndFace(target);
    // He may be killed or disabled during a wait, so his state is asked again before his
    // controllers are used.
    if (!CanAct()) co_return;

    Events::Event_AI_Interaction.Dispatch(this, target, AIEventName::AIEventFulminate);
    co_await Seconds(AiCtrl->AnimCtrl->OnInteract(GetSenderEventName(target)));
    if (!CanAct()) co_return;

    AiCtrl->MoveCtrl->MoveTo(post, kAtPost);
    while (CanAct() && Distance(view()->Position(), post) > kAtPost) co_await NextFrame();
    // His greetings stay paused: after a reprimand he addresses nobody again.
    if (CanAct()) AiCtrl->BehavCtrl->ContinueBehavior();
}

void PropSender::SendBox() {
    // With the box handed over his left hand is empty, and a second call does nothing.
    if (!reciver || !reciver->aiView || !aiView || aiView->LeftHandPoint->Children().IsEmpty()) return;
    const Ref<Entity> box = aiView->LeftHandPoint->Children().First();
    Util::SetParentZero(box, reciver->aiView->LeftHandPoint);
}

void KillerChina::GuardAgainst(Hit& hit) {
    // A blow without a place, such as a blast's, passes him by. A shot that is only priced has not landed yet.
    if (!hit.priced && !hit.hitInfo && hit.hitInfo.point == Vec3(0)) return hit.Stop();
    if (!IsDefending()) return HumanAttacker::GuardAgainst(hit);
    // The point is copied into the callback, which therefore does not depend on the hit still
    // existing when it runs.
    hit.Then({this, [this, point = hit.hitInfo.point] {
                  // In his own space a positive x is his right: a hit at x = 0.3 plays
                  // "Boss3_YouSB", one at x = -0.3 or exactly 0 plays "Boss3_ZhuoSB".
                  if (aiView) StartRoutine(Dodge(view()->InverseTransformPoint(point).x > 0));
                  Events::Event_ArrowBeBlocked.Dispatch("killway11");
              }});
    hit.isBlocked = true;
    hit.Stop();
}

Routine KillerChina::Dodge(bool isHitOnTheRight) {
    AiCtrl->BehavCtrl->PauseBehavior();
    AiCtrl->MoveCtrl->PauseMove();
    co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, isHitOnTheRight ? "Boss3_YouSB" : "Boss3_ZhuoSB"));
    // If he can no longer act when the clip ends, tree and movement stay paused.
    if (!CanAct()) co_return;
    AiCtrl->BehavCtrl->ContinueBehavior();
    AiCtrl->MoveCtrl->ResumeMove();
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, AiInfo->patrolAnim.Anim());
}

void HostageTaker::OnLoadGameObject(const Ref<AITransform>& model) {
    HumanAttacker::OnLoadGameObject(model);
    // The UID is parsed here and used at his death to find the hostage.
    other = Util::ToInt(AiInfo->defaultBTParams);
}

void HostageTaker::OnLoadWeaponComplete(const Ref<AIWeapon>& model) {
    HumanAttacker::OnLoadWeaponComplete(model);
    if (EnemyWeapon) Util::SetParentZero(EnemyWeapon->entity, aiView->RightHandPoint);
}

void HostageTaker::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    const Ref<AIBase> hostage = Battlefield::ActorWithUID(other);
    // A hostage who is missing or can no longer act is left alone.
    if (hostage && hostage->CanAct()) hostage->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Flee);
}

float Claus::PlayDieAnim(HitMaterial) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Claus_die") : 0;
}

}  // namespace game
