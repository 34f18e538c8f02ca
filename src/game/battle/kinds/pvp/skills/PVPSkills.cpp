/*
 * Carries out the single PVP skills and the timed cast that all but the hand crossbow share for
 * the player. Cast runs the put-down clip, the skill's clip and the weapon's return, and calls
 * OnCastStart, OnClipStart, OnClipEnd, OnFinish and FinishCast on the way; a skill does its work
 * in those hooks and in Use. Bots skip the cast and enter through OnNPCUseStart and OnNPCUseEnd.
 * The PVPSkill buff stands for a cast in progress, so each way out has to account for it. Events
 * registered in Bind are dropped again in Dispose.
 */
#include "game/battle/kinds/pvp/skills/PVPSkills.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/RoleAITransform.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/pvp/MatchScreens.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPTalentElement.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPKnifeChopItem.h"
#include "game/core/events/Events.h"
#include "game/data/enums/BuffEnums.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/profile/Player.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/player/animation/AnimPlay.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/skills/eagle/Eagle.h"

namespace game {
namespace {

/// The hand crossbow that the volley lends.
constexpr int kHandCrossbow = 420101;
/// A volley's bolts are spent this long before their lesser damage ends.
constexpr float kVolleyAftermath = 2;
/// A teleport moves its owner this long after its clip begins; the player's cast ends half a second later.
constexpr float kVanishSeconds = 2;

/// The blade of the knife skill, and how long it flies before it is cleared away.
constexpr const char* kBladeEffect = "Effect/knife";
constexpr float kBladeLasts = 10;
/// A bot's blade leaves its hand this long after its clip begins.
constexpr float kBotThrowSeconds = 1.2f;

/// The shield skill's glow over the HUD comes this long into its clip, and goes this long after the shield is up.
constexpr float kShieldGlowAfterClip = 1.5f;
constexpr float kShieldGlowAfterUse = 2;

// A missing prop is passed over, so callers need not test whether a model has it.
void SetShown(const Weak<Entity>& prop, bool shown) {
    if (const Ref<Entity> object = prop.Lock()) object->SetActive(shown);
}

// The effect itself must not be null; only its particle system may be missing.
void PlayParticles(const Ref<Entity>& effect) {
    if (const auto particles = effect->Get<ParticleSystem>()) particles->Play();
}

/// Plays the particles of the prop's descendant at that path, when both are there.
void PlayParticlesOf(const Weak<Entity>& prop, std::string_view path) {
    const Ref<Entity> object = prop.Lock();
    if (const Ref<Entity> effect = object ? object->Find(path) : nullptr) PlayParticles(effect);
}

void PlaySound(AudioName sound) { AudioController::Instance().PlayOneShot(sound); }

/// Until the play has ended, or at once without one.
Routine EndOf(Ref<AnimPlay> play) {
    if (!play) co_return;
    // The flag is shared with the callback because the play can outlive this routine, for example
    // when the cast is stopped, and would then write to a local that is gone. Disposed is watched
    // as well, since a play that is dropped midway may not report its completion.
    const auto ended = std::make_shared<bool>(false);
    play->OnComplete([ended] { *ended = true; });
    co_await Until([&] { return *ended || play->Disposed; });
}

/// Whether the player's turns and aim reach the role.
void SwitchInput(bool on) {
    if (const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>()) control->SwitchCanBeControl(on);
}

bool IsFighting() { return BattleController::Instance().GameStation == GameStation::Battle; }

void ShowBotWeapon(const Ref<PVPAttacker>& bot, bool shown) {
    if (const auto view = bot->aiView ? bot->aiView.Lock().As<RoleAITransform>() : nullptr) view->ShowWeapon(shown);
}

/// The skill's prop of that name in the bot's hands, or about it.
void ShowBotProp(const Ref<AIBase>& bot, const std::string& prop) {
    if (const auto view = bot && bot->aiView ? bot->aiView.Lock().As<PVPAttackerTransform>() : nullptr)
        view->ShowSkillPro(prop);
}

// Reads the tree that NPCUseNow noted before it switched the bot to its skill, or None for a bot
// without a behaviour controller.
BehaviorName TreeBeforeSkill(const Ref<PVPAttacker>& bot) {
    return bot->AiCtrl && bot->AiCtrl->BehavCtrl ? bot->AiCtrl->BehavCtrl->lastBTBeforUseSkill : BehaviorName::None;
}

void SwitchBotTree(const Ref<PVPAttacker>& bot, BehaviorName tree) {
    if (bot->AiCtrl && bot->AiCtrl->BehavCtrl) bot->AiCtrl->BehavCtrl->SwitchBT(tree);
}

Ref<SpecialStateElement> StatesOf(const Ref<IRole>& role) {
    return role ? role->GetElement<SpecialStateElement>() : nullptr;
}

/// Replaces the role's arrow states of that id with one of that value.
void PrimeArrows(const Ref<IRole>& role, SpecialStateID id, float value) {
    const auto states = StatesOf(role);
    if (!states) return;
    // Removed first so that a second use before the first is spent does not leave two states side
    // by side.
    states->RemoveState(id);
    states->AddArrowState(id, value);
}

void AddBuff(const Ref<IRole>& role, BuffID id) {
    // The cast to Role lets just a player's role through: for a bot both buff helpers do nothing.
    if (const auto player = role.As<Role>()) player->AddBuff(id, BuffType::Ignore, 1, 0);
}

void RemoveBuff(const Ref<IRole>& role, BuffID id) {
    if (const auto player = role.As<Role>()) player->RemoveBuff(id);
}

// The two overloads differ in the seal interface they ask, and the type of the member pointer
// passed picks one. A role without seals gets 0.
float SealSum(const Ref<IRole>& role, float (ITeleportingTimerPercent::*query)() const) {
    const auto seals = role ? role->GetElement<SealElement>() : nullptr;
    return seals ? seals->Sum(query) : 0;
}

float SealSum(const Ref<IRole>& role, float (ITeleportingDefTimerPercent::*query)() const) {
    const auto seals = role ? role->GetElement<SealElement>() : nullptr;
    return seals ? seals->Sum(query) : 0;
}

}  // namespace

// The player's cast

void PlayerCastSkill::PlayerUseSkill() {
    const auto role = owner.Lock().As<Role>();
    // The buff is asked for first, and a refusal ends the press before anything has changed. Once
    // it is taken, it is given back by the end of Cast, by EndCast or by DropCast.
    if (!role || !role->AddBuff(BuffID::PVPSkill, BuffType::Ignore, 1, 0)) return;
    // Clears what an earlier cast left, such as cues that have not fired yet, so they cannot go
    // off inside the new one.
    StopCast();
    cast = StartRoutine(Cast(this));
}

Ref<AnimPlay> PlayerCastSkill::PlayArms(RoleAnimType type, const std::string& clip) {
    const auto role = owner.Lock().As<Role>();
    const Ref<Weapon> weapon = role ? role->weapon.Lock() : nullptr;
    // Gives null when there is no weapon or no animator on it. The cast copes with that by going
    // on without a clip.
    return weapon && weapon->animatorCtrl ? weapon->animatorCtrl->Play(type, clip) : nullptr;
}

void PlayerCastSkill::ShowCrosshair(bool shown) const {
    const auto role = owner.Lock().As<Role>();
    if (const Ref<Weapon> weapon = role ? role->weapon.Lock() : nullptr) BattleScreens().ShowCrosshair(*weapon, shown);
}

// The handle is kept so that StopCast can call the action off. A delay started outside this list
// would survive the owner's death and play its sound or effect after the cast was gone.
void PlayerCastSkill::Cue(float seconds, Completion<> action) { cues.Add(Delay::Seconds(seconds, std::move(action))); }

// The routine holds a reference to its skill, which therefore stays alive across the waits. Each
// wait is followed by a fresh look at what may have changed meanwhile, above all whether the
// battle still runs.
Routine PlayerCastSkill::Cast(Ref<PlayerCastSkill> self) {
    const auto role = self->owner.Lock().As<Role>();
    const double pressed = Time::Now();
    const auto sincePress = [pressed] { return static_cast<float>(Time::Now() - pressed); };
    // Times count from the press and not from the previous step, so delays do not add up: a finish
    // at 3 seconds, reached after 1.2, waits 1.8 more. A time already past waits 0.
    const auto waitUntil = [&](float seconds) { return Seconds(Max(0.0f, seconds - sincePress())); };
    self->OnCastStart();
    self->currentAnimPlay = self->PlayArms(RoleAnimType::PutDown, "0");
    // A skill with a fixed time starts its clip then, whether or not the put-down has ended; the
    // others wait for the put-down.
    if (const std::optional<float> at = self->ClipAtSeconds()) {
        co_await waitUntil(*at);
    } else {
        co_await EndOf(self->currentAnimPlay);
    }
    // The skill's clip; without one the cast still keeps its times.
    const Ref<AnimPlay> clip = self->PlayArms(RoleAnimType::Skill, self->PlayerClip());
    self->currentAnimPlay = clip;
    if (clip) {
        const auto started = std::make_shared<bool>(false);
        clip->OnStart([started] { *started = true; });
        // The weapon is swapped for the prop only once the clip has really begun. Done earlier,
        // the prop would show in the arms' old pose.
        co_await Until([&] { return *started || clip->Disposed; });
    }
    self->ShowCrosshair(false);
    role->ShowWeapon(false);
    self->ShowProp(true);
    self->OnClipStart();
    if (const std::optional<float> finish = self->FinishSeconds()) {
        if (clip) {
            PlayerCastSkill* const skill = self.Get();
            // With a fixed finish the clip's end comes on its own, before or after OnFinish, so
            // OnClipEnd hangs on the clip and checks the battle itself. Without one, the order is
            // fixed: OnClipEnd, then OnFinish.
            clip->OnComplete({skill, [skill] {
                                  if (IsFighting()) skill->OnClipEnd();
                              }});
        }
        co_await waitUntil(*finish);
    } else {
        co_await EndOf(clip);
        if (!IsFighting()) co_return;
        self->OnClipEnd();
    }
    if (!IsFighting()) co_return;
    self->OnFinish();
    // A skill that goes on after its cast leaves here with the prop still out and the buff still
    // on. Something else has to call EndCast later, as ExitBlock does for the block.
    if (!self->EndsWithCast()) {
        if (!role->isDead || self->UsesWhenDead()) self->FinishCast();
        co_return;
    }
    self->TakeOutWeapon(false);
    if (self->UseAfterFinishSeconds() > 0) {
        co_await Seconds(self->UseAfterFinishSeconds());
        // The extra wait lies between the weapon's return and the effect, so the battle may have
        // ended in it, and the owner may have died. Both are asked again before FinishCast.
        if (!IsFighting()) co_return;
    }
    if (!role->isDead || self->UsesWhenDead()) self->FinishCast();
    role->RemoveBuff(BuffID::PVPSkill);
}

void PlayerCastSkill::TakeOutWeapon(bool evenWhenDead) {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    // The prop goes even for a dead owner; only the weapon's return depends on being alive or on
    // evenWhenDead.
    ShowProp(false);
    if (!evenWhenDead && role->isDead) return;
    // A return still pending from before is dropped, so that only the newest one brings the weapon
    // out.
    weaponBack.Stop();
    if (WeaponBackFrames() > 0) {
        // The role is looked up again when the delay ends, as the owner is held weakly and may be
        // gone by then.
        weaponBack = Delay::Frames(WeaponBackFrames(), {this, [this] {
                                                            if (const auto shown = owner.Lock().As<Role>())
                                                                shown->ShowWeapon(true);
                                                        }});
    } else {
        role->ShowWeapon(true);
    }
    const Ref<AnimPlay> takeOut = PlayArms(RoleAnimType::TakeOutWeapon, "0");
    // The crosshair comes back at the end of the take-out clip, or at once when no clip can be
    // played, so it is not left hidden for want of an animation.
    if (!takeOut) return ShowCrosshair(true);
    takeOut->OnComplete({this, [this] { ShowCrosshair(true); }});
}

void PlayerCastSkill::EndCast(bool evenWhenDead) {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    TakeOutWeapon(evenWhenDead);
    role->RemoveBuff(BuffID::PVPSkill);
}

void PlayerCastSkill::StopCast() {
    // The routine is stopped before its clip is disposed. EndOf takes a disposed play for an ended
    // one, so a routine still running could go on to its next step. Nothing is put back here: the
    // weapon, the crosshair and the buff are DropCast's work.
    cast.Stop();
    for (RoutineHandle& cue : cues) cue.Stop();
    cues.Clear();
    if (currentAnimPlay) currentAnimPlay->Dispose();
    currentAnimPlay = nullptr;
}

void PlayerCastSkill::AbortCast() {
    // When no cast runs, the weapon is already on its way back, and forcing it out again would cut
    // its clip short.
    if (cast.IsRunning()) DropCast();
}

// The quick way out, without clips: prop away, weapon and crosshair back at once, buff removed.
// The delayed return is stopped since the weapon is shown here directly.
void PlayerCastSkill::DropCast() {
    StopCast();
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    ShowProp(false);
    weaponBack.Stop();
    role->ShowWeapon(true);
    ShowCrosshair(true);
    role->RemoveBuff(BuffID::PVPSkill);
}

void PlayerCastSkill::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                const Ref<IArrow>& arrow) {
    // The base comes first, so a kill is credited even when this same death ends the cast.
    PVPSkillElementBase::OnRoleDie(dead, attacker, hitMaterial, arrow);
    if (IsOwner(dead) && !UsesWhenDead()) AbortCast();
}

void PlayerCastSkill::Dispose() {
    PVPSkillElementBase::Dispose();
    StopCast();
    // StopCast leaves the weapon's delayed return running, so it is stopped separately.
    weaponBack.Stop();
}

// Healing

void PVPAddHPElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    // The value already in percent serves as the default, so a row without attributes keeps it.
    percent = Attribute(0, percent);
}

void PVPAddHPElement::OnNPCUseStart(const Ref<AIBase>& attacker) { ShowBotProp(attacker, "bengdai"); }

void PVPAddHPElement::ShowProp(bool shown) {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    SetShown(role->bengDai_L, shown);
    SetShown(role->bengDai_R, shown);
}

void PVPAddHPElement::OnClipStart() {
    if (const auto role = owner.Lock().As<Role>()) PlayParticlesOf(role->bengDai_L, "HuiXue/shizi");
    PlaySound(AudioName::Skill_01);
    // The charge is spent and the health given as the clip begins, so a death later in the cast
    // takes back neither.
    Use();
}

void PVPAddHPElement::Use() {
    PlayerCastSkill::Use();
    const Ref<IRole> me = owner.Lock();
    // The amount is negative because this is a gain: with 1000 maximum HP and a percent of 0.3,
    // ChangeHp gets -300. The percent is thus a share of 1.
    if (me) me->ChangeHp(-me->battleRoleInfo->GetMaxHp() * percent);
}

// The block

void PVPBlockElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    percent = Attribute(0);
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &PVPBlockElement::OnRemoveState});
    Events::Event_PVP_BlockFullSuccess.Register({this, &PVPBlockElement::OnBlocked});
}

// A number of seconds, whatever the name says: it is the duration given to AddTimerState. A row
// value of 3 and a bonus of 0.5 make a block of 3.5 seconds.
float PVPBlockElement::Percent() const { return combat::BlockSkillSeconds(owner.Lock()) + percent; }

void PVPBlockElement::ShowProp(bool shown) {
    if (const auto role = owner.Lock().As<Role>()) SetShown(role->blockKnife, shown);
}

// For the block the end of the cast is the beginning of the effect. It raises the state and spends
// nothing; Use follows from OnRemoveState.
void PVPBlockElement::FinishCast() {
    if (const auto states = OwnerAlive() ? StatesOf(owner.Lock()) : nullptr) {
        states->AddTimerState(SpecialStateID::FullBlock, Percent());
    }
}

/// The player's charge is spent only once the block has run out, or been ended from its button. A block state that
/// goes while the knife is still being raised or already lowered is not this block's.
void PVPBlockElement::OnRemoveState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    if (!IsOwner(role) || !combat::IsLocalPlayer(role) || role->isDead) return;
    if (state->specialStateID != SpecialStateID::FullBlock || !isNotExit || cast.IsRunning()) return;
    Use();
    // The lowering runs in the same handle as the cast. StopCast and AbortCast therefore reach it
    // too, and while it runs the test above turns away further removals.
    if (IsFighting()) cast = StartRoutine(ExitBlock(this));
}

void PVPBlockElement::OnBlocked(const Ref<IRole>& sufferer, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) {
    const auto role = IsOwner(sufferer) && combat::IsLocalPlayer(sufferer) ? sufferer.As<Role>() : nullptr;
    const Ref<Entity> spark = role && !role->isDead ? role->blockSealEffect.Lock() : nullptr;
    if (!spark) return;
    spark->SetActive(true);
    // Each blocked hit moves the one spark object to a random spot before the owner, 0.9 to either
    // side and between 1.2 and 2.3 up, so that repeated blocks do not flash in the same place.
    spark->SetLocalPosition({sparks.Range(-0.9f, 0.9f), sparks.Range(1.2f, 2.3f), 0.872f});
    if (const Ref<Entity> light = spark->Find("light")) PlayParticles(light);
    AudioController::Instance().PlayOneShot(AudioName::pvpskill_gedang);
}

Routine PVPBlockElement::ExitBlock(Ref<PVPBlockElement> self) {
    // The knife comes down before the bow is taken out again.
    self->currentAnimPlay = self->PlayArms(RoleAnimType::Skill, "Dao_GD3");
    if (self->currentAnimPlay) {
        const Ref<AnimPlay> lowering = self->currentAnimPlay;
        const auto ended = std::make_shared<bool>(false);
        lowering->OnComplete([ended] { *ended = true; });
        co_await Until([&] { return *ended || lowering->Disposed; });
    }
    if (!self->OwnerAlive()) co_return;
    // Cleared only once the knife is down. A death during the lowering leaves it set, so OnRoleDie
    // still finds a block to drop.
    self->isNotExit = false;
    self->EndCast(false);
}

void PVPBlockElement::DropBlock() {
    // Cleared first, so that the block's removal below spends no charge.
    isNotExit = false;
    if (const auto states = StatesOf(owner.Lock())) states->RemoveState(SpecialStateID::FullBlock);
    // DropCast and not AbortCast: while the block is held its cast has already finished, and
    // AbortCast would do nothing, leaving the knife out and the buff on.
    DropCast();
}

void PVPBlockElement::OnNPCUseStart(const Ref<AIBase>& attacker) {
    ShowBotProp(attacker, NPCSkillName());
    if (const auto states = OwnerAlive() ? StatesOf(owner.Lock()) : nullptr) {
        // A bot has no cast to wait for, so its block starts together with its clip. OnNPCUseEnd
        // takes the state off should the use end before the time does.
        states->AddTimerState(SpecialStateID::FullBlock, Percent());
    }
}

void PVPBlockElement::OnNPCUseEnd(const Ref<AIBase>& attacker) {
    PlayerCastSkill::OnNPCUseEnd(attacker);
    if (const auto states = OwnerAlive() ? StatesOf(owner.Lock()) : nullptr) {
        states->RemoveState(SpecialStateID::FullBlock);
    }
}

void PVPBlockElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                const Ref<IArrow>& arrow) {
    PlayerCastSkill::OnRoleDie(dead, attacker, hitMaterial, arrow);
    // The base aborts only a running cast. A block that is being held, with the cast over, is
    // dropped here.
    if (IsOwner(dead) && combat::IsLocalPlayer(dead) && isNotExit) DropBlock();
}

void PVPBlockElement::OnRoleRebirth(const Ref<IRole>& role) {
    PlayerCastSkill::OnRoleRebirth(role);
    const auto player = IsOwner(role) && combat::IsLocalPlayer(role) ? role.As<Role>() : nullptr;
    if (!player) return;
    const Ref<Entity> knife = player->blockKnife.Lock();
    // A knife still showing means that the block outlived the death, so it is cleared before the
    // player fights on.
    if (isNotExit && knife && knife->IsActiveSelf()) DropBlock();
    SetShown(player->blockSealEffect, false);
}

void PVPBlockElement::Dispose() {
    PlayerCastSkill::Dispose();
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &PVPBlockElement::OnRemoveState});
    Events::Event_PVP_BlockFullSuccess.Unregister({this, &PVPBlockElement::OnBlocked});
}

// The bomb

void PVPBombElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    percent = Attribute(0);
}

void PVPBombElement::OnNPCUseStart(const Ref<AIBase>& attacker) {
    ShowBotProp(attacker, NPCSkillName());
    isUsingSkill = true;
    HurtInfo();
}

void PVPBombElement::ShowProp(bool shown) {
    if (const auto role = owner.Lock().As<Role>()) SetShown(role->qibaoqi, shown);
}

void PVPBombElement::OnCastStart() {
    Cue(0.1f, {this, [] { PlaySound(AudioName::PVPSkill_Bomb); }});
}

void PVPBombElement::OnClipEnd() {
    const auto scores = BattleCtrl<BattlePVPValueController>();
    const Ref<RoleScoreInfo> mine = scores ? scores->GetPlayerInfo() : nullptr;
    // Emptied before the hits, so that the score sent below holds this use's entries and not those
    // of an earlier one.
    if (mine) mine->addScoreListBombSkill.Clear();
    isUsingSkill = true;
    // The flag is static, shared by the whole match, and so it is raised only around HurtInfo.
    // Left on, it would also cover hits that have nothing to do with the bomb.
    BattlePVPValueController::bombSkillInUse = true;
    HurtInfo();
    BattlePVPValueController::bombSkillInUse = false;
    if (bombHP > 0) {
        Events::Event_PVPBombSkillHP.Dispatch(bombHP);
        if (mine) Events::Event_PVPBombSkillKillScore.Dispatch(mine->GetBombSkillScoreInfo());
    }
}

void PVPBombElement::HurtInfo() {
    // Starts from zero on each use, because RoleHurt adds to it role by role and OnClipEnd reports
    // the sum.
    bombHP = 0;
    allRoles = combat::Combatants::All();
    const Ref<IRole> me = owner.Lock();
    for (const Ref<IRole>& role : allRoles) {
        if (combat::IsEnemy(me, role)) RoleHurt(role);
    }
    // The list holds the owner too: kept, it would keep the owner, and so this element, for good.
    allRoles.Clear();
    isUsingSkill = false;
}

void PVPBombElement::RoleHurt(const Ref<IRole>& role) {
    if (role->isDead) return;
    const Ref<IRole> me = owner.Lock();
    const auto states = StatesOf(role);
    if (!states) return;
    // The bomb works in two uses: the first stamps an enemy, and a later one hurts those that
    // still bear this owner's stamp. An enemy met for the first time is therefore stamped without
    // damage.
    if (states->IsHaveBombSate(me, SpecialStateID::BombStamp)) {
        const float before = role->hp;
        Ref<IArrow> arrow;
        if (const auto player = me.As<Role>(); player && player->weapon) arrow = player->weapon->LoadedArrow();
        HitPipeline::Resolve(Hit::Dealt(role, me, HitMaterial::Body, arrow));
        // Counts the health really lost: from 500 down to 380 adds 120. The lower limit of 0 keeps
        // a role that ends with more health than before from reducing the total.
        if (combat::IsLocalPlayer(me)) bombHP += Max(0.0f, before - role->hp);
    }
    // The hit may have killed the role, whose states are gone with it; a live one is stamped anew.
    if (!role->isDead) states->AddBombState(me);
}

// Skills that prime the next arrows

void PrimedArrowsSkill::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    // The count runs on shots fired and not on hits, so an arrow that misses uses up its share as
    // well.
    Events::Event_PVP_AfterArrowFire.Register({this, &PrimedArrowsSkill::OnArrowFired});
}

void PrimedArrowsSkill::Prime(int arrows, float value) {
    // The count is replaced and not added to, in step with PrimeArrows, which replaces the state:
    // a new use starts a full set whatever was left of the last one.
    count = arrows;
    PrimeArrows(owner.Lock(), Primed(), value);
    AddBuff(owner.Lock(), Shown());
}

void PrimedArrowsSkill::OnArrowFired(const Ref<IArrow>& arrow) {
    if (!arrow || !IsOwner(arrow->owner.Lock())) return;
    --count;
    // With 3 primed, the shots bring the count to 2, 1 and 0, and the third ends the effect.
    // Unprimed shots lower it further below zero, which is why the state is asked too: without one
    // there is nothing to end.
    if (count <= 0 && combat::Holds(owner.Lock(), Primed())) End();
}

// Takes off the state and its buff together, so the display cannot outlast the effect.
void PrimedArrowsSkill::End() {
    if (const auto states = StatesOf(owner.Lock())) states->RemoveState(Primed());
    RemoveBuff(owner.Lock(), Shown());
}

void PrimedArrowsSkill::OnRoleRebirth(const Ref<IRole>& role) {
    // Arrows primed before a death do not carry over into the next life.
    if (IsOwner(role)) End();
}

void PrimedArrowsSkill::Dispose() {
    PlayerCastSkill::Dispose();
    Events::Event_PVP_AfterArrowFire.Unregister({this, &PrimedArrowsSkill::OnArrowFired});
}

// The critical strike

void PVPCriticalElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PrimedArrowsSkill::Bind(role, skill);
    count = TruncateToInt(Attribute(0));
    percent = Attribute(1);
}

void PVPCriticalElement::OnNPCUseStart(const Ref<AIBase>& attacker) { ShowBotProp(attacker, NPCSkillName()); }

void PVPCriticalElement::ShowProp(bool shown) {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    SetShown(role->shuijing, shown);
    SetShown(role->shuijingArrow, shown);
}

void PVPCriticalElement::OnCastStart() {
    // Started from OnCastStart, so the 1.2 seconds run from the beginning of the cast, put-down
    // included, and not from the skill's own clip. The role is looked up when the cue fires.
    Cue(1.2f, {this, [this] {
                   const auto role = owner.Lock().As<Role>();
                   if (!role) return;
                   for (const char* effect : {"shuijing_modao", "shuijing_modao/glow", "shuijing_modao/lizi (1)"})
                       PlayParticlesOf(role->shuijing, effect);
               }});
}

void PVPCriticalElement::OnClipStart() { PlaySound(AudioName::pvpfumo); }

SpecialStateID PVPCriticalElement::Primed() const { return SpecialStateID::CriticalPercent; }

BuffID PVPCriticalElement::Shown() const { return BuffID::CriticalBF; }

void PVPCriticalElement::Use() {
    PlayerCastSkill::Use();
    // The number of arrows is read from the row again, because count has been counted down by the
    // shots since Bind.
    Prime(TruncateToInt(Attribute(0)), percent);
}

// The eagle's scan

void PVPEagleSkillElement::OnNPCUseStart(const Ref<AIBase>& attacker) { ShowBotProp(attacker, NPCSkillName()); }

void PVPEagleSkillElement::OnNPCUseEnd(const Ref<AIBase>& attacker) {
    PlayerCastSkill::OnNPCUseEnd(attacker);
    // The base has just hidden all skill props and shown the weapon, so this call has to come
    // after it.
    if (const auto view = attacker && attacker->aiView ? attacker->aiView.Lock().As<PVPAttackerTransform>() : nullptr)
        view->ShowJD();
}

void PVPEagleSkillElement::ShowProp(bool shown) {
    const auto role = owner.Lock().As<Role>();
    // The bird is a component of its own with its own animation, so it is played and reset instead
    // of being switched on and off like other props.
    const Ref<Entity> bird = role ? role->eagle.Lock() : nullptr;
    const auto eagle = bird ? bird->Get<Eagle>() : nullptr;
    if (!eagle) return;
    if (shown) {
        eagle->PlayPVPAnim();
    } else if (bird->IsActiveSelf()) {
        eagle->ResetSelf();
    }
}

void PVPEagleSkillElement::OnClipStart() { PlaySound(AudioName::Skill_02); }

void PVPEagleSkillElement::OnFinish() {
    // The scan is only the picture; the marks themselves are set in Use.
    if (const Ref<ScanEffect> scan = ScanEffect::Instance.Lock()) scan->PlayEffect();
}

void PVPEagleSkillElement::Use() {
    PlayerCastSkill::Use();
    // The marks live in a separate element on the owner, which also handles the icons. An owner
    // without that element spends the charge and marks nobody.
    if (const auto eagle = owner.Lock()->GetElement<PVPEagleElement>()) eagle->MarkAll();
    StartTimer();
}

// Piercing the defence

void PVPIgnoreDefenseElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PrimedArrowsSkill::Bind(role, skill);
    // Kept as a whole number, so a fraction in the row is cut off; a row without the attribute
    // leaves the value as it was.
    percent = TruncateToInt(Attribute(0, static_cast<float>(percent)));
}

void PVPIgnoreDefenseElement::OnNPCUseStart(const Ref<AIBase>& attacker) { ShowBotProp(attacker, NPCSkillName()); }

void PVPIgnoreDefenseElement::ShowProp(bool shown) {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    SetShown(role->moDaoShi, shown);
    SetShown(role->jianTou, shown);
}

void PVPIgnoreDefenseElement::OnCastStart() {
    // The arrowhead strikes sparks off the whetstone twice.
    for (const float at : {1.2f, 1.8f}) {
        Cue(at, {this, [this] {
                     if (const auto role = owner.Lock().As<Role>()) PlayParticlesOf(role->moDaoShi, "Mocahuoxing/lizi");
                 }});
    }
}

void PVPIgnoreDefenseElement::OnClipStart() {
    Cue(0.15f, {this, [] { PlaySound(AudioName::Skill_03); }});
}

SpecialStateID PVPIgnoreDefenseElement::Primed() const { return SpecialStateID::NextArrowHurtPercent; }

BuffID PVPIgnoreDefenseElement::Shown() const { return BuffID::DoubleDamage; }

void PVPIgnoreDefenseElement::Use() {
    PlayerCastSkill::Use();
    const Ref<IRole> me = owner.Lock();
    const auto seals = me->GetElement<SealElement>();
    const RoleHit self{.attacker = me};
    const float bonus = seals ? seals->Sum(&IChangeIgnoreDefenseSkillPowerPercent::GetChangedValue, self) : 0;
    // One arrow only, with the seals' bonus added and not multiplied: a percent of 100 and a bonus
    // of 20 prime it with 120. The bonus is asked at each use, so seals gained during the match
    // count.
    Prime(1, static_cast<float>(percent) + bonus);
}

// Ignoring hurt

void PVPIgnoreHurtElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    ignoreMaxCount = TruncateToInt(Attribute(0, static_cast<float>(ignoreMaxCount)));
    Events::Event_PVP_OnPreRoleHurt.Register({this, &PVPIgnoreHurtElement::OnPreRoleHurt});
}

void PVPIgnoreHurtElement::OnNPCUseStart(const Ref<AIBase>& attacker) { ShowBotProp(attacker, NPCSkillName()); }

void PVPIgnoreHurtElement::ShowProp(bool shown) {
    if (const auto role = owner.Lock().As<Role>()) SetShown(role->zhenTong, shown);
}

void PVPIgnoreHurtElement::OnClipStart() { PlaySound(AudioName::Skill_04); }

void PVPIgnoreHurtElement::Use() {
    PlayerCastSkill::Use();
    const auto states = StatesOf(owner.Lock());
    // The state is not added twice, but the count below is refilled either way. With 3 hits
    // allowed and 1 left, a new use makes it 3 and not 4.
    if (states && !states->ContentState(SpecialStateID::NextHurtIgnore)) {
        states->AddState(SpecialStateID::NextHurtIgnore, static_cast<float>(ignoreMaxCount));
    }
    ignoreCount = ignoreMaxCount;
}

void PVPIgnoreHurtElement::OnPreRoleHurt(const Ref<IRole>& sufferer, const Ref<IRole>& attacker,
                                         HitMaterial hitMaterial, const Ref<IArrow>& arrow) {
    if (!IsOwner(sufferer)) return;
    const auto states = StatesOf(sufferer);
    // The event comes for the owner's hits in general, so those outside the effect are let through
    // before anything is counted.
    if (!states || !states->ContentState(SpecialStateID::NextHurtIgnore)) return;
    --ignoreCount;
    const auto talents = sufferer->GetElement<PVPTalentElement>();
    const float regain = talents ? talents->GetTalentValue(TalentType::Passive_Defence) : 0;
    const auto stats = PVPBattleRoleInfo::Of(sufferer);
    if (regain != 0 && stats && attacker) {
        // The talent turns a share of the incoming hit into health: 0.1 of a hit worth 200 gives
        // back 20. It needs an attacker, from whom the damage is worked out, and is given on each
        // counted hit, the last included.
        sufferer->AddHp(TruncateToInt(regain * stats->GetHurtDamage(attacker, arrow, hitMaterial)));
    }
    // Above zero the effect lasts. At zero the state goes and the break is announced to everyone,
    // while the sound is only for the player who owned it.
    if (ignoreCount > 0) return;
    if (combat::IsLocalPlayer(sufferer)) AudioController::Instance().PlayOneShot(AudioName::Dun_PoSui);
    states->RemoveState(SpecialStateID::NextHurtIgnore);
    Events::Event_PVP_OnBrokenSkillShield.Dispatch(sufferer);
}

void PVPIgnoreHurtElement::Dispose() {
    PlayerCastSkill::Dispose();
    Events::Event_PVP_OnPreRoleHurt.Unregister({this, &PVPIgnoreHurtElement::OnPreRoleHurt});
}

// The blade

void PVPKnifeChopElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    // Here percent is the damage itself, which Throw passes to the flying blade.
    percent = Attribute(0);
}

void PVPKnifeChopElement::ShowProp(bool shown) {
    if (const auto role = owner.Lock().As<Role>()) SetShown(role->taidao, shown);
}

// Creates the effect at the thrower and sends off the blade found under the given path. Gives null
// when the thrower has no view or the asset is missing, and the effect without a flying blade when
// the path is not in it.
Ref<Entity> PVPKnifeChopElement::Throw(const Ref<Entity>& hand, std::string_view blade) const {
    const Ref<IRole> thrower = owner.Lock();
    const Ref<Entity> view = thrower ? thrower->view() : nullptr;
    const Ref<Entity> asset = Assets::Find<Entity>(kBladeEffect);
    if (!view || !asset) return nullptr;
    const Ref<Entity> effect =
        Instantiate(asset, view->Position(), view->Rotation(), BattleController::Instance().effectTransform.Lock());
    // Set as soon as the effect exists, so that it is cleared away on each of the ways out below.
    effect->DestroyAfter(kBladeLasts);
    // Only the first child is moved to the hand; the root stays at the thrower's position and
    // rotation.
    if (hand && !effect->Children().IsEmpty()) effect->Children().First()->SetPosition(hand->Position());
    const Ref<Entity> flying = effect->Find(blade);
    if (!flying) return effect;
    flying->SetActive(true);
    // The blade gets its owner, damage, direction and speed in this one call. Without it the blade
    // would hang in place with no owner and hit nobody.
    if (const auto item = flying->Get<PVPKnifeChopItem>()) item->Init(thrower, percent);
    return effect;
}

void PVPKnifeChopElement::OnCastStart() {
    Cue(0.1f, {this, [] { PlaySound(AudioName::Skill_05); }});
    // The throw is a cue, so stopping the cast before 1.35 seconds means that no blade flies and,
    // as Use is called from the throw, that no charge is spent.
    Cue(1.35f, {this, [this] {
                    if (IsFighting()) ThrowFromPlayer();
                }});
}

void PVPKnifeChopElement::ThrowFromPlayer() {
    // The sword leaves the hand at the moment the flying one appears, well before TakeOutWeapon
    // would hide it.
    ShowProp(false);
    const auto role = owner.Lock().As<Role>();
    if (const Ref<Entity> effect = Throw(role ? role->knifeEffect.Lock() : nullptr, "knife/knife")) {
        if (const Ref<Entity> glint = effect->Find("knife/PVP_SZdaoguang02")) {
            glint->SetActive(true);
            if (const Ref<Entity> glow = glint->Find("guanghu01")) PlayParticles(glow);
        }
    }
    // Called whether or not the effect could be made, so a missing asset still costs the charge.
    Use();
}

void PVPKnifeChopElement::OnNPCUseStart(const Ref<AIBase>& attacker) {
    // Falls back on the owner when the caller names no bot.
    const auto bot = attacker ? attacker : owner.Lock().As<AIBase>();
    const auto view = bot && bot->aiView ? bot->aiView.Lock().As<PVPAttackerTransform>() : nullptr;
    if (view) SetShown(view->knifeObj, true);
    // Bots have no cast and no cues, so the delay has a handle of its own, which Dispose stops. A
    // new use replaces a throw still pending.
    throwing.Stop();
    throwing = Delay::Seconds(kBotThrowSeconds, {this, [this] { ThrowFromBot(); }});
}

void PVPKnifeChopElement::ThrowFromBot() {
    const auto bot = owner.Lock().As<AIBase>();
    // Asked when the delay ends and not when it starts, because the bot may have been killed or
    // stopped, or the battle decided, in those 1.2 seconds.
    if (!bot || !bot->CanAct() || !IsFighting()) return;
    const auto view = bot->aiView.Lock().As<PVPAttackerTransform>();
    Throw(view ? view->knife.Lock() : nullptr, "knife/knife1");
}

void PVPKnifeChopElement::Dispose() {
    PlayerCastSkill::Dispose();
    throwing.Stop();
}

// Deepened poison

void PVPPoisonElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    percent = Attribute(0);
    // The second attribute is how many seconds the effect lasts, in spite of the name; Use hands
    // it to AddTimerState.
    times = Attribute(1);
}

void PVPPoisonElement::Use() {
    PlayerCastSkill::Use();
    if (const auto states = StatesOf(owner.Lock())) states->AddTimerState(SpecialStateID::DeepenPoison, times);
}

void PVPPoisonElement::OnNPCUseStart(const Ref<AIBase>& attacker) { ShowBotProp(attacker, NPCSkillName()); }

void PVPPoisonElement::ShowProp(bool shown) {
    if (const auto role = owner.Lock().As<Role>()) SetShown(role->duqishoulei, shown);
}

void PVPPoisonElement::OnFinish() {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    // The thing in the hand goes before TakeOutWeapon would hide it, as the cloud takes its place
    // here.
    ShowProp(false);
    SetShown(role->duqiEffect, true);
    PlayParticlesOf(role->duqiEffect, "guangquan");
    PlaySound(AudioName::YoumoZibao1);
}

float PVPPoisonElement::GethurtPercent() const {
    // The state is the only switch: once it has run out or been removed the bonus is 0, with
    // nothing to reset here.
    return combat::Holds(owner.Lock(), SpecialStateID::DeepenPoison) ? percent : 0;
}

void PVPPoisonElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                 const Ref<IArrow>& arrow) {
    PlayerCastSkill::OnRoleDie(dead, attacker, hitMaterial, arrow);
    if (!IsOwner(dead)) return;
    // A timed state could outlast its owner's death, so it is removed together with the cloud.
    if (const auto states = StatesOf(dead)) states->RemoveState(SpecialStateID::DeepenPoison);
    if (const auto role = dead.As<Role>()) SetShown(role->duqiEffect, false);
}

// The shield

void PVPShieldSkillElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    percent = Attribute(0);
}

void PVPShieldSkillElement::ShowProp(bool shown) {
    if (const auto role = owner.Lock().As<Role>()) SetShown(role->pvphudun, shown);
}

void PVPShieldSkillElement::OnCastStart() {
    // A glow of an earlier use that still lasts is this one's now.
    glowEnd.Stop();
}

void PVPShieldSkillElement::OnClipStart() {
    PlaySound(AudioName::PVPSkill_HD);
    // As a cue it is dropped with the cast, so a cast broken off within the first 1.5 seconds of
    // the clip does not light the glow later.
    Cue(kShieldGlowAfterClip, {this, [this] {
                                   if (IsFighting()) SetHudShieldEffect(true);
                               }});
}

void PVPShieldSkillElement::OnFinish() {
    glowEnd.Stop();
    // Kept in its own handle and not among the cues. StopCast clears the cues, and a cleared delay
    // would leave the glow burning on the HUD.
    glowEnd = Delay::Seconds(kShieldGlowAfterUse, {this, [this] { SetHudShieldEffect(false); }});
}

void PVPShieldSkillElement::SetHudShieldEffect(bool active) {
    if (combat::IsLocalPlayer(owner.Lock())) MatchScreens().ShowSkillShield(active);
}

void PVPShieldSkillElement::OnNPCUseStart(const Ref<AIBase>& attacker) {
    if (const auto view = attacker && attacker->aiView ? attacker->aiView.Lock().As<RoleAITransform>() : nullptr)
        SetShown(view->pvp_hudun, true);
}

void PVPShieldSkillElement::OnNPCUseEnd(const Ref<AIBase>& attacker) {
    PlayerCastSkill::OnNPCUseEnd(attacker);
    if (const auto view = attacker && attacker->aiView ? attacker->aiView.Lock().As<RoleAITransform>() : nullptr)
        SetShown(view->pvp_hudun, false);
}

/// A fall ends the cast, and the shield with it: the glow goes at once.
void PVPShieldSkillElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                      const Ref<IArrow>& arrow) {
    PlayerCastSkill::OnRoleDie(dead, attacker, hitMaterial, arrow);
    if (!IsOwner(dead) || !combat::IsLocalPlayer(dead)) return;
    glowEnd.Stop();
    SetHudShieldEffect(false);
}

void PVPShieldSkillElement::Dispose() {
    PlayerCastSkill::Dispose();
    glowEnd.Stop();
    // Stopping the delay alone would leave the glow on, since that delay was what would have
    // turned it off.
    SetHudShieldEffect(false);
}

void PVPShieldSkillElement::Use() {
    PlayerCastSkill::Use();
    const Ref<IRole> me = owner.Lock();
    if (const auto shield = me->GetElement<PVPShieldElement>()) {
        // The shield's size follows the owner's maximum health: 1000 HP at 0.2 give 200, with
        // fractions cut off. An owner without a shield element gets none, but the refresh and the
        // event still follow.
        shield->ChangeMaxValue(TruncateToInt(me->battleRoleInfo->GetMaxHp() * percent), ShieldMaxType::Skill);
    }
    combat::RefreshHp(me);
    Events::Event_PVP_ShieldSkillUse.Dispatch(me);
}

// The teleport

void PVPTeleportingElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    PlayerCastSkill::Bind(role, skill);
    percent = Attribute(0);
    Events::Event_PVP_OnHitRoleSkill.Register({this, &PVPTeleportingElement::OnAfterRoleHurt});
    Events::Event_PVP_OnRemoveSpeicalState.Register({this, &PVPTeleportingElement::OnRemoveSpeicalState});
    Events::Event_RefArrow.Register({this, &PVPTeleportingElement::OnReload});
}

// Seconds again: how long the invisibility lasts, with the seals' part added to the row's value.
float PVPTeleportingElement::Percent() const {
    return SealSum(owner.Lock(), &ITeleportingTimerPercent::ChangedTeleportingTimePercent) + percent;
}

void PVPTeleportingElement::Vanish() {
    const Ref<IRole> me = owner.Lock();
    const auto states = StatesOf(me);
    if (!states || me->isDead) return;
    // The common step of player and bot. The state is given before the move, so the owner is
    // already invisible when it appears in the new place.
    states->AddTimerState(SpecialStateID::Invisible, Percent(), Args{engine::Value("skill")});
    if (const auto role = me.As<Role>()) {
        role->Teleporting();
    } else if (const auto birth = me->GetElement<BirthElement>()) {
        birth->Teleporting();
    }
    const auto talents = me->GetElement<PVPTalentElement>();
    // With the talent the teleport also shakes off what enemies have put on the owner: the blood
    // anger of a knife and the stamp of a bomb.
    if (talents && talents->IsHadTeleportingTalent()) {
        states->RemoveState(SpecialStateID::BloodAnger);
        states->RemoveState(SpecialStateID::BombStamp);
    }
}

void PVPTeleportingElement::OnNPCUseStart(const Ref<AIBase>& attacker) {
    ShowBotProp(attacker, NPCSkillName());
    vanishing.Stop();
    vanishing = Delay::Seconds(kVanishSeconds, {this, [this] { VanishBot(); }});
}

void PVPTeleportingElement::VanishBot() {
    const auto bot = owner.Lock().As<AIBase>();
    const auto view = bot && bot->aiView ? bot->aiView.Lock().As<PVPAttackerTransform>() : nullptr;
    if (!bot || bot->isDead || !view) return;
    // The argument reads the other way round from the name: false goes with vanishing here, and
    // true with the end of the state in OnRemoveSpeicalState.
    view->SetInvisible(false);
    Vanish();
    if (view->chuansong) view->chuansong->SetActive(false);
}

void PVPTeleportingElement::PlayerUseSkill() {
    PlayerCastSkill::PlayerUseSkill();
    // Without a running cast there is no teleport to time.
    if (!cast.IsRunning()) return;
    vanishing.Stop();
    // The move comes on its own clock beside the cast, which deals only with the clips and the
    // end. It is not a cue, so OnRoleDie and Dispose have to stop it themselves.
    vanishing = Delay::Seconds(kVanishSeconds, {this, [this] {
                                                    if (IsFighting()) Vanish();
                                                }});
}

void PVPTeleportingElement::ShowProp(bool shown) {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    SetShown(role->chuanSong, shown);
    if (shown) PlayParticlesOf(role->chuanSong, "line_xiao");
}

void PVPTeleportingElement::OnCastStart() {
    PlaySound(AudioName::pvpskill_shanguang);
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    // True stands for the look of an invisible player and false for the ordinary one, as
    // ChangeWeapon shows by passing whether the state is held. The cast begins in the ordinary
    // look.
    role->SetPlayerMaterial(false);
    if (Player::player) Player::player->SetPlayerMaterial(false);
}

void PVPTeleportingElement::FinishCast() {
    if (!OwnerAlive()) return;
    const auto role = owner.Lock().As<Role>();
    if (!role) return Use();
    role->SetPlayerMaterial(true);
    if (Player::player) Player::player->SetPlayerMaterial(true);
    // The player sees all enemies marked while invisible; OnRemoveSpeicalState takes the marks
    // away again. A bot gets no marks from this and goes straight to Use.
    if (const auto eagle = role->GetElement<PVPEagleElement>()) eagle->MarkAll();
    Use();
}

/// Shooting ends the invisibility.
void PVPTeleportingElement::OnAfterRoleHurt(const Ref<IRole>&, const Ref<IRole>& attacker, HitMaterial,
                                            const Ref<IArrow>&) {
    if (!IsOwner(attacker)) return;
    if (const auto states = StatesOf(attacker)) states->RemoveState(SpecialStateID::Invisible);
}

void PVPTeleportingElement::OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) {
    // The one place where the invisibility is undone, whether it ran out, was broken by a hit or
    // was removed at death. Code that ends it need only remove the state.
    if (!IsOwner(role) || state->specialStateID != SpecialStateID::Invisible) return;
    if (const auto player = role.As<Role>()) {
        player->SetPlayerMaterial(false);
        if (Player::player) Player::player->SetPlayerMaterial(false);
        if (const auto eagle = role->GetElement<PVPEagleElement>()) eagle->DelectMarkAll();
    }
    if (const auto bot = role.As<AIBase>(); bot && bot->aiView) {
        if (const auto view = bot->aiView.Lock().As<PVPAttackerTransform>()) view->SetInvisible(true);
    }
    if (const auto states = StatesOf(role)) {
        // The protection after the invisibility lasts as long as the seals add up to, so without
        // seals its duration is 0.
        states->AddTimerState(SpecialStateID::TeleportDefence,
                              SealSum(role, &ITeleportingDefTimerPercent::ChangedTeleportingDefTimePercent));
    }
}

void PVPTeleportingElement::OnReload() {
    const auto role = owner.Lock().As<Role>();
    // A reload brings a new arrow into the hands, so the invisible look is applied again while the
    // state holds.
    if (role && combat::Holds(role, SpecialStateID::Invisible)) role->SetPlayerMaterial(true);
}

void PVPTeleportingElement::OnRoleRebirth(const Ref<IRole>& role) {
    if (!IsOwner(role)) return;
    if (const auto player = role.As<Role>()) player->SetPlayerMaterial(false);
}

void PVPTeleportingElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                      const Ref<IArrow>& arrow) {
    PlayerCastSkill::OnRoleDie(dead, attacker, hitMaterial, arrow);
    if (!IsOwner(dead)) return;
    // A death between the press and the second mark would otherwise still teleport the owner if it
    // were alive again by then.
    vanishing.Stop();
    const auto states = StatesOf(dead);
    if (!states) return;
    // The first removal grants the defence, the second takes it away.
    states->RemoveState(SpecialStateID::Invisible);
    states->RemoveState(SpecialStateID::TeleportDefence);
}

void PVPTeleportingElement::Dispose() {
    PlayerCastSkill::Dispose();
    vanishing.Stop();
    Events::Event_PVP_OnHitRoleSkill.Unregister({this, &PVPTeleportingElement::OnAfterRoleHurt});
    Events::Event_PVP_OnRemoveSpeicalState.Unregister({this, &PVPTeleportingElement::OnRemoveSpeicalState});
    Events::Event_RefArrow.Unregister({this, &PVPTeleportingElement::OnReload});
}

// The hand crossbow's volley

void PVPUseHandCrossbowElement::Bind(const Ref<IRole>& role, const Ref<EquipmentSkillInfo>& skill) {
    // Goes straight to the base, as this skill has routines of its own in place of the shared
    // cast. The role must be set here, because its elements are extended below.
    PVPSkillElementBase::Bind(role, skill);
    onUse = false;
    maxArrowCount = TruncateToInt(Attribute(0));
    damagePercent = Attribute(1);
    // Player and bots report their shots through different events, and only the one that fits the
    // owner is heard; both lead to the same countdown.
    if (combat::IsLocalPlayer(role)) {
        Events::Event_PlayerShot.Register({this, &PVPUseHandCrossbowElement::OnPlayerShot});
    } else {
        Events::Event_PVP_OnAISNFire.Register({this, &PVPUseHandCrossbowElement::OnAISNShot});
    }
    role->elements.Add(New<PVPHandCrossbowMarkElement>(role));
    const auto stats = PVPBattleRoleInfo::Of(role);
    equipWeaponInfo = stats ? stats->weaponInfo : nullptr;
    if (const auto talents = role->GetElement<PVPTalentElement>()) {
        // The talent's bolts are added to the row's: 6 and a talent value of 2 make 8. This comes
        // before the weapon is built, which takes the total as its count.
        maxArrowCount += TruncateToInt(talents->GetTalentValue(TalentType::Passive_Eagle));
    }
    // The volley shoots as fast as the crossbow can at its best.
    const Ref<WeaponInfo> crossbow = WeaponSystem::Instance().GetWeapon(kHandCrossbow);
    // A mixed weapon: damage and name from the owner's own, pace and id from the crossbow. The
    // damage is read once, at binding.
    hcWeaponInfo = New<WeaponInfo>(equipWeaponInfo ? equipWeaponInfo->GetDamage() : 0, 0.1f,
                                   crossbow ? crossbow->max_shotInterval : 0, maxArrowCount, kHandCrossbow,
                                   equipWeaponInfo ? equipWeaponInfo->name : std::string(), WeaponType::HandArch, 1);
}

void PVPUseHandCrossbowElement::Use() {
    PVPSkillElementBase::Use();
    // Shots count only while this is set. For the player it comes after the swap, so nothing fired
    // before the crossbow is out lowers the bolts.
    onUse = true;
    bulletCount = maxArrowCount;
    if (const auto marks = owner.Lock()->GetElement<PVPHandCrossbowMarkElement>()) marks->ActiveMark(true);
}

void PVPUseHandCrossbowElement::PlayerUseSkill() {
    const auto role = owner.Lock().As<Role>();
    if (!role || !role->AddBuff(BuffID::PVPSkill, BuffType::Ignore, 1, 0)) return;
    // The damage state is set at the press, before the weapon changes, so the first bolt already
    // falls under it.
    if (const auto states = StatesOf(role)) states->AddState(SpecialStateID::UseHandCrossHurtPercent, damagePercent);
    running.Stop();
    running = StartRoutine(PlayerUse(this));
}

Routine PVPUseHandCrossbowElement::PlayerUse(Ref<PVPUseHandCrossbowElement> self) {
    const auto role = self->owner.Lock().As<Role>();
    SwitchInput(false);
    if (const auto stats = PVPBattleRoleInfo::Of(role)) stats->weaponInfo = self->hcWeaponInfo;
    role->AddBuff(BuffID::HandCrossbowsHoldDraw, BuffType::Ignore, 1, 0);
    // The crosshair belongs to the weapon being put away, so it is remembered here and handed to
    // the crossbow after the change. The new weapon would otherwise have none to control.
    const Weak<CrosshairBase> crosshair = role->weapon ? role->weapon->weaponStar : Weak<CrosshairBase>();
    const bool crossbowInHand = role->weapon && role->weapon->info && role->weapon->info->type == WeaponType::HandArch;
    if (crossbowInHand) {
        co_await ChangeWeapon(self, kHandCrossbow, RoleAnimType::Speical, "S_trplace_1");
    } else {
        co_await ChangeWeapon(self, kHandCrossbow, RoleAnimType::PutDown, "0");
    }
    role->weapon->weaponStar = crosshair;
    role->weapon->IgnoreReload = true;
    // Reloading stays blocked for the whole volley, and PlayerCancel or
    // PlayerCancelSkillImmediately lifts it again.
    Events::Event_LimitReload.Dispatch(true);
    self->Use();
    // The skill buff covers just the swap. HandCrossbowsHoldDraw stays on while the volley lasts.
    role->RemoveBuff(BuffID::PVPSkill);
    SwitchInput(true);
}

Routine PVPUseHandCrossbowElement::ChangeWeapon(Ref<PVPUseHandCrossbowElement> self, int weaponID, RoleAnimType clip,
                                                std::string subClip) {
    const auto role = self->owner.Lock().As<Role>();
    const Ref<Weapon> held = role->weapon.Lock();
    const Ref<AnimPlay> putAway = held && held->animatorCtrl ? held->animatorCtrl->Play(clip, subClip) : nullptr;
    // The last bolt's shot ends the volley while it is still leaving the crossbow: the weapon is never swapped
    // inside it, even without a clip to wait for.
    if (!putAway) co_await NextFrame();
    co_await EndOf(putAway);
    role->ChangeToWeapon(WeaponSystem::Instance().GetWeapon(weaponID));
    // The new weapon is there only some time after the request, so the routine waits first for it
    // to exist and then for its reload to be done. Callers use role->weapon right afterwards
    // without testing it.
    co_await Until([role] { return static_cast<bool>(role->weapon); });
    co_await Until([role] { return role->isReload; });
    // A new weapon has to take on the look of its owner, who may be invisible at this moment.
    role->SetPlayerMaterial(combat::Holds(role, SpecialStateID::Invisible));
    if (role->weapon->animatorCtrl) role->weapon->animatorCtrl->Play(RoleAnimType::TakeOutWeapon, "0");
}

void PVPUseHandCrossbowElement::OnPlayerShot() {
    if (!onUse) return;
    // With 8 bolts the eighth shot brings the count to 0 and ends the volley.
    if (--bulletCount <= 0) CancelUse();
}

void PVPUseHandCrossbowElement::CancelUse() {
    running.Stop();
    // Takes over the handle of the running routine, so use and cancel do not both work on the
    // weapon.
    running = StartRoutine(PlayerCancel(this));
    onUse = false;
    if (const auto marks = owner.Lock()->GetElement<PVPHandCrossbowMarkElement>()) marks->ActiveMark(false);
}

Routine PVPUseHandCrossbowElement::PlayerCancel(Ref<PVPUseHandCrossbowElement> self) {
    const auto role = self->owner.Lock().As<Role>();
    if (!role) co_return;
    const Ref<WeaponInfo> own = WeaponSystem::Instance().currentWeapon;
    SwitchInput(false);
    role->AddBuff(BuffID::PVPSkillAnim, BuffType::Ignore, 1, 0);
    co_await ChangeWeapon(self, own ? own->weaponID : 0, RoleAnimType::Speical, "S_trplace_1");
    role->RemoveBuff(BuffID::HandCrossbowsHoldDraw);
    role->weapon->IgnoreReload = false;
    if (const auto stats = PVPBattleRoleInfo::Of(role)) stats->weaponInfo = own;
    role->RemoveBuff(BuffID::PVPSkillAnim);
    Events::Event_LimitReload.Dispatch(false);
    // The damage state outlives the swap so that bolts still in the air are judged by it and not
    // as shots of the owner's own weapon. The input stays off until then as well.
    co_await Seconds(kVolleyAftermath);
    if (const auto states = StatesOf(role)) states->RemoveState(SpecialStateID::UseHandCrossHurtPercent);
    SwitchInput(true);
}

// Undoes the volley in one step, without clips or waits, when its routines have been stopped. It
// restores everything whatever stage was reached, including input that a broken-off swap had
// turned off.
void PVPUseHandCrossbowElement::PlayerCancelSkillImmediately() {
    const auto role = owner.Lock().As<Role>();
    if (!role) return;
    if (const auto states = StatesOf(role)) states->RemoveState(SpecialStateID::UseHandCrossHurtPercent);
    const Ref<WeaponInfo> own = WeaponSystem::Instance().currentWeapon;
    role->ChangeToWeapon(own);
    role->RemoveBuff(BuffID::HandCrossbowsHoldDraw);
    if (role->weapon) role->weapon->IgnoreReload = false;
    if (const auto marks = role->GetElement<PVPHandCrossbowMarkElement>()) marks->ActiveMark(false);
    if (const auto stats = PVPBattleRoleInfo::Of(role)) stats->weaponInfo = own;
    onUse = false;
    Events::Event_LimitReload.Dispatch(false);
    SwitchInput(true);
}

void PVPUseHandCrossbowElement::OnNPCUseStart(const Ref<AIBase>&) {
    running.Stop();
    running = StartRoutine(NPCUse(this));
}

Routine PVPUseHandCrossbowElement::NPCUse(Ref<PVPUseHandCrossbowElement> self) {
    const auto bot = self->owner.Lock().As<PVPAttacker>();
    if (!bot) co_return;
    if (const auto states = StatesOf(bot))
        states->AddState(SpecialStateID::UseHandCrossHurtPercent, self->damagePercent);
    self->isUsingSkill = true;
    if (const auto stats = PVPBattleRoleInfo::Of(bot)) stats->weaponInfo = self->hcWeaponInfo;
    bot->ChangeWeapon(kHandCrossbow);
    ShowBotWeapon(bot, true);
    // One frame is given to the change before the weapon is asked whether it is complete.
    co_await NextFrame();
    co_await Until([bot] { return bot->pvpAIWeapon && bot->pvpAIWeapon->IsComplete(); });
    bot->PlayAnim(ToString(PVPNPCAnim::SN_DaiJi), 1);
    self->onUse = true;
    const BehaviorName before = TreeBeforeSkill(bot);
    // The bot goes on with what it was doing, in the crossbow's form: from an attack to SNAttack,
    // from anything else to SNSearch.
    const bool wasFighting =
        before == BehaviorName::Model_PVP_Attacker_Attack || before == BehaviorName::Model_PVP_Attacker_SNAttack;
    SwitchBotTree(bot,
                  wasFighting ? BehaviorName::Model_PVP_Attacker_SNAttack : BehaviorName::Model_PVP_Attacker_SNSearch);
}

void PVPUseHandCrossbowElement::OnAISNShot(const Ref<PVPAttacker>& attacker) {
    // The event is heard by the elements of all bots, so the shooter has to be compared with the
    // owner.
    if (!IsOwner(attacker) || !onUse) return;
    if (--bulletCount > 0) return;
    running.Stop();
    running = StartRoutine(NPCCancel(this));
}

Routine PVPUseHandCrossbowElement::NPCCancel(Ref<PVPUseHandCrossbowElement> self) {
    const auto bot = self->owner.Lock().As<PVPAttacker>();
    if (!bot) co_return;
    const auto tree = [bot] { return bot->AiCtrl ? bot->AiCtrl->BehavCtrl : nullptr; };
    // The tree rests while the weapon is changed, so the bot does not try to shoot with empty
    // hands. It goes on after the own weapon has been filled.
    if (const auto behaviour = tree()) behaviour->PauseBehavior();
    constexpr float kPutAwaySeconds = 0.2f;
    // PlayAnim gives the clip's length, and the crossbow disappears 0.2 seconds before its end: in
    // a clip of 1 second at 0.8. A clip shorter than that waits 0.
    co_await Seconds(std::max(bot->PlayAnim(ToString(PVPNPCAnim::SN_RengNu), 1) - kPutAwaySeconds, 0.f));
    if (bot->pvpAIWeapon) bot->pvpAIWeapon->SetActive(false);
    ShowBotWeapon(bot, false);
    co_await Seconds(kPutAwaySeconds);
    bot->ChangeWeapon(self->equipWeaponInfo ? self->equipWeaponInfo->weaponID : 0);
    ShowBotWeapon(bot, true);
    co_await NextFrame();
    co_await Until([bot] { return bot->pvpAIWeapon && bot->pvpAIWeapon->IsComplete(); });
    bot->pvpAIWeapon->Filling();
    co_await Seconds(bot->PlayAnim(ToString(PVPNPCAnim::SN_RengNu_SheJian), 1));
    self->onUse = false;
    if (const auto behaviour = tree()) {
        behaviour->ContinueBehavior();
        // The way back from NPCUse's choice: SNAttack becomes Attack, and any other tree becomes
        // Search.
        behaviour->SwitchBT(behaviour->BtName() == BehaviorName::Model_PVP_Attacker_SNAttack
                                ? BehaviorName::Model_PVP_Attacker_Attack
                                : BehaviorName::Model_PVP_Attacker_Search);
    }
    self->isUsingSkill = false;
    if (const auto stats = PVPBattleRoleInfo::Of(bot)) stats->weaponInfo = self->equipWeaponInfo;
    if (const auto marks = bot->GetElement<PVPHandCrossbowMarkElement>()) marks->ActiveMark(false);
    co_await Seconds(kVolleyAftermath);
    if (const auto states = StatesOf(bot)) states->RemoveState(SpecialStateID::UseHandCrossHurtPercent);
}

// The bot's counterpart of the immediate cancel. It leaves the behaviour tree alone and keeps the
// current weapon when the own one is unknown.
void PVPUseHandCrossbowElement::AICancelSkillImmediately() {
    const auto bot = owner.Lock().As<PVPAttacker>();
    if (!bot) return;
    if (const auto states = StatesOf(bot)) states->RemoveState(SpecialStateID::UseHandCrossHurtPercent);
    if (equipWeaponInfo) bot->ChangeWeapon(equipWeaponInfo->weaponID);
    onUse = false;
    isUsingSkill = false;
    if (const auto stats = PVPBattleRoleInfo::Of(bot)) stats->weaponInfo = equipWeaponInfo;
    if (const auto marks = bot->GetElement<PVPHandCrossbowMarkElement>()) marks->ActiveMark(false);
}

void PVPUseHandCrossbowElement::OnRoleRebirth(const Ref<IRole>& role) {
    if (!IsOwner(role)) return;
    // Stopped first, so that a half-finished swap cannot go on after the state has been restored
    // and change the weapon once more.
    running.Stop();
    if (combat::IsLocalPlayer(role)) return PlayerCancelSkillImmediately();
    AICancelSkillImmediately();
}

void PVPUseHandCrossbowElement::OnRoleDie(const Ref<IRole>& dead, const Ref<IRole>& attacker, HitMaterial hitMaterial,
                                          const Ref<IArrow>& arrow) {
    PVPSkillElementBase::OnRoleDie(dead, attacker, hitMaterial, arrow);
    // Death only halts the routines; weapon, buffs and marks are put right at the rebirth.
    if (IsOwner(dead)) running.Stop();
}

void PVPUseHandCrossbowElement::Dispose() {
    PVPSkillElementBase::Dispose();
    // Bind registered one of these two, depending on the owner. Both are dropped, so the owner
    // need not be asked again when it may already be gone.
    Events::Event_PlayerShot.Unregister({this, &PVPUseHandCrossbowElement::OnPlayerShot});
    Events::Event_PVP_OnAISNFire.Unregister({this, &PVPUseHandCrossbowElement::OnAISNShot});
    running.Stop();
}

// Skills are made by class name from the element in their row, so a name here has to match the
// data, and a skill left out of this list could not be created.
REGISTER_CLASS(PVPAddHPElement);
REGISTER_CLASS(PVPBlockElement);
REGISTER_CLASS(PVPBombElement);
REGISTER_CLASS(PVPCriticalElement);
REGISTER_CLASS(PVPEagleSkillElement);
REGISTER_CLASS(PVPIgnoreDefenseElement);
REGISTER_CLASS(PVPIgnoreHurtElement);
REGISTER_CLASS(PVPKnifeChopElement);
REGISTER_CLASS(PVPPoisonElement);
REGISTER_CLASS(PVPShieldSkillElement);
REGISTER_CLASS(PVPTeleportingElement);
REGISTER_CLASS(PVPUseHandCrossbowElement);

}  // namespace game
