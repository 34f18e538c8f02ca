// A bot that fights a battle as a player would: a finger on the aim area turns the view, the fire key draws and
// shoots, and R reloads. It looks at the scene only to choose whom to aim at, and acts only through input. `aim` and
// `loose` lend its hands to a script, for one shot at a part of the body that the script chooses.

#include "apps/drive/Driver.h"
#include "apps/drive/Puzzles.h"
#include "apps/drive/Script.h"
#include "apps/drive/Sight.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/PointerDispatch.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/WeakPoints.h"
#include "game/ai/bosses/BOSS_Faraday.h"
#include "game/ai/bosses/BOSS_India_GangsterBoss.h"
#include "game/ai/bosses/BOSS_JiJia.h"
#include "game/ai/bosses/BOSS_Vampire.h"
#include "game/ai/bosses/BOSS_haiguai.h"
#include "game/ai/bosses/Boss02.h"
#include "game/ai/bosses/BossAXiuLuo.h"
#include "game/ai/bosses/BossMagma.h"
#include "game/ai/bosses/Boss_Anubis.h"
#include "game/ai/bosses/Chapter13_boss01.h"
#include "game/ai/bosses/War_Machine.h"
#include "game/ai/bosses/Yinbing_general.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/gve/BattleGVEAIController.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/core/events/Events.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/EnemyMissiles.h"
#include "game/level/Stage.h"
#include "game/level/props/Explosives.h"
#include "game/level/props/Tips.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float kFightLimitSeconds = 600;
/// The driver's own finger is 0; this one stays on the aim area.
constexpr int kAimFinger = 1;
constexpr Key kFireKey = Key::Space;
constexpr Key kReloadKey = Key::R;
/// Of the angle that is still wrong, the share that one frame's movement takes away: more overshoots.
constexpr float kAimGain = 0.35f;
constexpr float kLongestStepPixels = 80;
/// Until it has seen how the view answers, the bot assumes this.
constexpr float kFirstDegreesPerPixel = 0.1f;
constexpr float kPixelsToLearn = 30;
/// Per frame, of what has been learnt of the view's answer.
constexpr float kForgetting = 0.97f;
/// Drags of this many pixels that have turned nothing fail the fight: the player could not aim.
constexpr float kPixelsThatMustTurn = 10000;
/// A turn of more than this in one frame is a teleport or a cut to another node, not the finger's doing.
constexpr float kLargestTurnPerFrame = 45;
/// Where the aim finger goes down, as shares of the screen, tried in turn until one reaches the aim area.
constexpr Vec2 kAimSpots[] = {{0.3f, 0.55f}, {0.25f, 0.4f}, {0.4f, 0.7f}, {0.15f, 0.5f}};
/// The finger is lifted and put down again before it reaches the edge.
constexpr float kEdgeMargin = 0.12f;
/// Shots at one enemy before another gets a turn: the first may stand behind cover.
constexpr int kShotsPerTarget = 3;
/// How far from the aim point a shot may leave, at its distance.
constexpr float kHeadTolerance = 0.08f;
constexpr float kBodyTolerance = 0.15f;
constexpr float kMarkTolerance = 0.1f;
/// A striking hand or a charging ball, which moves as it attacks.
constexpr float kStrikeTolerance = 0.25f;
/// A ball of light, shot down on its way.
constexpr float kBallTolerance = 0.3f;
/// The balls of one volley of the three-headed summoner.
constexpr int kArrowsForAVolley = 3;
/// Past this the bot lets go anyway, and counts the shot as a try at its target.
constexpr float kLongestDrawSeconds = 6;
constexpr float kLongestAimSeconds = 5;
/// For a scripted shot, which may first have to wait out what the characters say.
constexpr float kScriptedAimLimitSeconds = 30;

/// Whether the attempt has been decided, and how.
class Referee : public Object {
public:
    std::optional<bool> won;

    /// The listeners drop out when the referee has gone.
    void Watch() {
        Events::Event_BattleResult.Register({this, [this](bool result, int) { won = result; }});
        Events::Event_GameRestart.Register({this, [this] { won.reset(); }});
    }
};

/// Yaw and pitch of a direction, in degrees; positive pitch looks down.
Vec2 Angles(Vec3 direction) {
    const Vec3 euler = ToEuler(LookRotation(direction));
    return {euler.y, euler.x};
}

float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

Ref<Camera> View() {
    const Ref<Role> role = Role::Current();
    return role && role->camera && role->camera->playerCamera ? role->camera->playerCamera->camera.Lock() : nullptr;
}

bool CanFight() {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    const Ref<Role> role = Role::Current();
    return player && player->canBeControl && role && role->IsArmed() && !role->isDead && !PlayerMove::isMoving &&
           View() &&
           (IsWindowOpen("HudUI") ? IsVisible("HudUI/fire") : IsWindowOpen("GVEHUDUI") && IsVisible("GVEHUDUI/fire"));
}

/// The head, or for one that has none, such as a tank, its chest.
Ref<Entity> TopPoint(const Ref<AIBase>& ai) {
    const Ref<AITransform> view = ai->aiView.Lock();
    return view->HeadPoint ? view->HeadPoint.Lock() : view->ChestPoint.Lock();
}

/// In the arena, the opponents outside the player's camp.
List<Ref<AIBase>> Opponents(const BattlePVPAIController& bots) {
    const Ref<Role> role = Role::Current();
    return bots.GetAiList([&](const Ref<AIBase>& ai) {
        return ai->CanAct() && !ai->isDead && ai->aiView && (ai->aiView->HeadPoint || ai->aiView->ChestPoint) &&
               (!role || combat::IsEnemy(role, ai));
    });
}

/// In a defence battle, the monsters that still stand.
List<Ref<AIBase>> Monsters(const BattleGVEAIController& units) {
    return units.curAIList.Where([](const Ref<AIBase>& ai) {
        return !ai->isDead && ai->CanAct() && ai->aiView && (ai->aiView->HeadPoint || ai->aiView->ChestPoint);
    });
}

List<Ref<AIBase>> Enemies() {
    if (const Ref<BattlePVPAIController> bots = BattleCtrl<BattlePVPAIController>()) return Opponents(*bots);
    if (const Ref<BattleGVEAIController> units = BattleCtrl<BattleGVEAIController>()) return Monsters(*units);
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!actors) return {};
    return actors->GetNowNodeAIList([](const Ref<AIBase>& ai) {
        return ai->AiInfo->aiType == AIType::Enemy && ai->CanAct() && (ai->aiView->HeadPoint || ai->aiView->ChestPoint);
    });
}

Ref<Entity> ActiveDescendant(const Ref<AITransform>& view, std::string_view name) {
    const Ref<Entity> found = view->entity->FindDescendant(name);
    return found && found->IsActive() ? found : nullptr;
}

/// What the mission's tip says to shoot at a boss of the fourth chapter whose body turns arrows away: the sea monster's
/// striking claw and open eyes, the crystal over the gunman, the mech's leg armour and then its pilot, the ghost
/// general's head above his breastplate. None for any other.
Ref<Entity> MarkOf(const Ref<AIBase>& enemy) {
    const Ref<AITransform> view = enemy->aiView.Lock();
    if (const Ref<BOSS_haiguai> monster = enemy.As<BOSS_haiguai>()) {
        if (monster->EyesOpen()) return view->entity->FindDescendant(monster->EyeLeft(true) ? "EyeL" : "EyeR");
        for (const bool left : {true, false}) {
            if (monster->ClawAttacking(left)) return view->entity->FindDescendant(left ? "PincerL" : "PincerR");
        }
        return nullptr;
    }
    if (const Ref<Entity> crystal = ActiveDescendant(view, "ShuiJing")) return crystal;
    if (const Ref<BOSS_JiJia> mech = enemy.As<BOSS_JiJia>()) {
        if (mech->isShotDown) return ActiveDescendant(view, "Pilot");
        if (const Ref<Entity> armour = ActiveDescendant(view, "ArmourL")) return armour;
        return ActiveDescendant(view, "ArmourR");
    }
    if (enemy.Is<Yinbing_general>()) return view->HeadPoint.Lock();
    return nullptr;
}

/// The gangster's prop on its way, which the tip says to shoot.
Ref<Entity> PropOf(const Ref<BOSS_India_GangsterBoss>& gangster) {
    return gangster->attObj && gangster->attObj->IsActive() ? gangster->attObj.Lock() : nullptr;
}

class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    /// Until the attempt has been decided; throws when it takes too long.
    void Fight() {
        if (!BattleCtrl<BattlePlayerCtrl>()) throw Error("no battle is running");
        const Ref<Referee> referee = New<Referee>();
        referee->Watch();
        const auto decided = [&] {
            const BattlePVPController* match = game::Battle<BattlePVPController>().Get();
            return referee->won.has_value() || game::Battle<BattlePVEController>()->IsResult ||
                   (match && match->IsResult) || BattleGVEController::GameIsEnd();
        };
        for (float seconds = 0; !decided(); seconds += host::Host::kStepSeconds) {
            if (seconds > kFightLimitSeconds)
                throw Error(fmt::format("no result within {} seconds", kFightLimitSeconds));
            // A node's puzzle is solved as it comes up.
            if (IsWindowOpen("MissionMiniGamePop")) {
                LetGo();
                SolvePuzzle(driver_);
            }
            // A quick-time event asks for a gesture, a landing's threshold for a choice of skill and a fall for a
            // revive: the script makes each.
            if (IsWindowOpen("QTEUI") || IsWindowOpen("SkillSelectPop") || IsWindowOpen("RebirthPop")) break;
            CanFight() ? Act() : Rest();
            driver_.Step();
        }
        LetGo();
    }

    /// Turns to the bone of the nearest enemy of that model (any, when empty) and draws, until the draw is full and
    /// the crosshair is on the bone. The finger and the fire key stay down, for `Loose`.
    void AimAndDraw(const std::string& bone, const std::string& model) {
        TurnToBone(bone, model,
                   [this](Vec3 point, float tolerance, bool isInSight) { return DrawAt(point, tolerance, isInSight); });
    }

    /// Turns to the bone of the nearest enemy of that model (any, when empty) without drawing, and lifts the finger
    /// once the crosshair is on it: what a skill that marks the monster under the crosshair asks for.
    void Face(const std::string& bone, const std::string& model) {
        TurnToBone(bone, model, [this](Vec3 point, float tolerance, bool isInSight) {
            return Turn(point) < tolerance && isInSight;
        });
        LetGo();
    }

    /// As `AimAndDraw`, at a thing of the scene by its name or path: a lever, a valve, a lock.
    void AimAtAndDraw(const std::string& name) {
        for (float seconds = 0; seconds < kScriptedAimLimitSeconds; seconds += host::Host::kStepSeconds) {
            const Ref<Entity> mark = Scene::Find(name);
            if (!mark || !mark->IsActive() || !CanFight() || !PlaceAimFinger()) {
                Rest();
            } else {
                const float distance = Max(Distance(View()->entity->Position(), mark->Position()), 1.0f);
                if (DrawAt(mark->Position(), std::atan(kMarkTolerance / distance) * kRadToDeg, true)) return;
            }
            driver_.Step();
        }
        throw Error("no " + name + " came into the crosshair");
    }

    /// Lets go of the shot that `AimAndDraw` drew.
    void Loose() {
        LetGoOfFire();
        LiftAimFinger();
        driver_.Step();
    }

private:
    /// Runs `frame` on the bone of the nearest enemy of that model each frame until it answers true.
    void TurnToBone(const std::string& bone, const std::string& model,
                    const std::function<bool(Vec3 point, float tolerance, bool isInSight)>& frame) {
        for (float seconds = 0; seconds < kScriptedAimLimitSeconds; seconds += host::Host::kStepSeconds) {
            const Ref<AIBase> enemy = Nearest(model);
            if (!enemy || !CanFight() || !PlaceAimFinger()) {
                Rest();
            } else {
                const Ref<Entity> part = enemy->aiView->entity->FindDescendant(bone);
                if (!part) throw Error(fmt::format("{} has no bone {}", ToString(enemy->AiInfo->modelID), bone));
                if (frame(part->Position(), Tolerance(part->Position()), IsInSight(enemy))) return;
            }
            driver_.Step();
        }
        throw Error(model.empty() ? "no enemy came into the crosshair" : "no " + model + " came into the crosshair");
    }

    /// One frame of turning to the point and drawing; true once the draw is full and the crosshair is within the
    /// tolerance of it.
    bool DrawAt(Vec3 point, float tolerance, bool isInSight) {
        const float error = Turn(point);
        if (!isDrawing_ && error < 3 * tolerance + 1 && !IsBusy() && Role::Current()->weapon->LoadedArrow()) {
            Input::PressKey(kFireKey);
            isDrawing_ = true;
            drawSeconds_ = 0;
        }
        return isDrawing_ && (drawSeconds_ += host::Host::kStepSeconds) > FullDrawSeconds() && error < tolerance &&
               isInSight;
    }

    void Act() {
        if (!PlaceAimFinger()) return Rest();
        if (const Ref<Entity> ball = IncomingBall()) return ShootDown(ball);
        // Between the volleys of balls the bow is reloaded, so that the next volley never finds it empty.
        if (ThrowsBalls() && ArrowsLeft() < kArrowsForAVolley && !isDrawing_ && !IsBusy()) {
            driver_.PressKey(kReloadKey);
            return;
        }
        const Ref<AIBase> enemy = ChooseTarget();
        if (!enemy) {
            LetGoOfFire();
            return;
        }
        const Aim aim = AimOf(enemy);
        const float error = Turn(aim.point);
        if (ReloadWhenEmpty()) return;
        // Nothing of him can be hurt yet: the bow stays lowered, or drawn, turned to where the next chance comes.
        if (aim.hold && !aim.drawn) return LetGoOfFire();
        Draw(enemy, aim, error);
    }

    Ref<AIBase> ChooseTarget() {
        List<Ref<AIBase>> enemies = Enemies();
        if (enemies.IsEmpty()) return nullptr;
        // The count is shot the moment he shows himself beside his armour, as the mission's tip says.
        if (const Ref<AIBase> count = enemies.Find([](const Ref<AIBase>& ai) {
                const Ref<BOSS_Vampire> vampire = ai.As<BOSS_Vampire>();
                return vampire && !vampire->invincible;
            })) {
            if (target_.Lock() != count) shotsAtTarget_ = 0;
            target_ = count;
            return count;
        }
        // One who is not worth an arrow now waits while anyone else is.
        const List<Ref<AIBase>> worth = enemies.Where([&](const Ref<AIBase>& ai) { return !AimOf(ai).hold; });
        if (!worth.IsEmpty()) enemies = worth;
        const Ref<AIBase> current = target_.Lock();
        if (current && enemies.Contains(current) && shotsAtTarget_ < kShotsPerTarget) return current;
        // The next one along, nearest first, so that one behind cover does not hold up the rest.
        const Vec3 eye = View()->entity->Position();
        List<Ref<AIBase>> byDistance = enemies;
        byDistance.SortBy([&](const Ref<AIBase>& ai) { return Distance(eye, TopPoint(ai)->Position()); });
        const int index = current ? (byDistance.IndexOf(current) + 1) % byDistance.Count() : 0;
        target_ = byDistance[Max(index, 0)];
        shotsAtTarget_ = 0;
        return target_.Lock();
    }

    Ref<AIBase> Nearest(const std::string& model) const {
        List<Ref<AIBase>> enemies = Enemies();
        if (!model.empty())
            enemies = enemies.Where([&](const Ref<AIBase>& ai) { return ToString(ai->AiInfo->modelID) == model; });
        if (enemies.IsEmpty() || !View()) return nullptr;
        const Vec3 eye = View()->entity->Position();
        enemies.SortBy([&](const Ref<AIBase>& ai) { return Distance(eye, TopPoint(ai)->Position()); });
        return enemies.First();
    }

    static float FullDrawSeconds() { return Role::Current()->weapon->info->GetDrawFullTime() + 0.1f; }

    /// Where a shot at the enemy goes: a point, and the thing that the crosshair must be on (the enemy when empty).
    struct Aim {
        Vec3 point;
        Ref<Entity> mark;
        /// Not worth an arrow now.
        bool hold = false;
        /// The mark is a part of him that the crosshair's ray may not see: a clear sight of him is enough.
        bool seenThroughHim = false;
        /// How far from the point a shot may go, when not the usual.
        float reach = 0;
        /// While holding, the bow stays drawn, for a chance that is short.
        bool drawn = false;
        /// A thing in the open that the crosshair's ray may pass: being on the point is enough.
        bool open = false;
    };

    /// The head first; after a miss, the chest. A boss whose mission's tip names what hurts him is shot there.
    Aim AimOf(const Ref<AIBase>& enemy) const {
        const Ref<AITransform> view = enemy->aiView.Lock();
        const auto at = [](const Ref<Entity>& mark) { return Aim{mark->Position(), mark}; };
        // A boss who lifts a stone over his head drops it for an arrow in his arm.
        if (const Ref<BossMagma> magma = enemy.As<BossMagma>(); magma && magma->liftStone) {
            if (const Ref<Entity> arm = view->entity->FindDescendant("ForearmR")) return {arm->Position()};
        }
        // The gatling boss with his oil drum is stopped by the blast of a drum of the level.
        if (const Ref<Chapter13_boss01> gunner = enemy.As<Chapter13_boss01>();
            gunner && gunner->GetAIState() && gunner->GetAIState()->StateName == "ThrowState") {
            if (const Ref<Entity> drum = NearestExplosive(view->entity->Position())) return at(drum);
        }
        // Anubis: the hand that strikes, then the ball that he charges; until one of them can be hit, nothing.
        if (const Ref<Boss_Anubis> anubis = enemy.As<Boss_Anubis>(); anubis && anubis->IsDefined) {
            for (const Weak<AttackPoint>& point : {anubis->leftHandPoint, anubis->rightHandPoint, anubis->ballPoint}) {
                if (point && point->canAttack)
                    return {point->entity->Position(), point->entity, false, true, kStrikeTolerance};
            }
            Aim wait{view->ChestPoint ? view->ChestPoint->Position() : TopPoint(enemy)->Position(), nullptr, true};
            wait.drawn = true;
            return wait;
        }
        // The shielded summoner: his men first, then the shield before him, then him.
        if (const Ref<BOSS_Faraday> summoner = enemy.As<BOSS_Faraday>()) {
            const bool called = std::ranges::any_of(
                summoner->curSummons, [](const Weak<AIBase>& man) { return man && man->CanAct() && !man->isDead; });
            if (called) return {TopPoint(enemy)->Position(), nullptr, true};
            const Ref<FaradayShield> wall = summoner->SceneShield();
            if (wall && wall->Strength() > 0) return {TopPoint(enemy)->Position(), wall->entity};
        }
        // The second boss: his visor, then the power cell on his back.
        if (const Ref<Boss02> gun = enemy.As<Boss02>(); gun && gun->HeadDestroyed()) {
            if (const Ref<Entity> cell = view->entity->FindDescendant("Root")) return at(cell);
        }
        // The war machine turns every arrow away in his smoke: the bow waits drawn on him for the moment he steps out.
        if (const Ref<War_Machine> rifleman = enemy.As<War_Machine>(); rifleman && rifleman->hide) {
            Aim wait{TopPoint(enemy)->Position(), nullptr, true};
            wait.drawn = true;
            return wait;
        }
        // The fourth chapter's bosses, where their tips say; a sight of him is enough for a part of him.
        if (const Ref<Entity> part = MarkOf(enemy)) return {part->Position(), part, false, true};
        // The gangster: the drum or the pot he is about to throw, and of the speedboat its two tips, which show only
        // while it hovers. His bricks take every other arrow, so between throws the bow waits.
        if (const Ref<BOSS_India_GangsterBoss> gangster = enemy.As<BOSS_India_GangsterBoss>()) {
            const Ref<Entity> prop = PropOf(gangster);
            Aim wait{prop ? prop->Position() : TopPoint(enemy)->Position(), nullptr, true};
            wait.drawn = true;
            if (!prop) return wait;
            if (prop->GetAllInChildren<Boss10_Speedboat_Tip>(Hidden::Include).IsEmpty()) {
                return {prop->Position(), prop, false, false, 0, false, true};
            }
            const List<Ref<Boss10_Speedboat_Tip>> tips = prop->GetAllInChildren<Boss10_Speedboat_Tip>();
            if (tips.IsEmpty()) return wait;
            return {
                tips.First()->entity->Position(), tips.First()->entity, false, false, kStrikeTolerance, false, true};
        }
        const bool aimLow = shotsAtTarget_ % 2 == 1 && view->ChestPoint;
        return {(aimLow && view->ChestPoint ? view->ChestPoint.Lock() : TopPoint(enemy))->Position()};
    }

    /// The three-headed summoner's second head, which throws balls of light.
    static bool ThrowsBalls() {
        return Enemies().Any([](const Ref<AIBase>& ai) {
            const Ref<BossAXiuLuo> lord = ai.As<BossAXiuLuo>();
            return lord && lord->headNub == 2;
        });
    }

    /// The three-headed summoner's ball of light that reaches the player first, while he throws them: the tip says to
    /// burst each before it arrives.
    static Ref<Entity> IncomingBall() {
        if (!Enemies().Any([](const Ref<AIBase>& ai) { return ai.Is<BossAXiuLuo>(); })) return nullptr;
        const Vec3 eye = View()->entity->Position();
        Ref<Entity> nearest;
        for (const Ref<LightBall>& ball : Scene::FindComponents<LightBall>()) {
            if (!ball->entity->IsActive()) continue;
            if (!nearest || Distance(ball->entity->Position(), eye) < Distance(nearest->Position(), eye))
                nearest = ball->entity;
        }
        return nearest;
    }

    /// Turns to the ball and lets go once the draw is full and the crosshair is on it. It flies at the player, so it
    /// hardly moves across the view.
    void ShootDown(const Ref<Entity>& ball) {
        const Vec3 point = ball->Position();
        const float error = Turn(point);
        if (ReloadWhenEmpty()) return;
        const float tolerance = Tolerance(point, false, kBallTolerance);
        if (!isDrawing_) {
            if (error < 3 * tolerance + 1 && !IsBusy() && Role::Current()->weapon->LoadedArrow()) {
                Input::PressKey(kFireKey);
                isDrawing_ = true;
                drawSeconds_ = 0;
            }
            return;
        }
        drawSeconds_ += host::Host::kStepSeconds;
        if ((drawSeconds_ > FullDrawSeconds() && error < tolerance) || drawSeconds_ > kLongestDrawSeconds)
            LetGoOfFire();
    }

    /// The explosive prop of the level nearest to a point.
    static Ref<Entity> NearestExplosive(Vec3 near) {
        Ref<Entity> nearest;
        for (const Ref<Entity>& prop : Stage::PlacedProps()) {
            if (!prop || !prop->IsActive() || !prop->Get<ExplosiveObject>()) continue;
            if (!nearest || Distance(prop->Position(), near) < Distance(nearest->Position(), near)) nearest = prop;
        }
        return nearest;
    }

    float Tolerance(Vec3 point, bool isMark = false, float reach = 0) const {
        const float distance = Max(Distance(View()->entity->Position(), point), 1.0f);
        const float size = reach > 0                 ? reach
                           : isMark                  ? kMarkTolerance
                           : shotsAtTarget_ % 2 == 1 ? kBodyTolerance
                                                     : kHeadTolerance;
        return std::atan(size / distance) * kRadToDeg;
    }

    /// Moves the aim finger towards the point; gives the angle that is still wrong.
    float Turn(Vec3 point) {
        const Ref<Camera> view = View();
        const Vec2 want = Angles(point - view->entity->Position());
        const Vec2 have = Angles(view->entity->Forward());
        const Vec2 error{Wrapped(want.x - have.x), Wrapped(want.y - have.y)};
        if (!PlaceAimFinger()) return Length(error);
        // Right turns right; up looks up, which lowers the pitch.
        Vec2 step = Vec2{error.x, -error.y} * (kAimGain / DegreesPerPixel());
        if (Length(step) > kLongestStepPixels) step *= kLongestStepPixels / Length(step);
        Learn(have, step);
        finger_ += step;
        Input::MovePointer(kAimFinger, finger_);
        return Length(error);
    }

    /// How far a pixel turns the view, from what the steps so far did. The view trails the finger by a few frames,
    /// which long sums even out. At the end of its range the view does not turn, and that says nothing.
    void Learn(Vec2 angles, Vec2 step) {
        const Vec2 turned{Wrapped(angles.x - lastAngles_.x), Wrapped(angles.y - lastAngles_.y)};
        if (lastStep_ && Length(turned) > 0.01f) {
            degreesTurned_ = degreesTurned_ * kForgetting + Length(turned);
            pixelsMoved_ = pixelsMoved_ * kForgetting + Length(*lastStep_);
        }
        if (lastStep_) {
            pixelsDragged_ += Length(*lastStep_);
            if (Length(turned) < kLargestTurnPerFrame) degreesEverTurned_ += Length(turned);
        }
        if (pixelsDragged_ > kPixelsThatMustTurn && degreesEverTurned_ < 1) {
            throw Error(fmt::format("{:.0f} pixels of drags over the aim area turned the view {:.1f} degrees",
                                    pixelsDragged_, degreesEverTurned_));
        }
        lastStep_ = step;
        lastAngles_ = angles;
    }

    float DegreesPerPixel() const {
        return pixelsMoved_ > kPixelsToLearn ? Max(degreesTurned_ / pixelsMoved_, 0.005f) : kFirstDegreesPerPixel;
    }

    /// Keeps the aim finger on the aim area, well away from the edges. False while something covers the area.
    bool PlaceAimFinger() {
        const Vec2 size = Screen::Size();
        const bool nearEdge = finger_.x < size.x * kEdgeMargin || finger_.x > size.x * (1 - kEdgeMargin) ||
                              finger_.y < size.y * kEdgeMargin || finger_.y > size.y * (1 - kEdgeMargin);
        if (isAimDown_ && !nearEdge) return true;
        LiftAimFinger();
        for (const Vec2& spot : kAimSpots) {
            const Vec2 point = spot * size;
            const Ref<Entity> hit = PointerDispatch::HitAt(point);
            if (!hit || hit->Name() != "scroll") continue;
            finger_ = point;
            Input::PressPointer(kAimFinger, finger_);
            isAimDown_ = true;
            lastStep_.reset();
            return true;
        }
        return false;
    }

    void LiftAimFinger() {
        if (std::exchange(isAimDown_, false)) Input::ReleasePointer(kAimFinger, finger_);
    }

    void Draw(const Ref<AIBase>& enemy, const Aim& aim, float error) {
        const Ref<Weapon> weapon = Role::Current()->weapon;
        const Vec3 point = aim.point;
        const float tolerance = Tolerance(point, aim.mark != nullptr, aim.reach);
        const bool onTarget = error < tolerance;
        if (!isDrawing_) {
            // One that cannot be brought into the crosshair gives its turn to the next.
            if ((aimingSeconds_ += host::Host::kStepSeconds) > kLongestAimSeconds) {
                ++shotsAtTarget_;
                aimingSeconds_ = 0;
            }
            // Begin once the aim is close, so that the draw's zoom does not throw it off.
            if (error < 3 * tolerance + 1 && !IsBusy() && weapon->LoadedArrow()) {
                Input::PressKey(kFireKey);
                isDrawing_ = true;
                drawSeconds_ = aimingSeconds_ = 0;
            }
            return;
        }
        drawSeconds_ += host::Host::kStepSeconds;
        const bool isFull = drawSeconds_ > FullDrawSeconds();
        if (aim.hold) return;
        const bool inSight = aim.open ? true : aim.mark && !aim.seenThroughHim ? IsInSight(aim.mark) : IsInSight(enemy);
        if ((isFull && onTarget && inSight) || drawSeconds_ > kLongestDrawSeconds) {
            LetGoOfFire();
            if (enemy == target_.Lock()) ++shotsAtTarget_;
        }
    }

    /// Whether the crosshair's ray meets the enemy before anything else.
    static bool IsInSight(const Ref<AIBase>& enemy) { return IsInSight(enemy->aiView->entity); }

    /// Whether it meets that thing, a part of it or what carries it, before anything else.
    static bool IsInSight(const Ref<Entity>& mark) {
        const Ref<PlayerCameraCtrl> rig = PlayerCameraCtrl::Instance.Lock();
        if (!rig || !rig->hitInfo || !mark) return false;
        const Ref<Entity>& hit = rig->hitInfo.entity;
        return hit->IsWithin(mark) || mark->IsWithin(hit);
    }

    bool IsBusy() const {
        const Ref<Role> role = Role::Current();
        return std::ranges::any_of(std::initializer_list{BuffID::Shot, BuffID::EquipArrow, BuffID::Reload,
                                                         BuffID::DrawBreak, BuffID::DrawPrepar},
                                   [&](BuffID id) { return role->ContainBuff(id); });
    }

    /// As the HUD shows it; the defence's HUD shows no count, and then the quiver itself is looked at.
    static int ArrowsLeft() {
        if (IsWindowOpen("HudUI")) return TryParseInt(TextOf("HudUI/CurArrowNum")).value_or(1);
        const Ref<Weapon> weapon = Role::Current()->weapon.Lock();
        return weapon && weapon->ArrowContainer ? weapon->ArrowContainer->arrowCount() : 1;
    }

    void LetGoOfFire() {
        if (std::exchange(isDrawing_, false)) Input::ReleaseKey(kFireKey);
    }

    /// With no arrow left, lets go of the fire and reloads unless the hands are busy; false while an arrow is left.
    bool ReloadWhenEmpty() {
        if (ArrowsLeft() != 0) return false;
        LetGoOfFire();
        if (!IsBusy()) driver_.PressKey(kReloadKey);
        return true;
    }

    /// Between nodes, in cut-scenes and while another window is up. A player taps through what the characters say.
    void Rest() {
        LetGoOfFire();
        LiftAimFinger();
        if (!IsWindowOpen("PlotWindowUI")) return;
        for (const Ref<Widget>& skip : FindVisible("PlotWindowUI/skipBtn")) {
            if (const std::optional<Vec2> point = ReachablePoint(skip)) return driver_.HoldAt(*point, 0);
        }
    }

    void LetGo() {
        Rest();
        driver_.Step();
    }

    Driver& driver_;
    Weak<AIBase> target_;
    int shotsAtTarget_ = 0;
    Vec2 finger_{0};
    bool isAimDown_ = false;
    std::optional<Vec2> lastStep_;
    Vec2 lastAngles_{0};
    float degreesTurned_ = 0;
    float pixelsMoved_ = 0;
    /// Since the bot began, for telling a view that does not answer from one at the end of its range.
    float pixelsDragged_ = 0;
    float degreesEverTurned_ = 0;
    bool isDrawing_ = false;
    float drawSeconds_ = 0;
    float aimingSeconds_ = 0;
};

void Fight(Driver& driver, Arguments&) { Bot(driver).Fight(); }

/// The hands of the shot that `aim` drew and `loose` lets go of.
std::optional<Bot> aimer;

void Aim(Driver& driver, Arguments& arguments) {
    const std::string bone = arguments.Word();
    const std::string model = arguments.IsEmpty() ? "" : arguments.Word();
    if (aimer) aimer->Loose();
    aimer.emplace(driver);
    aimer->AimAndDraw(bone, model);
}

void AimAt(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (aimer) aimer->Loose();
    aimer.emplace(driver);
    aimer->AimAtAndDraw(name);
}

void Face(Driver& driver, Arguments& arguments) {
    const std::string bone = arguments.Word();
    const std::string model = arguments.IsEmpty() ? "" : arguments.Word();
    if (aimer) aimer->Loose();
    aimer.reset();
    Bot(driver).Face(bone, model);
}

void Loose(Driver&, Arguments&) {
    if (!aimer) throw Error("nothing has been drawn with aim");
    aimer->Loose();
    aimer.reset();
}

}  // namespace

DRIVE_COMMAND("fight", "", Fight);
DRIVE_COMMAND("aim", "BONE [MODEL]", Aim);
DRIVE_COMMAND("aim-at", "NAME", AimAt);
DRIVE_COMMAND("face", "BONE [MODEL]", Face);
DRIVE_COMMAND("loose", "", Loose);

}  // namespace drive
