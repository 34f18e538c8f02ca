/*
 * Turns any hit on the monster into its death and, while splits remain, into two smaller copies.
 * GuardAgainst stops the hit and leaves Split to run as it lands; Split kills this one and calls
 * CreateNewSatan twice. splitNum drives the scale, the spacing and the burst's size, so a copy
 * must have it before its view loads.
 */
#include "game/ai/bosses/Satan.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/IBattle.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/hit/Hit.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"

namespace game {

namespace {

constexpr float kCopySpacing = 1.6f;
constexpr float kCopyWakes = 1;

}  // namespace

REGISTER_AI(Satan);

void Satan::Construct() {
    AnimalAttacker::Construct();
    OnLoadViewComplete += {this, &Satan::OnView};
}

void Satan::OnView() {
    if (!aiView) return;
    // splitNum 2, 1 and 0 give scales of 1, 1/2 and 1/4. It must not exceed kFullSize, or the
    // shift would be negative.
    view()->SetLocalScale(Vec3(1.0f / float(1 << (kFullSize - splitNum))));
    if (splitNum == kFullSize) return;
    // Copies come with their trees paused, and join the fight a moment later.
    disposable = New<Timer>(kCopyWakes);
    disposable->OnComplete += {this, [this] {
                                   disposable = nullptr;
                                   if (CanAct()) AiCtrl->BehavCtrl->StartBehavior();
                               }};
    disposable->Start();
}

void Satan::GuardAgainst(Hit& hit) {
    hit.Stop();
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                  // A second hit landing after the death must not split it again.
                  if (isDead) return;
                  Events::Event_AiBeHurt.Dispatch(part, this, attacker);
                  Split();
              }});
}

void Satan::Split() {
    // Its view goes with its death, so where the copies stand is read first.
    const Ref<Entity> body = view();
    const Spawn at{body ? body->Position() : AiInfo->createPoint, body ? body->Right() : Vec3(1, 0, 0),
                   body ? body->Euler() : AiInfo->createRotation};
    // Before the decrement, because the burst is sized by splitNum + 1: 3, 2, then 1.
    BeDead();
    --splitNum;
    if (splitNum < 0) return;
    CreateNewSatan(0, at);
    CreateNewSatan(1, at);
}

void Satan::BeDead(const Ref<IHitObject>& hitPartcal, const Ref<IAttackObject>& attacker, Vec3 velocity) {
    // Held and read before the common death, so the burst has its place whatever that does to the
    // view.
    const Ref<Entity> body = view();
    const Vec3 burst = body ? body->Position() : AiInfo->createPoint;
    AnimalAttacker::BeDead(nullptr, nullptr, {});
    Battlefield::PlayEffect(EffectName::Exp_Rouqiu, burst, {}, float(splitNum + 1));
    if (body) body->Destroy();
}

void Satan::CreateNewSatan(int index, const Spawn& at) {
    const Ref<layout::NodeInfo> node = Battlefield::Running().CurrentNode();
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!node || !actors) return;
    const int uid = AiInfo->UID;
    const Ref<AIItem> row = node->aiInfo->aiItems.Find([uid](const Ref<AIItem>& each) { return each->UID == uid; });
    if (!row) return;
    const Ref<AIInfo> info = New<AIInfo>()->ChangeData(row);
    // Pairs with the timer in OnView, which starts the tree.
    info->isPauseBT = true;
    info->createRotation = at.rotation;
    const float side = index == 0 ? -1.0f : 1.0f;
    // splitNum is already lowered: the first copies stand 1.6 to each side, theirs 0.8. Index 0
    // goes left, 1 right.
    info->createPoint = at.position + at.right * (kCopySpacing * std::pow(2.0f, float(splitNum - 1)) * side);
    const Ref<AIBase> copy = info->CreatAI(BattleController::Instance().aiTransform);
    // Must precede LoadView, whose completion runs OnView and reads splitNum.
    if (const Ref<Satan> half = copy.As<Satan>()) half->SetSplitNum(splitNum);
    copy->LoadView();
    // The copies share the first monster's UID.
    actors->AddAI(actors->curNodeID, uid, copy);
}

void Satan::Dispose() {
    AnimalAttacker::Dispose();
    // A copy killed before it wakes must not have its tree started.
    if (disposable) std::exchange(disposable, nullptr)->Dispose();
}

}  // namespace game
