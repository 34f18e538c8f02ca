/*
 * Runs the fight as a chain of phases: gun burst, retreat, drum throw, second retreat and truck
 * ride. Each phase is a routine that may be replaced while it waits, so it checks IsCurrent before
 * it goes on. Hits skip the common damage: the boss stops them and decides by the name of the
 * current phase what they do. The truck is an actor with its own timed attack, and the hit that
 * stops it is handed on to the boss, which ends the fight. A burst, a throw or a truck charge that
 * runs its full time kills the player.
 */
#include "game/ai/bosses/Chapter13_boss01.h"

#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/level/props/Explosives.h"
#include "game/player/Role.h"

namespace game {
namespace {

constexpr float kBurstDelay = 2;
constexpr int kShots = 100;
constexpr float kAimHeight = 1.8f;
constexpr float kAimUpScatter = 0.1f;
constexpr float kAimSideScatter = 0.2f;
constexpr float kTracerSpeed = 50;
/// The hit points at which a hit starts his burst over in place of sending him off.
constexpr float kBurstAgainAt = 5;

constexpr float kOffSetsIn = 0.6f;
constexpr float kOffSeconds = 3;
constexpr float kWalkInLength = 5;
constexpr float kWalkInSeconds = 1.5f;
constexpr float kBeforeThrow = 2;
constexpr float kDrumSideOffset = 0.8f;
constexpr float kDrumUpScatter = 0.1f;
constexpr float kDrumBeyondPlayer = 2.5f;
constexpr float kDrumArc = 2;
constexpr float kDrumLeavesHand = 0.57f;

constexpr float kTruckStarts = 1.34f;
constexpr float kTruckCharges = 5;
constexpr float kTruckStrikes = 0.67f;
constexpr float kTruckLoss = 100;

// Points that coincide give a zero vector instead of a division by almost nothing. Shoot tests for
// that value before it builds a rotation.
Vec3 Toward(Vec3 from, Vec3 to) { return Length(to - from) > 0.00001f ? Normalized(to - from) : Vec3(0); }

}  // namespace

REGISTER_AI(Chapter13_boss01);
REGISTER_AI(C13_Boss_Pickup);

// The shots do no harm themselves; the player dies when all of them are fired. A hit that changes
// the phase makes the IsCurrent check fail and so prevents it.
Routine GatlinState::Script() {
    co_await Seconds(kBurstDelay);
    if (!IsCurrent()) co_return;
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Chapter13_boss01_jiatelin_sheji");
    boss->ShowMark(Chapter13_boss01::kGunFiring, true);
    // The burst is spread over killTime: 5 seconds would give 0.05 between shots.
    const float interval = boss->AiInfo->killTime / kShots;
    for (int shot = 0; shot < kShots; ++shot) {
        Shoot();
        co_await Seconds(interval);
        if (!IsCurrent()) co_return;
    }
    Stage::HurtPlayer(Battlefield::kKillingBlow);
}

// The upper bound of the range is exclusive, so 1 is added to include the last muzzle. Without a
// muzzle or a player the tracer is left out, but the shot is still heard.
void GatlinState::Shoot() {
    const Ref<Entity> muzzle =
        boss->Mark(Random::Range(Chapter13_boss01::kFirstMuzzle, Chapter13_boss01::kLastMuzzle + 1));
    const Ref<Entity> player = Stage::PlayerView();
    if (muzzle && player) {
        // The aim point lies 1.7 to 1.9 above the player's position and up to 0.2 to either side.
        const Vec3 aim = player->Position() +
                         (kAimHeight + Random::Range(-kAimUpScatter, kAimUpScatter)) * player->Up() +
                         Random::Range(-kAimSideScatter, kAimSideScatter) * player->Right();
        const Vec3 way = Toward(muzzle->Position(), aim);
        const Vec3 euler = way == Vec3(0) ? Vec3(0) : ToEuler(LookRotation(way));
        Battlefield::PlayTracer(EffectName::AiShot, muzzle->Position(), euler, kTracerSpeed);
    }
    Chapter13_boss01::Sound(AudioName::Gatling_fire);
}

// The mark is cleared here and not in Script, because a hit can end the phase in the middle of the
// burst. The boss is held weakly and may already be gone.
void GatlinState::StateEnd() {
    GatlingPhase::StateEnd();
    if (boss) boss->ShowMark(Chapter13_boss01::kGunFiring, false);
}

// The first wait leaves the hit clip that OnHit started 0.6 s before the walk-off replaces it.
Routine GatlinEvacuateState::Script() {
    co_await Seconds(kOffSetsIn);
    if (!IsCurrent()) co_return;
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Chapter13_boss01_jiatelin_cheli");
    co_await Seconds(kOffSeconds);
    if (!IsCurrent()) co_return;
    // This replaces the phase whose routine is running, so it has to be the last step.
    boss->SetState(New<ThrowState>(boss.Lock()));
}

// The gun is put away at the end of the phase, so it is gone before the drum is carried in.
void GatlinEvacuateState::StateEnd() {
    GatlingPhase::StateEnd();
    if (!boss || !boss->aiView) return;
    if (const Ref<Entity> gun = boss->aiView->WeaponPoint.Lock()) gun->SetActive(false);
}

void ThrowState::StateBegin() {
    GatlingPhase::StateBegin();
    Events::Event_PropsBroken.Register({this, &ThrowState::OnPropBroken});
}

// He is set 5 units aside and walks back to where he stood: from x = 2 he is put at 7, and the
// walk ends at 7 - 5 = 2. The walk takes 1.5 s and the throw starts at 2 s, which leaves half a
// second for the idle clip.
Routine ThrowState::Script() {
    boss->ShowMark(Chapter13_boss01::kDrum, true);
    const Ref<Entity> view = boss->view();
    view->SetPosition(view->Position() + kRight * kWalkInLength);
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Chapter13_boss01_youtong_zoulu");
    // The callback keeps a weak handle, so the tween does not hold the boss alive, and it tests
    // him again before playing a clip.
    const Weak<Chapter13_boss01> walker = boss;
    tween1 =
        view->TweenLocalPosition(Axis::X, view->Position().x - kWalkInLength, kWalkInSeconds)
            .SetEase(Ease::Linear)
            .OnComplete({view, [walker] {
                             if (!walker || !walker->CanAct()) return;
                             walker->ShowMark(Chapter13_boss01::kWalkedIn, true);
                             walker->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Chapter13_boss01_youtong_daiji");
                         }});
    co_await Seconds(kBeforeThrow);
    if (!IsCurrent()) co_return;
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Chapter13_boss01_youtong_touzhi");
    Throw();
}

// The drum does not test for a collision: its arrival kills the player. The way to survive is to
// end the phase first, since StateEnd kills the flight.
void ThrowState::Throw() {
    const Ref<Entity> drum = boss->Mark(Chapter13_boss01::kDrum);
    const Ref<Entity> player = Stage::PlayerView();
    // Stored before the early return, so that StateEnd can find the drum in either case.
    boss->YouTong = drum;
    if (!drum || !player) return;
    const Vec3 from = drum->Position();
    const Vec3 at = player->Position();
    // The landing point is 0.8 to the player's left, up to 0.1 higher or lower, and 2.5 beyond him
    // along the line of the throw.
    const Vec3 landing = at - kDrumSideOffset * player->Right() +
                         Random::Range(-kDrumUpScatter, kDrumUpScatter) * player->Up() +
                         kDrumBeyondPlayer * Toward(from, at);
    // A param1 of 3 gives a flight of 2 seconds; 1 or less gives 0, never a negative time.
    const float flight = Max(Util::ToFloat(boss->AiInfo->attackAnim.param1) - 1, 0.0f);
    tween.Kill();
    const Weak<Chapter13_boss01> thrower = boss;
    // The path goes through the midpoint raised by 2 and ends 2 above the landing point. The drum
    // stays attached to him through the delay and leaves its parent as the flight starts, so that
    // it moves with him until then.
    tween =
        drum->TweenAlong({(from + landing) / 2.0f + kUp * kDrumArc, landing + kUp * kDrumArc}, flight, {.smooth = true})
            .SetDelay(kDrumLeavesHand)
            .SetEase(Ease::Linear)
            .OnPlay({drum, [drum] { drum->SetParent(nullptr); }})
            .OnComplete({drum, [drum, thrower] {
                             drum->SetActive(false);
                             if (thrower) Battlefield::KillPlayer(thrower.Lock());
                         }});
    Battlefield::AddDropProp(drum);
}

// The event does not name the prop, so any prop that breaks during this phase sends him off.
void ThrowState::OnPropBroken() {
    if (IsCurrent()) boss->SetState(New<ThrowEvacuateState>(boss.Lock()));
}

// Killing the flight also drops its completion callback, which would otherwise kill the player
// after the drum was answered. The unregistering pairs with StateBegin; without it a finished
// phase would go on hearing props break.
void ThrowState::StateEnd() {
    GatlingPhase::StateEnd();
    tween.Kill();
    tween1.Kill();
    Events::Event_PropsBroken.Unregister({this, &ThrowState::OnPropBroken});
    if (boss) boss->ShowMark(Chapter13_boss01::kDrum, false);
    if (const Ref<Entity> drum = boss ? boss->YouTong.Lock() : nullptr) drum->SetActive(false);
}

Routine ThrowEvacuateState::Script() {
    co_await Seconds(kOffSetsIn);
    if (!IsCurrent()) co_return;
    co_await Seconds(boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Chapter13_boss01_kongshou_cheli") +
                     kOffSeconds);
    if (!IsCurrent()) co_return;
    // The summons come before DriveState, which looks for its truck among them.
    boss->Summon();
    for (const Weak<AIBase>& summon : boss->curSummons) {
        // A truck looks for its boss when it is constructed. One that found none gets him here, or
        // it could not pass on the hit that ends the fight.
        if (const Ref<C13_Boss_Pickup> truck = summon.Lock().As<C13_Boss_Pickup>(); truck && !truck->boss) {
            truck->boss = boss;
        }
    }
    boss->SetState(New<DriveState>(boss.Lock()));
}

Routine DriveState::Script() {
    // He takes the wheel of the truck that he called and rides with it, rather than go to the world's origin: our
    // layouts stand the player there and the truck well away from it, so at the origin he would stand on the player,
    // where no truck is. The truck is summoned just before this phase and its view loads after it, so he waits for
    // its seat; without a truck he stays where he stands.
    while (IsCurrent() && boss->aiView && boss->curSummons.Any([](const Weak<AIBase>& summon) { return summon; })) {
        if (const Ref<Entity> seat = Seat()) {
            // Parent first, then the zero offsets: they are local, so they put him exactly on the
            // seat once it is his parent.
            boss->view()->SetParent(seat);
            boss->view()->SetLocalPosition(Vec3(0));
            boss->view()->SetLocalEuler(Vec3(0));
            co_return;
        }
        co_await NextFrame();
    }
}

// Returns the first seat it finds. Summons that are gone, of another kind or still without a view
// are skipped, so null can also mean not yet.
Ref<Entity> DriveState::Seat() const {
    for (const Weak<AIBase>& summon : boss->curSummons) {
        const Ref<C13_Boss_Pickup> truck = summon.Lock().As<C13_Boss_Pickup>();
        const Ref<VehicleTransform> seats = truck ? truck->aiView.Lock().As<VehicleTransform>() : nullptr;
        if (const Ref<Entity> seat = seats ? seats->ZJS.Lock() : nullptr) return seat;
    }
    return nullptr;
}

void Chapter13_boss01::Construct() {
    AISummonerBase::Construct();
    hp = preHP = AiInfo->hp;
}

void Chapter13_boss01::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AISummonerBase::OnViewObjectLoaded(model);
    if (!model || !HasCtrls()) return;
    hp = preHP = AiInfo->hp;
    if (AiCtrl->FightingCtrl) AiCtrl->FightingCtrl->SetTarget(Battlefield::PlayerRole());
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "Chapter13_boss01_jiatelin_daiji");
    // The first phase waits for the controllers, because the scripts use AiCtrl without testing
    // it.
    SetState(New<GatlinState>(this));
}

// Clearing the state ends the current phase, so that its tweens, marks and event registration do
// not outlast him.
void Chapter13_boss01::Dispose() {
    AISummonerBase::Dispose();
    SetState(nullptr);
}

void Chapter13_boss01::Sound(AudioName name) { AudioController::Instance().PlayOneShot(name); }

// The hit is stopped so that the common damage does not apply, and OnHit runs as its follow-up
// with copies of what it needs.
void Chapter13_boss01::GuardAgainst(Hit& hit) {
    hit.Stop();
    if (beaten) return;
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] { OnHit(part, attacker); }});
}

// A hit costs one point whatever damage it carries. hp and preHP are written together wherever
// this class sets them.
void Chapter13_boss01::LoseOne(const Ref<IHitObject>& part, const Ref<IAttackObject>& attacker) {
    hp = preHP = hp - 1;
    Events::Event_BossHurt.Dispatch(part, this, attacker, hp);
}

// Hits in a phase not named here change nothing. The names are compared as text, so renaming a
// phase means changing it here too. phase is a reference to the state's name and must not be read
// after SetState has replaced that state.
void Chapter13_boss01::OnHit(Ref<IHitObject> part, Ref<IAttackObject> attacker) {
    if (beaten || !HasCtrls() || !GetAIState()) return;
    const std::string& phase = GetAIState()->StateName;
    if (phase == "GatlinState") {
        AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "Chapter13_boss01_jiatelin_shouji", true);
        LoseOne(part, attacker);
        // The point is taken before the test: from 6 the hit leaves 5 and the burst starts over,
        // and the next leaves 4 and drives him off.
        if (hp == kBurstAgainAt) return SetState(New<GatlinState>(this));
        SetState(New<GatlinEvacuateState>(this));
    } else if (phase == "ThrowState") {
        // An ordinary arrow costs him a point but leaves him throwing; the drum itself has to
        // strike him to send him off. The qualifier is needed because his member YouTong hides the
        // type of that name.
        if (attacker.Is<game::YouTong>()) {
            AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Hit, "Chapter13_boss01_youtong_shouji");
            SetState(New<ThrowEvacuateState>(this));
        }
        LoseOne(part, attacker);
    } else if (phase == "DriveState") {
        // The fight is over; a later hit on him or his truck changes nothing.
        beaten = true;
        hp = preHP = 0;
        Events::Event_BossHurt.Dispatch(part, this, attacker, hp);
        Events::Event_AiDead.Dispatch(this, part, {});
    }
}

void C13_Boss_Pickup::Construct() {
    AIBase::Construct();
    boss = Battlefield::ActorWithUID(0).As<Chapter13_boss01>();
}

void C13_Boss_Pickup::OnViewObjectLoaded(const Ref<AITransform>& model) {
    AIBase::OnViewObjectLoaded(model);
    if (model && HasCtrls()) attack = StartRoutine(Attack());
}

// The truck needs 1.34 s to start, 5 s to charge and 0.67 s to strike, about 7 s in all. The mark
// shows during the charge, but a hit stops the truck at any time before the blow.
Routine C13_Boss_Pickup::Attack() {
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Move, "Chapter13_pickup_start", true);
    co_await Seconds(kTruckStarts);
    if (!CanAct() || beaten) co_return;
    ShowMark(kAttackMark, true);
    co_await Seconds(kTruckCharges);
    if (!CanAct() || beaten) co_return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, "Chapter13_pickup_chenggong");
    ShowMark(kAttackMark, false);
    co_await Seconds(kTruckStrikes);
    if (!CanAct() || beaten) co_return;
    Stage::HurtPlayer(Battlefield::kKillingBlow);
}

void C13_Boss_Pickup::GuardAgainst(Hit& hit) {
    hit.Stop();
    if (beaten) return;
    hit.Then({this, [this, role = hit.attacker, part = hit.part, attacker = hit.attackObject, velocity = hit.velocity,
                     info = hit.hitInfo] { Stopped(role, part, attacker, velocity, info); }});
}

void C13_Boss_Pickup::Stopped(const Ref<IRole>& attackRole, const Ref<IHitObject>& part,
                              const Ref<IAttackObject>& attacker, Vec3 velocity, const RaycastHit& hitInfo) {
    // Tested again because two hits may both pass GuardAgainst before the first follow-up runs.
    if (beaten) return;
    beaten = true;
    attack.Stop();
    ShowMark(kAttackMark, false);
    if (HasCtrls()) AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Chapter13_pickup_shibai");
    const Ref<Chapter13_boss01> driver = boss.Lock();
    if (driver && driver->HasCtrls()) {
        driver->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Chapter13_boss01_shibai", true, 0);
    }
    ShowMark(kDefeated, true);
    hp -= kTruckLoss;
    Events::Event_AiDead.Dispatch(this, part, {});
    // The boss is hit last, after the truck's own death is announced. In DriveState this hit
    // reaches his OnHit and ends the fight.
    if (driver) driver->Hurt(attackRole, part, attacker, velocity, hitInfo);
}

// Stops the attack, whose last step would otherwise kill the player on behalf of a truck that is
// gone.
void C13_Boss_Pickup::Dispose() {
    AIBase::Dispose();
    attack.Stop();
}

}  // namespace game
