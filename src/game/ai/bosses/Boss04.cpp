/*
 * Runs a boss who gives ground at each hit until his last point. The view's config supplies three
 * stations, which go into a list, and each move takes one out of it. A hit that leaves him points
 * is stopped in the guard, which instead queues the loss of a point and a routine that plays two
 * clips, sets off smoke, moves him and restarts his tree. With one point left the guard lets the
 * hit through to the common hurt.
 */
#include "game/ai/bosses/Boss04.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"

namespace game {

REGISTER_AI(Boss04);
REGISTER_CLASS(Boss04MonoConfig);

namespace {

/// The view's markers, in the order of `Boss04MonoConfig::Markers`.
constexpr std::array<std::string_view, 6> kMarkerNames{"Left_Pos",      "Left_Attack", "Center_Pos",
                                                       "Center_Attack", "Right_Pos",   "Right_Attack"};

}  // namespace

// The pairs point into this component's own members, so writing through them changes the stations
// themselves. Their order must match `kMarkerNames`, since `OnCreate` joins the two lists by
// index.
std::array<std::pair<Weak<Entity>*, Vec3*>, 6> Boss04MonoConfig::Markers() {
    return {{{&pos1, &left.spawnPos},
             {&pos2, &left.attackPos},
             {&pos3, &center.spawnPos},
             {&pos4, &center.attackPos},
             {&pos5, &right.spawnPos},
             {&pos6, &right.attackPos}}};
}

void Boss04MonoConfig::OnCreate() {
    const auto markers = Markers();
    for (size_t i = 0; i < markers.size(); ++i) *markers[i].first = entity->FindDescendant(kMarkerNames[i]);
    for (const auto& [marker, place] : markers) {
        if (*marker) (*marker)->SetPosition(*place);
    }
}

void Boss04MonoConfig::SetPos() {
    for (const auto& [marker, place] : Markers()) {
        if (*marker) *place = (*marker)->Position();
    }
}

void Boss04::Construct() {
    HumanAttacker::Construct();
    hp = preHP = 3;
}

void Boss04::OnViewObjectLoaded(const Ref<AITransform>& model) {
    HumanAttacker::OnViewObjectLoaded(model);
    if (!model || !aiView) return;
    hp = preHP = 3;
    const Ref<Boss04MonoConfig> config = view()->Get<Boss04MonoConfig>();
    boss04MonoConfig = config;
    if (!config) return;
    // The center goes last on purpose of the limit below: a draw from the first 2 picks index 0 or
    // 1, so he opens on the left or the right, and the center stays for an escape.
    posArray = {config->left, config->right, config->center};
    SetRandomPositon(2);
}

void Boss04::SetRandomPositon(int limit) {
    if (limit < 1) limit = posArray.Count();
    // An empty list brings the limit down to 0, and he then stays where he is.
    limit = Min(limit, posArray.Count());
    if (limit < 1 || !aiView) return;
    // Taking the station out of the list keeps him from coming back to it. Three points use up
    // three stations: one at the start and one for each of two escapes.
    const Boss04MonoConfig::PosAndAttackPos station = posArray.TakeAt(Random::Range(0, limit));
    view()->SetPosition(station.spawnPos);
    if (!HasCtrls()) return;
    BTGlobalDataController& shared = AiCtrl->BehavCtrl->BTGlobalData;
    shared.TargetPosition = station.attackPos;
    shared.TargetPT = TargetPointType::Attack;
}

void Boss04::PriceByPart(Hit& hit) {
    hit.damage = 1;
    hit.settled = true;
}

void Boss04::GuardAgainst(Hit& hit) {
    if (hp <= 1) return;
    // Not the last: he is hurt, and escapes, but does not die.
    hit.Stop();
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                  // Tested again because the points may have changed since the guard ran: of two
                  // hits queued at 2 points, the first leaves 1 and the second then does nothing.
                  if (isDead || hp <= 1) return;
                  hp = preHP = hp - 1;
                  Events::Event_AiBeHurt.Dispatch(part, this, attacker);
                  Events::Event_BossHurt.Dispatch(part, this, attacker, hp);
                  smoke = StartRoutine(OnAfterHurt());
              }});
}

Routine Boss04::OnAfterHurt() {
    if (!CanAct()) co_return;
    AiCtrl->MoveCtrl->StopMove();
    AiCtrl->BehavCtrl->StopBehavior();
    AiCtrl->FightingCtrl->IsDefined = true;
    // `PlayAnim` gives the clip's length, which is the wait. He may die during it, hence the
    // `CanAct` test after each clip.
    co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Boss4_ShouJi", false, 0.1f));
    if (!CanAct()) co_return;
    co_await Seconds(AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Boss4_YWD", false, 0.1f));
    if (!CanAct()) co_return;
    // The sound and the smoke read his position, so they must come before the move to go off at
    // the station he leaves.
    Stage::PlaySound(AudioName::Smoke_Bomb, view()->Position());
    Battlefield::PlayEffect(EffectName::BOSS_Yanwudan, view()->Position(), view()->Euler());
    AiCtrl->FightingCtrl->IsDefined = false;
    SetRandomPositon(-1);
    // Restarted last, so that the tree begins with the new station's attack point.
    AiCtrl->BehavCtrl->StartBehavior();
}

void Boss04::Destroy() {
    HumanAttacker::Destroy();
    smoke.Stop();
    for (Ref<Timer>* timer : {&tiemr, &tiemr2}) {
        if (*timer) (*timer)->Dispose();
        *timer = nullptr;
    }
}

}  // namespace game
