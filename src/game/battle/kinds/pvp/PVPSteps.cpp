/*
 * Runs the start of a match as a chain of steps, then times the match itself. Each step does its
 * work in Begin or in a routine started there, and calls Done to end. The steps hand state on
 * through the controllers and the player's role: the fly-over leaves its camera for the countdown
 * to destroy and requests the prefab for the opponents' views, and the role that InitPVPPlayer
 * builds is the one PVPTakeWeapon arms and PVPOpenHUDUI puts under control. GameTimerTask stands
 * apart and reports the result when its countdown runs out.
 */
#include "game/battle/kinds/pvp/PVPSteps.h"

#include "engine/render/Camera.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/MatchScreens.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/combat/PVPSkillElement.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/GameDebug.h"
#include "game/core/time/Timer.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/data/tables/WeaponTables.h"
#include "game/player/Role.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/roles/RoleSystem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/pvp/PVPMatchSystem.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

// Serves both as the key in aiTransformCache and as the last part of the prefab path, so the two
// change together.
constexpr char kBotModel[] = "PVPAttacker";
constexpr char kBotTree[] = "Model_PVP_Attacker_Bron";
constexpr int kBotRow = 5;
// The roleID of the suit that makes the fly-over load the weapon kHandCrossbow ahead of time.
constexpr int kHandCrossbowSuit = 5;
constexpr int kHandCrossbow = 420101;
constexpr float kHudLoadingSeconds = 0.3f;
constexpr float kHudLoadingAgainSeconds = 0.5f;
constexpr float kFarClip = 1000;
constexpr float kPitchLimit = 75;

Ref<BattlePVPController> Match() { return Battle<BattlePVPController>(); }

// Builds a fresh item on each call, so the opponents do not share one record.
Ref<AIItem> GetPVPAIItem() {
    const auto item = New<AIItem>();
    item->camp = AIType::Enemy;
    item->ID = kBotRow;
    item->defaultBT = kBotTree;
    item->isPauseBT = true;
    item->isKey = true;
    item->isVehicle = true;
    item->type = AISubType::PVPAttacker;
    item->model = AIModelID::PVPAttacker;
    return item;
}

}  // namespace

// The registered names must match the entries of PVPNodeQueue, so renaming a step means renaming
// its entry too.
REGISTER_CLASS(PVPPlayEnterAnimation);
REGISTER_CLASS(PVPStartRemainTime);
REGISTER_CLASS(InitPVPPlayer);
REGISTER_CLASS(InitPVPNPC);
REGISTER_CLASS(PVPTakeWeapon);
REGISTER_CLASS(PVPOpenHUDUI);

// The fly-over

void PVPPlayEnterAnimation::Begin() {
    const Ref<BattlePVPController> match = Match();
    const Ref<Camera> camera = MakeSceneCamera();
    const Ref<Entity> object = camera->entity;
    // Kept on the match because another step, PVPStartRemainTime, destroys this camera in
    // EndFlyOver.
    match->camera = camera;
    MatchScreens().ShowPrepare();
    // Without map data the camera does not fly, but the preloads and the timed end below still
    // run.
    if (const Ref<PVPLevelInfo> map = match->PVPLevel ? match->PVPLevel->levelInfo : nullptr) {
        object->SetPosition(map->startCameraPos);
        object->SetRotation(FromEuler(map->startCameraRotate));
        Keep(StartRoutine(Fly(object, map->startCameraPos, map->endCameraPos)));
    }
    ResMgr& resources = ResMgr::Instance();
    for (const char* bundle : {"base_ai", "bear_ai", "eagle_ai", "wolf_ai", "default_ai"}) {
        resources.PreloadEquipmentBundle(bundle);
    }
    EquipmentSystem& equipment = EquipmentSystem::Instance();
    if (equipment.currentRole && equipment.currentRole->roleID == kHandCrossbowSuit) {
        if (const auto crossbow = WeaponSystem::Instance().GetWeapon(kHandCrossbow)) {
            resources.LoadWeapon<Entity>(crossbow->weaponData->name, "Prefab/Prefab", {});
        }
    }
    for (const auto& [type, piece] : equipment.equipedInfoDir) {
        // A role path of "0" stands for no model, so there is no bundle to load.
        if (!piece || piece->rolePath == "0") continue;
        const std::string& path = piece->rolePath;
        const size_t cut = path.rfind('_');
        // Cuts the path at its last underscore and lowers the case: "Suit_Fox_01" asks for
        // "suit_fox". A path with no underscore is used whole.
        resources.PreloadEquipmentBundle(ToLower(path.substr(0, cut == std::string::npos ? path.size() : cut)));
    }
    // The opponents' view template is asked for once a match, and only where the game has one: the bots then wait
    // for it.
    const std::string bot = Format("PVP/PVPAI/{0}", kBotModel);
    const Ref<BattlePVPAIController> ai = BattleCtrl<BattlePVPAIController>();
    if (ai && !ai->waitingRolePrefab && !resources.aiTransformCache.Contains(kBotModel) && Assets::Find<Entity>(bot)) {
        // Set before the load starts, so a second pass through here does not request the prefab
        // again.
        ai->waitingRolePrefab = true;
        // The callback captures nothing, so it can run after this step is gone. A failed load
        // leaves the cache without an entry.
        resources.PreloadPrefab<Entity>(bot, {[](const Ref<Entity>& prefab) {
                                            if (prefab) ResMgr::Instance().aiTransformCache.Set(kBotModel, prefab);
                                        }});
    }
    // The step ends after a fixed time, whether or not the flight and the preloads have finished.
    Keep(Delay::Seconds(kSeconds, {this, [this] { Done(); }}));
}

// The countdown

IKindScreens& PVPStartRemainTime::Screens() const { return MatchScreens(); }

// The camera is held weakly by the match, so it may already be gone. The cover is raised either
// way; PVPOpenHUDUI lowers it.
void PVPStartRemainTime::EndFlyOver() {
    if (const Ref<BattlePVPController> match = Match()) {
        if (const Ref<Camera> camera = match->camera.Lock()) camera->entity->Destroy();
    }
    RaiseCover();
}

// The player

void InitPVPPlayer::Begin() {
    GameDebug::Log("PVP: the player's role is made");
    Keep(StartRoutine(Load()));
}

Routine InitPVPPlayer::Load() {
    Player& player = *Player::player;
    // A role that already exists is kept and waited for like a new one.
    if (!player.role) player.LoadPVPRole(BattleController::Instance().roleTransform.Lock());
    // Everything below uses the role and its weapon without waiting again, so all three conditions
    // must hold first.
    co_await Until([&player] { return player.role && player.role->weapon && player.LoadRoleEquipComplete; });
    const Ref<Role> role = player.role.Lock();
    // Old buffs go before InitPlayer is added further down; clearing later would wipe that one
    // too.
    if (const Ref<BuffElement> buffs = role->GetElement<BuffElement>()) buffs->Clear();
    // The player's role joins the AI controller's list of all roles, beside the opponents.
    if (const Ref<BattlePVPAIController> ai = BattleCtrl<BattlePVPAIController>()) ai->allRole.Add(role);
    // BirthElement has to be in place before the BirthAtFirst call below, which fetches it without
    // a null check.
    role->elements.Add(New<BirthElement>(role));
    role->elements.Add(New<PVPShieldElement>(role));
    role->elements.Add(New<EquipmentElement>(role));
    role->elements.Add(New<SealElement>(role));
    role->elements.Add(New<SpecialStateElement>(role));
    if (const Ref<PVPSkillElement> eagle = PVPSkillElement::Create("PVPEagleElement", role)) role->elements.Add(eagle);
    role->elements.Add(New<PassiveSkillElement>(role));
    ClipView(*role, kFarClip);
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().currentRole;
    // With no suit, or a suit with no equipped skill, the role goes without this element and the
    // set-up carries on.
    if (const Ref<EquipmentSkillInfo> skill = suit ? EquipmentSkillSystem::Instance().GetEquipedSkill(suit) : nullptr) {
        if (const Ref<PVPSkillElement> element = PVPSkillElement::Create(skill->element, role, skill)) {
            role->elements.Add(element);
        }
    }
    // Held while the role is being set up and taken off again after Done.
    role->AddBuff(BuffID::InitPlayer);
    if (role->weapon && role->weapon->animatorCtrl) role->weapon->animatorCtrl->Play(RoleAnimType::Idle, "0");
    role->InitBirthProperty();
    role->GetElement<BirthElement>()->BirthAtFirst();
    if (const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>()) {
        // Turning sideways is left unbounded, while pitch stays within 75 either way of the
        // reference. The angles are read after BirthAtFirst, so they are those the role has once
        // it is born.
        control->SetReferenceLine(role->entity->Euler(),
                                  {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()},
                                  {-kPitchLimit, kPitchLimit});
    }
    Done();
    // Works on the local reference to the role, not on the step, which is already done here.
    role->RemoveBuff(BuffID::InitPlayer);
    GameDebug::Log("PVP: the player's role is ready");
}

// The opponents

void InitPVPNPC::Begin() {
    const Ref<BattlePVPAIController> ai = BattleCtrl<BattlePVPAIController>();
    aiCtrl = ai;
    PVPMatchSystem& match = PVPMatchSystem::Instance();
    // A short list is logged and built again before any opponent is made.
    if (match.NPCInfos.Count() < totalCount) {
        Log::Error("PVP: {0} opponent records for {1} opponents", match.NPCInfos.Count(), totalCount);
        match.InitNpcInfo();
    }
    const Ref<Entity> parent = BattleController::Instance().aiTransform.Lock();
    // With no AI controller the loop makes nothing, and the wait below ends at once because aiCtrl
    // is empty.
    for (int index = 0; index < totalCount && ai; ++index) {
        const Ref<AIInfo> info = New<AIInfo>()->ChangeData(GetPVPAIItem());
        info->isPauseBT = true;
        const Ref<AIBase> bot = info->CreatAI(parent);
        bot->LoadView();
        ai->AddAI(bot);
    }
    // The step is passed as a parameter because a coroutine copies its parameters into its frame.
    // A capture would die with the temporary lambda, while this reference keeps the step alive
    // through the wait.
    Keep(StartRoutine([](Ref<InitPVPNPC> step) -> Routine {
        co_await Until([step] { return !step->aiCtrl || step->aiCtrl->ALLNPCComplete(); });
        GameDebug::Log("PVP: the opponents are ready");
        step->Done();
    }(this)));
}

// The weapon

void PVPTakeWeapon::Begin() { Keep(StartRoutine(Take())); }

Routine PVPTakeWeapon::Take() {
    co_await Until([] { return Role::Current() && Role::Current()->weapon; });
    // Looks the role up anew on each check, and stops waiting if it has gone.
    co_await Until(
        [] { return !Role::Current() || (Role::Current()->weapon && Role::Current()->weapon->ArrowContainer); });
    const Ref<Role> role = Role::Current();
    if (!role || !role->weapon) co_return;
    ReadyArrows(*role);
    Done();
    GameDebug::Log("PVP: the weapon is taken");
    // The view shows one frame after Done. If the step is let go in between, Dispose shows it
    // instead.
    co_await NextFrame();
    // Set before the call so that Dispose does not show the view a second time.
    shown = true;
    role->ShowSelf(true);
}

// A step dropped before Done shows nothing here, since its arrows were not made ready.
void PVPTakeWeapon::Dispose() {
    // The controller lets a step go as soon as it is done, which may be before the view was shown: show it now.
    if (IsDone() && !shown) {
        shown = true;
        if (const Ref<Role> role = Role::Current()) role->ShowSelf(true);
    }
    BattleProcess::Dispose();
}

// The HUD

void PVPOpenHUDUI::Begin() {
    LowerCover(kHudLoadingSeconds);
    MatchScreens().OpenHud();
    if (const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>()) control->SwitchCanBeControl(true);
    LowerCover(kHudLoadingAgainSeconds);
    // False gives the normal look; the invisibility seal passes true to the same method for the
    // see-through one.
    if (const Ref<Role> role = Role::Current()) role->SetPlayerMaterial(false);
    Done();
    GameDebug::Log("PVP: the HUD is open");
}

// The clock

GameTimerTask::GameTimerTask(const Ref<PVPLevel>& level)
    : totalTime(level && level->selfData ? static_cast<float>(level->selfData->time) : 0) {}

// A timer from an earlier start is disposed first, because the new one uses the same key.
void GameTimerTask::OnStart() {
    if (timer) timer->Dispose();
    timer = New<Timer>(kTimerKey, totalTime);
    timer->Start();
}

// With no timer, before OnStart or after Dispose, this also answers true, so ask it while the task
// is running.
bool GameTimerTask::IsResult() const { return !timer || timer->RemainTime() <= 0; }

void GameTimerTask::Dispose() {
    // The member is emptied before the timer is disposed, so a second call finds nothing to do.
    if (const Ref<Timer> countdown = std::exchange(timer, nullptr)) countdown->Dispose();
}

}  // namespace game
