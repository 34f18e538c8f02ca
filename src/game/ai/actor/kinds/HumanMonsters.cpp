/*
 * Gives several human-like opponents their own answers to hits, skill calls and death. The
 * GuardAgainst() overrides that react to a hit let their base judge it first, then may queue a
 * reaction with Then() and stop it. The throwers share one course: UseSkill() plays the attack,
 * MakeStone() provides a stone that is used again, TakeStone() puts it hidden into the hand, and
 * StoneFly() sends it off on a tween. They listen for the LastArrow event from Construct() on, and
 * that event, death or disposal ends the listening and breaks off the flight.
 */
#include "game/ai/actor/kinds/HumanMonsters.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Assets.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/IBattle.h"
#include "game/core/events/Events.h"
#include "game/core/pools/EffectController.h"
#include "game/core/util/Entities.h"
#include "game/core/util/Parsing.h"
#include "game/fx/audio/AudioController.h"
#include "game/level/Stage.h"
#include "game/level/props/Explosives.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/progression/CultivateSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

void Sound(AudioName name) { AudioController::Instance().PlayOneShot(name, AudioType::Effect); }

/// How far the player's weapon falls short of what the mission asks, as a share of it; 0 or less when it does not.
float Shortfall() {
    const float required = Battlefield::Running().RequiredDamage();
    const Ref<WeaponSystem> weapons = CultivateSystem::Instance().weaponSystem;
    // No weapon or no requirement counts as no shortfall, which also keeps the division below away
    // from zero.
    if (!weapons || !weapons->currentWeapon || required <= 0) return 0;
    // A demand of 100 and a weapon of 80 give 0.2; a weapon of 120 gives -0.2.
    return (required - weapons->currentWeapon->GetDamage()) / required;
}

/// A point on the target's body at which a stone is aimed, and the direction it is thrown in, as the thrower sees it.
struct Aim {
    Vec3 at;
    Vec3 right;
    Vec3 up;
    /// From the thrower to the target, or zero when they stand in one place.
    Vec3 along;
};

Aim AimAt(const Ref<Entity>& thrower, const Ref<Entity>& target) {
    constexpr float kSamePlace = 0.00001f;
    // An offset of almost no length has no usable direction, so it becomes the zero vector instead
    // of being normalized.
    const Vec3 offset = target->Position() - thrower->Position();
    return {target->Position(), target->Right(), target->Up(),
            Length(offset) > kSamePlace ? Normalized(offset) : Vec3(0)};
}

constexpr float kStoneRise = 2.5f;
constexpr float kStoneLanding = 2;

List<Vec3> StonePath(Vec3 hand, Vec3 landing) {
    // The path holds a raised middle point and the end, not the start. A hand at height 1.5 and a
    // landing at height 0 give a middle at 0.75 + 2.5 = 3.25 and an end at 2.
    return {(hand + landing) / 2.0f + kUp * kStoneRise, landing + kUp * kStoneLanding};
}

PathOptions StoneCurve() { return {.smooth = true}; }

}  // namespace

REGISTER_AI(AnBao);
REGISTER_AI(Bomberman);
REGISTER_AI(Cultists);
REGISTER_AI(LangTouRen);
REGISTER_AI(Zombie);
REGISTER_AI(Chapter12_rock);
REGISTER_AI(Chapter12_rock_Delay);

// AnBao

void AnBao::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    // Only hits on the head get past the armour. One that the base has already stopped gets no
    // second reaction.
    if (hit.stopped || hit.material == HitMaterial::Head) return;
    // The callback takes copies of the part and the attacker, so it does not depend on the Hit
    // still existing when it runs.
    hit.Then({this, [this, part = hit.part, by = hit.attackObject] {
                  Sound(AudioName::Hit_metal);
                  Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
                  Events::Event_AiBeHurt.Dispatch(part, this, by);
                  Events::Event_AiHurt.Dispatch(part, this);
              }});
    hit.isBlocked = true;
    hit.Stop();
}

void AnBao::AnnounceHurt(Hit& hit) {
    HumanAttacker::AnnounceHurt(hit);
    // A hit that leaves hit points rings on metal; the one that uses them up breaks the armour
    // instead.
    if (hp > 0) return Sound(AudioName::Hit_metal);
    BreakArmour(hit.attackObject);
}

void AnBao::BreakArmour(const Ref<IAttackObject>& attacker) {
    ShowMark(0, false);
    ShowMark(1, true);
    // The arrow is handed back only if the attacker is one; other attackers just get the sound and
    // the change of marks.
    if (const Ref<ArrowBase> arrow = attacker.As<ArrowBase>()) Stage::ReturnArrow(arrow);
    Sound(AudioName::biandianxiangbaozha);
}

float AnBao::GetPartDamage(HitMaterial part) const {
    constexpr float kHeadTolerance = 0.1f;
    const float shortfall = Shortfall();
    // With a demand of 100, a weapon of 95 falls short by 0.05: the head still counts 1.0, but the
    // body drops to 0.35. A weapon of 85 falls short by 0.15, and the head drops to 0.65 as well.
    // Without a shortfall the body counts 0.65.
    if (part == HitMaterial::Head) return shortfall > kHeadTolerance ? 0.65f : 1.0f;
    return shortfall > 0 ? 0.35f : 0.65f;
}

void AnBao::PlayHurtBloodEffect(Vec3 point, Vec3 euler) {
    constexpr float kGlowSize = 1.5f;
    Battlefield::PlayEffect(EffectName::Hit_Glow, point, euler, kGlowSize);
}

// Bomberman

void Bomberman::UseSkill() {
    if (!aiView || !aiView->RightHandPoint) return;
    // The loop walks a copy of the children, since a bomb going off may change what the hand
    // holds.
    for (const Ref<Entity>& held : aiView->RightHandPoint->Children().Snapshot()) {
        // The first bomb found is treated as struck, with no attacker, and the search ends there.
        // A hand without a bomb does nothing.
        if (const Ref<NPCBomb> bomb = held->GetInChildren<NPCBomb>()) return bomb->OnHit(nullptr, {});
    }
}

// Cultists

void Cultists::GuardAgainst(Hit& hit) {
    HumanAttacker::GuardAgainst(hit);
    // Only a head hit before the change is caught here. Once beHeadShot is set, head hits take the
    // base's course.
    if (hit.stopped || hit.material != HitMaterial::Head || beHeadShot) return;
    hit.Then({this, &Cultists::Shapeshift});
    hit.Stop();
}

void Cultists::Shapeshift() {
    // From here on GetHurtAnim() answers with the clip of the changed form, whatever part is
    // struck.
    beHeadShot = true;
    ChangeStation(AIState::Warning);
    if (HasCtrls()) AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Cultists_Shapeshifting);
}

std::optional<std::string> Cultists::GetHurtAnim(HitMaterial part) {
    if (beHeadShot) return "Cultists_hit";
    return HumanAttacker::GetHurtAnim(part);
}

float Cultists::PlayDieAnim(HitMaterial part) {
    // BeHeadShot is not the beHeadShot that Shapeshift() sets: the two names differ in the case of
    // their first letter.
    if (BeHeadShot) return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Cultists_down") : 0;
    if (aiView && aiView->RightHandPoint) {
        // What the right hand holds is hidden, so that it is not seen during the base's death
        // clip.
        for (const Ref<Entity>& held : aiView->RightHandPoint->Children()) held->SetActive(false);
    }
    return HumanAttacker::PlayDieAnim(part);
}

// LangTouRen

float LangTouRen::PlayDieAnim(HitMaterial part) {
    if (!HasCtrls()) return 0;
    return AiCtrl->AnimCtrl->PlayAnim(
        AIAnimType::Die, part == HitMaterial::Head ? "Langtouren_head_die" : "Langtouren_body_die", true, 0);
}

// StoneThrower

bool StoneThrower::MakeStone(const char* model) {
    // One stone serves throw after throw. It is held weakly, so a new one is made if the old one
    // has been destroyed.
    if (stone) return true;
    const Ref<Entity> prefab = ResMgr::Instance().PreloadPrefabImmediately<Entity>(model);
    if (!prefab) return false;
    stone = Instantiate(prefab);
    Battlefield::AddDropProp(stone);
    return true;
}

Ref<IBiology> StoneThrower::TakeStone(float showAfter) {
    const Ref<IBiology> target = Target();
    // Everything is checked before anything is changed, so a null result means that the stone was
    // left as it was.
    if (!aiView || !aiView->RightHandPoint || !stone || !target || !target->view()) return nullptr;
    // The stone is hidden before it moves, so that it is not seen jumping from its last landing
    // place to the hand.
    stone->SetActive(false);
    Util::SetParentZero(stone, aiView->RightHandPoint);
    // The timer of an earlier throw would otherwise show the stone too soon in this one.
    observable.Stop();
    observable = Delay::Seconds(showAfter, {this, [this] {
                                                if (stone) stone->SetActive(true);
                                            }});
    return target;
}

// Zombie

void Zombie::Construct() {
    HumanAttacker::Construct();
    Events::LastArrow.Register({this, &Zombie::OnLastArrow});
}

void Zombie::OnLastArrow() {
    Events::LastArrow.Unregister({this, &Zombie::OnLastArrow});
    PutAwayStone();
}

void Zombie::PutAwayStone() {
    if (stone) stone->SetActive(false);
    tween.Kill();
}

void Zombie::UseSkill() {
    if (!HasCtrls()) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, AiInfo->attackAnim.Anim(), true);
    ThrowStone();
}

void Zombie::ThrowStone() {
    // When the prefab cannot be had, the attack clip still plays but nothing is thrown.
    if (MakeStone("AI/C11_Zombie_stone")) StoneFly();
}

void Zombie::StoneFly() {
    constexpr float kShowAfter = 0.4f;
    constexpr float kLeaveHandAfter = 0.7f;
    constexpr float kSideScatter = 0.3f;
    constexpr float kUpScatter = 0.1f;
    const Ref<IBiology> target = TakeStone(kShowAfter);
    if (!target) return;
    Log::Info("扔石头 {}", stone->Name());
    const Aim aim = AimAt(view(), target->view());
    // The aim lies one unit beyond the target, as along has a length of 1: a target 10 units ahead
    // gives a landing point 11 ahead, before a scatter of up to 0.3 sideways and 0.1 up or down.
    const Vec3 landing = aim.at + aim.along + aim.right * Random::Range(-kSideScatter, kSideScatter) +
                         aim.up * Random::Range(-kUpScatter, kUpScatter);
    // A parameter of 2.5 gives a flight of 1.5 seconds. One below 1 would give a negative time,
    // which Max() below turns into 0.
    const float flight = Util::ToFloat(AiInfo->attackAnim.param1) - 1;
    // An earlier flight moves the same stone, so it must end before the new one is set up.
    tween.Kill();
    tween = stone->TweenAlong(StonePath(aiView->RightHandPoint->Position(), landing), Max(flight, 0), StoneCurve())
                .SetDelay(kLeaveHandAfter)
                .SetEase(Ease::Linear)
                .OnPlay({this,
                         [this] {
                             // The stone is let go of only as it flies; until then it has to move
                             // with the hand.
                             if (stone) stone->SetParent(nullptr);
                             Sound(AudioName::Stone_Flying);
                         }})
                .OnComplete({this, [this] {
                                 if (stone) stone->SetActive(false);
                             }});
}

bool Zombie::PreChangeHp(HitMaterial part, const Ref<ArrowBase>& arrow) {
    const bool kills = HumanAttacker::PreChangeHp(part, arrow);
    // A true answer from the base breaks off the throw; the answer itself is passed on unchanged.
    if (kills) PutAwayStone();
    return kills;
}

float Zombie::PlayDieAnim(HitMaterial) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "ZombieLleader_Die", true, 0) : 0;
}

void Zombie::OnBeforeDie() {
    HumanAttacker::OnBeforeDie();
    // The pending timer would show the stone again after it has been put away below.
    observable.Stop();
    Events::LastArrow.Unregister({this, &Zombie::OnLastArrow});
    PutAwayStone();
}

void Zombie::Dispose() {
    HumanAttacker::Dispose();
    // The same clearing up as at death, for an actor that is disposed of without having died.
    observable.Stop();
    Events::LastArrow.Unregister({this, &Zombie::OnLastArrow});
    PutAwayStone();
}

// Chapter12_rock

void Chapter12_rock::Construct() {
    HumanAttacker::Construct();
    Events::LastArrow.Register({this, &Chapter12_rock::OnLastArrow});
    OnLoadViewComplete += {this, [this] { OnViewLoaded(); }};
}

void Chapter12_rock::ShowPieces(int first, int last, bool show) const {
    // Both ends are included: 1 to 4 changes four marks, and 0 to 0 changes one.
    for (int i = first; i <= last; ++i) ShowMark(i, show);
}

void Chapter12_rock::OnViewLoaded() {
    // If a view is loaded again, the earlier routine must not run on beside the new one.
    startScript.Stop();
    startScript = StartRoutine(Rise());
}

Routine Chapter12_rock::Rise() {
    constexpr float kRiseSeconds = 3.5f;
    constexpr int kLastPiece = 4;
    ShowPieces(0, kLastPiece, true);
    co_await Seconds(kRiseSeconds);
    // The actor may have lost the ability to act during the 3.5 seconds, so this is asked only
    // now.
    if (CanAct()) AiCtrl->BehavCtrl->ContinueBehavior();
}

void Chapter12_rock::UseSkill() {
    if (!HasCtrls()) return;
    AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Attack, AiInfo->attackAnim.Anim(), true);
    if (Target().Is<AIBase>()) AiCtrl->FightingCtrl->OnTargetChanged();
    if (MakeStone("AI/xiaoshitou")) StoneFly();
}

void Chapter12_rock::StoneFly() {
    constexpr float kShowAfter = 0.43f;
    constexpr float kLeaveHandAfter = 1.3f;
    constexpr float kPastThePlayer = 2.5f;
    constexpr float kSideScatter = 0.3f;
    constexpr float kUpScatter = 0.1f;
    const Ref<IBiology> target = TakeStone(kShowAfter);
    if (!target) return;
    // Land() needs the target this stone was thrown at, which may no longer be the current one
    // when the flight ends.
    throwTarget = target;
    const Aim aim = AimAt(view(), target->view());
    // At another AI the stone comes down on the target itself. For any other target it flies on:
    // one 10 units ahead gives a landing point 12.5 ahead, before the scatter.
    const Vec3 beyond = target.Is<AIBase>() ? Vec3(0) : aim.along * kPastThePlayer;
    const Vec3 landing = aim.at + aim.right * Random::Range(-kSideScatter, kSideScatter) +
                         aim.up * Random::Range(-kUpScatter, kUpScatter) + beyond;
    // A parameter of 3 gives a flight of 1.6 seconds. With the 1.3 seconds in the hand, Land()
    // follows 2.9 seconds after the throw began.
    const float flight = Util::ToFloat(AiInfo->attackAnim.param1) - 1.4f;
    // The path is worked out now, from where the hand is before the wait, and not from where it
    // lets go.
    const List<Vec3> path = StonePath(aiView->RightHandPoint->Position(), landing);
    sq.Kill();
    // The steps run one after another: wait, let go, fly, land. Killing the sequence drops
    // whichever are still to come, the blow in Land() included.
    sq = TweenSequence(stone.Lock())
             .AppendInterval(kLeaveHandAfter)
             .AppendCallback({this,
                              [this] {
                                  if (stone) stone->SetParent(nullptr);
                                  Sound(AudioName::Stone_Flying);
                              }})
             .Append(stone->TweenAlong(path, Max(flight, 0), StoneCurve()).SetEase(Ease::Linear))
             .AppendCallback({this, &Chapter12_rock::Land});
}

void Chapter12_rock::Land() {
    if (!stone) return;
    stone->SetActive(false);
    Battlefield::PlayEffect(EffectName::BottleBroken, stone->Position(), stone->Euler());
    const Ref<AIBase> victim = throwTarget.Lock().As<AIBase>();
    // The target may have died or gone during the flight. One that is not an AIBase gets the
    // breaking effect but no damage from here.
    if (!victim || victim->isDead) return;
    constexpr float kStoneDamage = 100;
    // The thrower is noted before the blow, so that it is already known if Hurt() leads to a
    // death.
    victim->killerAI = this;
    const Ref<IHitObject> head = victim->aiView ? victim->aiView->humanHead.Lock() : nullptr;
    victim->Hurt(kStoneDamage, head, nullptr, Vec3(0, 0, 10));
}

void Chapter12_rock::OnLastArrow() {
    Events::LastArrow.Unregister({this, &Chapter12_rock::OnLastArrow});
    if (stone) stone->SetActive(false);
    sq.Kill();
}

void Chapter12_rock::OnBeforeDie() {
    constexpr float kSinkDepth = -1;
    constexpr float kSinkSeconds = 3;
    constexpr float kSinkDelay = 1;
    HumanAttacker::OnBeforeDie();
    observable.Stop();
    Events::LastArrow.Unregister({this, &Chapter12_rock::OnLastArrow});
    if (stone) stone->SetActive(false);
    sq.Kill();
    t.Kill();
    // The body starts to sink after 1 second and reaches the local height of -1 after 4. The tween
    // is kept in t so that Dispose() can end it.
    if (aiView) t = view()->TweenLocalPosition(Axis::Y, kSinkDepth, kSinkSeconds).SetDelay(kSinkDelay);
}

float Chapter12_rock::PlayDieAnim(HitMaterial) {
    constexpr int kLastPiece = 4;
    // Mark 0 is left as it is; only 1 to 4 are hidden.
    ShowPieces(1, kLastPiece, false);
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "rock_die", true, 0) : 0;
}

void Chapter12_rock::Dispose() {
    HumanAttacker::Dispose();
    observable.Stop();
    Events::LastArrow.Unregister({this, &Chapter12_rock::OnLastArrow});
    sq.Kill();
    t.Kill();
    startScript.Stop();
}

// Chapter12_rock_Delay

void Chapter12_rock_Delay::Construct() {
    Chapter12_rock::Construct();
    // A record without the separator waits for nothing and keeps its tree.
    const List<std::string> pieces = Split(AiInfo->defaultBTParams, '|');
    waitTime = pieces.IsEmpty() ? 0 : Util::ToFloat(pieces[0]);
    // With "3| X" the wait is 3 seconds and X, trimmed, names the tree to change to. An unknown
    // name becomes None, which Enter() takes as no change.
    if (pieces.HasIndex(1)) btName = TryParseEnum<BehaviorName>(Trim(pieces[1])).value_or(BehaviorName::None);
}

void Chapter12_rock_Delay::OnViewLoaded() {
    entryScript.Stop();
    entryScript = StartRoutine(Enter());
}

Routine Chapter12_rock_Delay::Enter() {
    constexpr float kPiecesAfter = 0.8f;
    constexpr int kLastPiece = 4;
    // Nothing of it shows while it waits in the ground.
    ShowBody(false);
    co_await Seconds(waitTime);
    // Each wait is followed by this question, because the actor may have died or lost its
    // controllers meanwhile.
    if (!CanAct()) co_return;
    // The clip is started before the body is shown, so that the body does not first appear in an
    // earlier pose.
    const float entry = AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "rock_enter");
    ShowBody(true);
    ShowPieces(0, 0, true);
    // From here on GuardAgainst() lets hits through to the base.
    isReady = true;
    co_await Seconds(kPiecesAfter);
    if (!CanAct()) co_return;
    ShowPieces(1, kLastPiece, true);
    // Waits out the rest of the clip: one of 3 seconds leaves 2.2, and one shorter than 0.8 leaves
    // 0. Only then does the tree change.
    co_await Seconds(Max(entry - kPiecesAfter, 0));
    if (CanAct() && btName != BehaviorName::None) AiCtrl->BehavCtrl->SwitchBT(btName);
}

void Chapter12_rock_Delay::ShowBody(bool show) const {
    if (aiView && aiView->Render) aiView->Render->SetEnabled(show);
}

void Chapter12_rock_Delay::GuardAgainst(Hit& hit) {
    // The hit is stopped before the base sees it, so nothing reacts to a hit on the actor while it
    // is still hidden.
    if (!isReady) return hit.Stop();
    Chapter12_rock::GuardAgainst(hit);
}

void Chapter12_rock_Delay::Dispose() {
    Chapter12_rock::Dispose();
    // The base stops its own routine, but knows nothing of this one.
    entryScript.Stop();
}

}  // namespace game
