/*
 * Brings a defence battle from an empty scene to play, one step after another in the order of the
 * step queue's values. A step does its work in Begin, either at once or in a routine handed to
 * Keep, and reports its end with Done. The steps share no fields and pass their results on through
 * the battle controllers: the flight stores its camera there for the countdown to destroy, and the
 * defender step fills the list that the placing step reads. The loading cover goes up before the
 * player's role loads and comes down when the HUD opens, so the steps between run behind it.
 */
#include "game/battle/kinds/gve/GVESteps.h"

#include "engine/render/Camera.h"
#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/gve/DefenceScreens.h"
#include "game/battle/kinds/gve/GVEMatchSystem.h"
#include "game/battle/kinds/gve/GVEScoring.h"
#include "game/battle/kinds/gve/fighters/GVEAIDefender.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/devtools/GVETest.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/player/Role.h"
#include "game/player/animation/AnimPlay.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/weapons/Weapon.h"
#include "game/resources/ResMgr.h"

namespace game {
namespace {

constexpr float kFarClip = 10000;

Ref<BattleGVEController> Battle() { return game::Battle<BattleGVEController>(); }

// Gives null without a battle controller, so callers test the level before they read it.
Ref<GVELevelInfo> LevelOfBattle() {
    const Ref<BattleGVEController> battle = Battle();
    return battle ? battle->LevelInfo() : nullptr;
}

/// Each angle in 0 to 360 degrees.
Vec3 Wrapped(Vec3 euler) {
    // fmod keeps the sign of its input, hence the second step: 725 becomes 5, while -30 stays -30
    // and is then lifted to 330.
    for (int axis = 0; axis < 3; ++axis) {
        euler[axis] = std::fmod(euler[axis], 360.0f);
        if (euler[axis] < 0) euler[axis] += 360;
    }
    return euler;
}

}  // namespace

// The names registered here have to match those in GVENodeQueue, since a step is known by its
// name.
REGISTER_CLASS(GVEInitTarget);
REGISTER_CLASS(GVEPlayEnterAnimation);
REGISTER_CLASS(GVEStartRemainTime);
REGISTER_CLASS(GVEInitPlayer);
REGISTER_CLASS(GVEInitDefender);
REGISTER_CLASS(GVEInitDefenderPosition);
REGISTER_CLASS(GVEOpenHUDUI);

// The defended targets

void GVEInitTarget::Begin() {
    const Ref<GVELevelInfo> level = LevelOfBattle();
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    // With no level or no unit controller nothing is built, yet the step still reports Done so
    // that the start-up goes on.
    if (level && units) {
        // The crystal is built from the same kind of record as an obstacle, with just its place
        // and model filled in.
        const auto place = New<GVEObstacleData>();
        place->position = level->targetPos;
        place->modelName = ToString(level->targetModel);
        units->gveTarget = New<GVECrystal>(place);
        for (const Ref<GVEObstacleData>& record : level->obstacleList) {
            // A record that yields no obstacle is left out, so the list holds no null entries from
            // here.
            if (const Ref<GVEObstacle> obstacle = GVEObstacle::Create(record)) units->obstavleList.Add(obstacle);
        }
    }
    Done();
}

// The fly-over

void GVEPlayEnterAnimation::Begin() {
    const Ref<BattleGVEController> battle = Battle();
    const Ref<Camera> camera = MakeSceneCamera();
    const Ref<Entity> object = camera->entity;
    camera->farClip = kFarClip;
    // EndFlyOver finds the camera through this field when the countdown has to remove it.
    if (battle) battle->camera = object;
    DefenceScreens().ShowPrepare();
    const Ref<GVELevelInfo> level = LevelOfBattle();
    if (level) {
        // The camera takes its starting pose while the cover is still up, so the first visible
        // frame is already that of the flight.
        object->SetPosition(level->startCameraPos);
        object->SetRotation(FromEuler(level->startCameraRotate));
    }
    // The flight is there to be seen: it and the step's three seconds begin once the cover of the scene's loading
    // has gone. The flight goes on over the countdown, until the countdown takes the camera away.
    const Weak<GVEPlayEnterAnimation> self = this;
    // The routine gets its values as parameters because those are copied into its frame; captures
    // would live in the lambda object, which can be gone after the first wait.
    Keep(StartRoutine([](Weak<GVEPlayEnterAnimation> self, Weak<Entity> flown, Ref<GVELevelInfo> level) -> Routine {
        co_await Until([] { return !BattleScreens().IsLoading(); });
        // The step may have ended while the cover was up, so it is looked up again after the wait.
        const Ref<GVEPlayEnterAnimation> step = self.Lock();
        if (!step) co_return;
        step->Keep(Delay::Seconds(kSeconds, {step.Get(), [self] {
                                                 if (const Ref<GVEPlayEnterAnimation> shown = self.Lock())
                                                     shown->Done();
                                             }}));
        // Unlike the delay, the flight is not handed to Keep, because it has to outlast this step.
        if (level) StartRoutine(Fly(flown, level->startCameraPos, level->endCameraPos));
    }(self, object, level)));
}

// The countdown

IKindScreens& GVEStartRemainTime::Screens() const { return DefenceScreens(); }

void GVEStartRemainTime::EndFlyOver() {
    const Ref<BattleGVEController> battle = Battle();
    if (battle && battle->camera) battle->camera->Destroy();
}

// The player

void GVEInitPlayer::Begin() {
    // The cover stays up until GVEOpenHUDUI lowers it.
    RaiseCover();
    Keep(StartRoutine(Load()));
}

Routine GVEInitPlayer::Load() {
    Player& player = *Player::player;
    // A role that is already there is used again rather than loaded a second time.
    if (!player.role) player.LoadGVERole(BattleController::Instance().roleTransform.Lock());
    // Both the role and its weapon are awaited, so the lines up to the next wait use them without
    // a test.
    co_await Until([&player] { return player.role && player.role->weapon; });
    const Ref<Role> role = player.role.Lock();
    // Old buffs are cleared before InitPlayer is added, or the clearing would take that one away
    // too.
    if (const Ref<BuffElement> buffs = role->GetElement<BuffElement>()) buffs->Clear();
    ClipView(*role, kFarClip);
    role->AddBuff(BuffID::InitPlayer);
    if (role->weapon->animatorCtrl) role->weapon->animatorCtrl->Play(RoleAnimType::Idle, "0");
    role->InitBirthProperty();
    if (const Ref<BattleGVEValueController> scoring = BattleCtrl<BattleGVEValueController>())
        scoring->RegisterRole(role);
    role->ShowSelf(true);
    role->RemoveBuff(BuffID::InitPlayer);
    // A weapon that disappears also ends this wait; the test below then finishes the step instead
    // of leaving the start-up hanging.
    co_await Until([role] { return !role->weapon || role->weapon->ArrowContainer; });
    const Ref<Weapon> weapon = role->weapon.Lock();
    if (!weapon) co_return Done();
    ReadyArrows(*role);
    const Ref<AnimPlay> drawing =
        weapon->animatorCtrl ? weapon->animatorCtrl->Play(RoleAnimType::TakeOutWeapon, "0") : nullptr;
    // With no animation there is no completion to wait for, so the step has to finish here.
    if (!drawing) {
        GameDebug::Log("玩家拿出武器完成");
        co_return Done();
    }
    drawing->OnComplete({this, [this] {
                             GameDebug::Log("玩家拿出武器完成");
                             Done();
                         }});
}

// The defenders

void GVEInitDefender::Begin() {
    if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>()) {
        for (const Ref<GVEMatchDefenderInfo>& match : GVEMatchSystem::gveMatchInfos) units->CreateDefenderAI(match);
    }
    Keep(StartRoutine(AwaitReady()));
}

Routine GVEInitDefender::AwaitReady() {
    co_await Until([] {
        // The controller is looked up at each test, so the wait also ends if it goes away.
        const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
        return !units || units->defenderList.All([](const Ref<AIBase>& ai) {
            const auto defender = ai.As<RoleAIBase>();
            // An entry that is not a RoleAIBase has nothing to dress or arm and counts as ready.
            return !defender || defender->IsComplete();
        });
    });
    Done();
}

// The places

void GVEInitDefenderPosition::Begin() { Keep(StartRoutine(Place())); }

// Gives the player a random firing place and hands the others to the defenders in list order.
Routine GVEInitDefenderPosition::Place() {
    const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>();
    co_await Until([units] {
        return !units || units->defenderList.All([](const Ref<AIBase>& defender) { return defender->HasCtrls(); });
    });
    const Ref<GVELevelInfo> level = LevelOfBattle();
    const Ref<Role> role = Role::Current();
    // Without places nobody is moved, and the empty list never reaches the random draw below.
    if (!level || level->defenderPos.Count() == 0) co_return Done();
    List<Vec3> places = level->defenderPos;
    List<Vec3> angles = level->defenderRotate;
    // Remembers the level's own number of each place, which would be lost once the player's place
    // is removed.
    List<int> indices;
    for (int index = 0; index < places.Count(); ++index) indices.Add(index);
    const int mine = Random::Range(0, places.Count());
    if (role) {
        // The level may list fewer angles than places; a place without one faces angle zero.
        const Vec3 angle = mine < angles.Count() ? angles[mine] : Vec3(0);
        role->SetPosDir(places[mine] + Vec3(0, kRaise, 0), angle);
        if (const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>()) {
            // The first range leaves turning sideways unlimited, and the second holds the pitch
            // within 70 degrees either way of the reference.
            control->SetReferenceLine(Wrapped(role->entity->Euler()),
                                      {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()},
                                      {-kPitchLimit, kPitchLimit});
        }
    }
    // With places 0 to 3 and the player on 1, indices becomes 0, 2, 3, so the second defender
    // stands on place 2. During a test the player's place stays in the list and a defender can be
    // put there as well.
    if (!GVETest::Instance().isOnTest) {
        places.RemoveAt(mine);
        if (mine < angles.Count()) angles.RemoveAt(mine);
        indices.RemoveAt(mine);
    }
    if (units) {
        // Defenders beyond the number of places stay where they are.
        for (int index = 0; index < units->defenderList.Count() && index < places.Count(); ++index) {
            const Ref<AIBase> defender = units->defenderList[index];
            if (const Ref<Entity> body = defender->view()) {
                body->SetPosition(places[index]);
                // Defenders take just the yaw of the listed angle, so they stand upright whatever
                // its tilt.
                const float yaw = index < angles.Count() ? angles[index].y : 0;
                body->SetRotation(FromEuler(Vec3(0, yaw, 0)));
            }
            // Its target choice reads the bonus of the routes as seen from its own place.
            if (const Ref<GVEDefenderBattleRoleInfo> values = GVEDefenderBattleRoleInfo::Of(defender))
                values->positionIndex = index < indices.Count() ? indices[index] : index;
        }
    }
    Done();
}

// The HUD

void GVEOpenHUDUI::Begin() {
    DefenceScreens().OpenHud();
    // Control is handed over in this last step, when the role is loaded and placed.
    if (const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>()) control->SwitchCanBeControl(true);
    LowerCover(kLoadingSeconds);
    Done();
    GameDebug::Log("GVE: the HUD is open");
}

}  // namespace game
