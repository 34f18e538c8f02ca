/*
 * Runs a mounted boss who leaves the field after every wound he survives. `GuardAgainst` turns
 * away arrows on armour, `AnnounceHurt` starts a `ReturnSpawn` routine for each wound, and that
 * routine hides, moves and re-arms him. `SetIsMove` joins his moving flag to the looping
 * hoofbeats, so each stop or start goes through it. Death and disposal both stop the returns under
 * way, which are held in `returns`.
 */
#include "game/ai/bosses/Yinbing_general.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "game/ai/actor/Battlefield.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/bosses/GhostSoldiers.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/hit/Hit.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/data/enums/TalentEnums.h"
#include "game/fx/VisualComponents.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/LoopAudioCtrl.h"
#include "game/level/Stage.h"
#include "game/player/arrows/ArrowBase.h"

namespace game {

namespace {

constexpr float kHoofsNear = 7;
constexpr float kHoofsFar = 80;
constexpr float kCrumbleDelay = 1;

bool Pierces() { return Stage::HasTalent(TalentName::BrokenArrow); }

}  // namespace

REGISTER_AI(Yinbing_general);

void Yinbing_general::Construct() {
    AnimalAttacker::Construct();
    hp = MaxHp = preHP = AiInfo->hp;
    spawnPos = AiInfo->createPoint;
    OnLoadViewComplete += {this, &Yinbing_general::OnViewLoaded};
    StartRoutine(InitUIBar());
}

/// His bar shows as soon as the HUD can show it.
Routine Yinbing_general::InitUIBar() {
    // The bar is asked for again until the HUD accepts it; his death also ends the wait, and
    // `bossHP` then stays false.
    co_await Until([this] { return isDead || BattleScreens().ShowBossBar(this); });
    bossHP = !isDead;
}

void Yinbing_general::UnFreeze() {
    AnimalAttacker::UnFreeze();
    // Before the bar has first appeared, `InitUIBar` is still trying, so nothing is needed here.
    if (bossHP) BattleScreens().ShowBossBar(this);
}

void Yinbing_general::OnViewLoaded() {
    if (!aiView) return;
    const Ref<Entity> smoke = view()->FindDescendant("YB_DieSmoke");
    particle = smoke ? smoke->Get<ParticleSystem>() : nullptr;
    SetIsMove(true);
}

void Yinbing_general::SetIsMove(bool moving) {
    isMove = moving;
    PlayAudio(moving);
}

void Yinbing_general::PlayAudio(bool play) {
    GameDebug::Log("The ghost general's hoofbeats: {}", play);
    AudioController::Instance().Stop(AudioType::Dog);
    if (!aiView) return;
    const Ref<AudioSource> source = view()->GetOrAdd<AudioSource>();
    view()->GetOrAdd<EffectevoCtrl>();
    if (!play) {
        source->Stop();
        return;
    }
    // Calling this again while he moves lets the loop run on instead of starting it over.
    if (source->IsPlaying()) return;
    source->spatial = true;
    source->minDistance = kHoofsNear;
    source->maxDistance = kHoofsFar;
    source->clip = AudioController::Instance().GetAudioClip(AudioName::MaTi);
    source->loop = true;
    source->Play();
}

void Yinbing_general::GuardAgainst(Hit& hit) {
    // Hits elsewhere than on armour, and all hits with the piercing talent, go on untouched.
    if (hit.material != HitMaterial::Armor || Pierces()) return;
    hit.isBlocked = true;
    hit.Stop();
    hit.Then({this, [this, part = hit.part, attacker = hit.attackObject] {
                  Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
                  Events::Event_AiBeHurt.Dispatch(part, this, attacker);
              }});
}

void Yinbing_general::AnnounceHurt(Hit& hit) {
    AnimalAttacker::AnnounceHurt(hit);
    Events::Event_BossHurt.Dispatch(hit.part, this, hit.attackObject, hp);
    // Only a wound he survives sends him back; a deadly one starts no return.
    if (hp > 0) {
        returnRoutine = StartRoutine(ReturnSpawn());
        returns.Add(returnRoutine);
    }
    preHP = hp;
}

/// He vanishes in smoke, and comes back beside where he came in.
Routine Yinbing_general::ReturnSpawn() {
    if (!CanAct()) co_return;
    SetIsMove(false);
    if (const Ref<ParticleSystem> smoke = particle.Lock()) {
        // The smoke is a copy under the actor root, so it stays where he vanished when he is moved
        // away.
        const Ref<Entity> puff = Instantiate(smoke->entity);
        puff->SetParent(Battlefield::ActorRoot());
        puff->SetPosition(smoke->entity->Position());
        puff->SetActive(true);
        puff->Get<ParticleSystem>()->Play();
        Battlefield::AddDropProp(puff);
    }
    // The idle tree and the paused movement keep him from acting while he is away, which is 3
    // seconds in all: 1 before the jump and 2 after it.
    AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Idle);
    AiCtrl->MoveCtrl->PauseMove();
    co_await Seconds(kVanish);
    if (!CanAct()) co_return;

    const float side = Random::Value() > 0.5f ? 1.0f : -1.0f;
    // Either side is about equally likely: with a spawn point at x = 10 he comes back at 15 or at
    // 5.
    view()->SetPosition(spawnPos + Vec3(kBeside * side, 0, 0));
    co_await Seconds(kAway);
    // A general killed meanwhile stays dead, and his body takes no tree.
    if (!CanAct()) co_return;

    SetIsMove(true);
    AiCtrl->MoveCtrl->ResumeMove();
    // The old path was laid from where he stood before the jump, so it is dropped before the
    // attack tree starts.
    AiCtrl->MoveCtrl->ResetPath();
    AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Model_Special_Melee_Attack);
    returnRoutine = {};
}

float Yinbing_general::PlayDieAnim(HitMaterial part) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Die, "Yinbing_general_die") : 0;
}

void Yinbing_general::OnBeforeDie() {
    AnimalAttacker::OnBeforeDie();
    // The list is emptied as it is read, so a later `Dispose` finds nothing left to stop. Stopping
    // comes before the death effects, so no return can start the hoofbeats again.
    for (const RoutineHandle& back : std::exchange(returns, {})) back.Stop();
    PlayDieEff();
}

void Yinbing_general::PlayDieEff() {
    SetIsMove(false);
    if (!aiView) return;
    const Ref<Entity> chest = aiView->ChestPoint.Lock();
    // The effect is sought beside the chest point, under its parent; if either is missing, he only
    // crumbles.
    const Ref<Entity> around = chest ? chest->Parent() : nullptr;
    if (const Ref<Entity> vanish = around ? around->FindDescendant("YB_DieXiaoSan") : nullptr) vanish->SetActive(true);
    CrumbleGhost(view(), kCrumbleDelay);
}

void Yinbing_general::Dispose() {
    AnimalAttacker::Dispose();
    // Needed for a general removed without dying, whose returns would otherwise still be waiting.
    for (const RoutineHandle& back : std::exchange(returns, {})) back.Stop();
}

}  // namespace game
