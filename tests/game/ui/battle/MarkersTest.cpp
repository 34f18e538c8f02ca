/*
 * Checks what is laid over the battle picture: enemy icons, edge pointers, shooter arrows, the
 * boss bar, kill feedback, screen masks and status icons. The fixture starts a mission, picks one
 * living enemy and makes sure the markers exist; a test then registers icons, raises events or
 * moves the camera, runs the game so that tracking and fades catch up, and reads the widgets.
 * Icons live in one shared controller, so tests that depend on a certain icon clear them all
 * before they register it. Positions are compared in screen pixels, with world points projected
 * through the battle's camera.
 */
#include <limits>

#include "engine/io/Files.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/view/BuffItem3D.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/camera/BattleCamera.h"
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/skills/status/Buffs.h"
#include "game/ui/battle/HudFeedback.h"
#include "game/ui/battle/HudMarkers.h"
#include "game/ui/battle/HudUIBonus.h"
#include "game/ui/battle/icons/Indicators.h"
#include "game/ui/battle/icons/NpcIconController.h"
#include "game/ui/battle/icons/PropIcons.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/battle/widgets/BossUI.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIModel.h"
#include "game/ui/framework/widgets/DamageBars.h"
#include "game/ui/framework/widgets/TemplatePool.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

class Markers : public support::BattleTest {
protected:
    // The order matters: the enemies can be listed only once the fight has started.
    void SetUp() override {
        BattleTest::SetUp();
        Enter(100101);
        StartFight();
        enemy = LivingEnemies()[0];
        // The instance is shared, so markers are created only where the battle has not brought its
        // own; a second set would answer the same events.
        if (!HudMarkers::instance)
            Instantiate(Assets::Load<Entity>("Hud/Markers"), UICommpont::Instance()->UICanvas->entity);
    }

    // Looked up afresh at each call, so it follows a new registration and comes back empty once
    // the enemy's icon is gone, as after his death.
    Ref<NpcIcon> Icon() const { return NpcIconController::instance->IconOf(enemy); }

    Ref<AIBase> enemy;
};

TEST_F(Markers, ShowTheMostUrgentThingAboutAnEnemy) {
    // Clears whatever the battle has already registered, so the enemy's icon comes from the two
    // calls below alone.
    NpcIconController::RemoveAll();
    NpcIconController::RegistTipIcon(enemy, NPCIconType::View, false);
    NpcIconController::RegistTipIcon(enemy, NPCIconType::Warning, true);
    // Registering a warning does not yet light its mark: the view icon with its "Target" text
    // stays until the enemy's state changes.
    EXPECT_FALSE(Icon()->WarningObj->IsActive());
    EXPECT_EQ(Icon()->keyText->GetText(), "Target");
    Shot("marker-view");

    // The state entered comes before the state left: first from Relax to Vigilance, which shows
    // the doubt, then from Vigilance to Warning, which takes it away again.
    Events::Event_Ai_Change_Station.Dispatch(enemy, AIState::Vigilance, AIState::Relax);
    EXPECT_TRUE(Icon()->DoubtObj->IsActive());
    Events::Event_Ai_Change_Station.Dispatch(enemy, AIState::Warning, AIState::Vigilance);
    EXPECT_FALSE(Icon()->DoubtObj->IsActive());

    // A grenade outranks the warning for a while and hides it. Nothing calls the warning back; it
    // must return by itself within the 50 frames run below.
    Events::Event_WillThrowGrenade.Dispatch(enemy, GrenadeName::Grenades, 1);
    EXPECT_TRUE(Icon()->ShouLei->IsActive());
    EXPECT_FALSE(Icon()->WarningObj->IsActive());
    support::RunFrames(10);
    Shot("marker-grenade");
    support::RunFrames(40);
    EXPECT_TRUE(Icon()->WarningObj->IsActive());
    Shot("marker-warning");

    Kill(enemy);
    EXPECT_FALSE(Icon());
    EXPECT_TRUE(UICommpont::Instance()->UIBonus->Title->IsActiveSelf());
    Shot("kill-title");
}

/// The head's box as the screen shows it, in pixels, with room above it for a helmet or hair, which the box leaves out.
Rect HeadOnScreen(const Camera& camera, const Collider& head) {
    const Bounds box = head.WorldBounds();
    // lowest() is the most negative float, whereas min() would be the smallest positive one and
    // would give a wrong edge for a head partly off the left or the bottom.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The three bits of the counter choose the side on x, y and z, so 0 to 7 visits all the
    // corners. Corner 5, binary 101, is right on x, low on y and far on z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point =
            box.center + box.Extents() * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // The viewport runs from 0 to 1 across the screen, so 0.5 on a screen 1920 wide becomes
        // pixel 960.
        const Vec2 seen = Vec2(camera.WorldToViewportPoint(point)) * Screen::Size();
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    // Screen y grows upwards, so the room is added to the high side: a head from 400 to 500 pixels
    // is taken to reach 520.
    high.y += (high.y - low.y) / 5;
    return Rect::FromMinMax(low, high);
}

// Rounds to whole pixels for the failure messages, position first and then size, such as 912,540
// 96x120.
std::string Describe(const Rect& rect) {
    return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

TEST_F(Markers, AnAlertedEnemysMarksLeaveTheHeadToBeHitClear) {
    const Ref<Camera> camera = Tracking::WorldCamera();
    const Ref<Collider> head = enemy->aiView->humanHead->entity->Get<Collider>();
    ASSERT_TRUE(head);
    // As the crosshair sees it from near and from far: the camera's field of view narrows as the bow zooms.
    for (const float fieldOfView : {60.0f, 25.0f, 15.0f}) {
        SCOPED_TRACE(fieldOfView);
        // A narrower view makes the same head larger on the screen, so marks at a fixed pixel
        // offset would run into it.
        camera->fieldOfView = fieldOfView;
        NpcIconController::RemoveAll();
        NpcIconController::RegistTipIcon(enemy, NPCIconType::Warning, true);
        // Gives the marks time to settle at the new zoom before they are measured.
        support::RunSeconds(1);
        const Rect onScreen = HeadOnScreen(*camera, *head);
        // These three guard the overlap check, which a hidden mark or a head off the screen could
        // pass without proving anything.
        ASSERT_TRUE(Tracking::IsOnScreen(*camera, enemy->aiView->HeadPoint->Position()));
        ASSERT_TRUE(Icon()->WarningObj->IsActive());
        ASSERT_TRUE(Icon()->keyText->entity->IsActive());
        for (const Ref<Entity>& mark : {Icon()->WarningObj.Lock(), Ref<Entity>(Icon()->keyText->entity)}) {
            const Rect drawn = mark.As<Widget>()->ScreenRect();
            // Both rectangles are in screen pixels, so they can be compared directly.
            EXPECT_FALSE(drawn.Overlaps(onScreen))
                << mark->Path() << " at " << Describe(drawn) << ", the head at " << Describe(onScreen);
        }
        Shot(fmt::format("marker-alerted-{}", fieldOfView));
    }
}

// With the middle of the head just off an edge, the marks stand at that edge, on the screen and clear of the part of
// the head that shows, on screens of 4:3, 16:9 and 21:9.
TEST_F(Markers, AtTheEdgeTheMarksLeaveThePartOfTheHeadThatShowsClear) {
    const Ref<Camera> camera = Tracking::WorldCamera();
    const Ref<Collider> head = enemy->aiView->humanHead->entity->Get<Collider>();
    ASSERT_TRUE(head);
    // Zoomed in, as the bow shows a far head: large on the screen.
    camera->fieldOfView = 20;
    NpcIconController::RemoveAll();
    NpcIconController::RegistTipIcon(enemy, NPCIconType::Warning, true);
    const auto headPoint = [&] { return enemy->aiView->HeadPoint->Position(); };
    // Turns the player until the middle of the head shows at that point of the viewport.
    const auto bringHeadTo = [&](Vec2 target) {
        Vec3 aim = headPoint();
        // Each step only estimates the turn, since it uses the straight distance to the head and
        // not its depth, so the miss is measured again and corrected. It stops within a thousandth
        // of the viewport or after ten steps.
        for (int step = 0; step < 10; ++step) {
            AimAt(aim);
            const Vec2 miss = target - Vec2(camera->WorldToViewportPoint(headPoint()));
            if (glm::length(miss) < 0.001f) return;
            // The height of the world that the camera takes in at the head's distance. At distance
            // 10 and a field of view of 20 degrees it is 2 * 10 * tan(10°), about 3.5.
            const float tall = 2 * glm::distance(camera->entity->Position(), headPoint()) *
                               std::tan(glm::radians(camera->fieldOfView) / 2);
            // The aim moves against the miss, because turning left shifts the head to the right on
            // the screen. The horizontal part is scaled by the aspect, as a full viewport width
            // covers that many heights.
            aim -= (camera->entity->Right() * (miss.x * camera->Aspect()) + camera->entity->Up() * miss.y) * tall;
        }
    };
    struct Edge {
        const char* name;
        Vec2 outwards;
    };
    const Edge edges[] = {{"left", {-1, 0}}, {"right", {1, 0}}, {"top", {0, 1}}, {"bottom", {0, -1}}};
    // In turn these are 4:3, 16:9 and 21:9, all of the same height.
    for (const auto& [width, height] : {std::pair{1440, 1080}, {1920, 1080}, {2520, 1080}}) {
        Display::Resize(width, height);
        support::RunFrames(2);
        bringHeadTo({0.5f, 0.5f});
        // As a fraction of the screen, measured anew for each shape. With a head 0.12 wide, the
        // right edge's target is x = 0.5 + 0.5 + 0.02 = 1.02, which leaves about 0.04 of the head
        // in view.
        const Vec2 headSize = HeadOnScreen(*camera, *head).Size() / Screen::Size();
        for (const auto& [name, outwards] : edges) {
            SCOPED_TRACE(fmt::format("{}x{}, {}", width, height, name));
            // A third of the head's half beyond the edge.
            bringHeadTo(Vec2(0.5f) + outwards * (Vec2(0.5f) + headSize / 6.0f));
            support::RunSeconds(0.5f);
            // The middle of the head must be off the screen and part of it still on it, or the
            // case would not test an edge at all.
            ASSERT_FALSE(Tracking::IsOnScreen(*camera, headPoint()));
            const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
            const Rect shown = HeadOnScreen(*camera, *head).Intersection(screen);
            ASSERT_FALSE(shown.IsEmpty()) << "part of the head shows";
            ASSERT_TRUE(Icon()->WarningObj->IsActive());
            ASSERT_TRUE(Icon()->keyText->entity->IsActive());
            for (const Ref<Entity>& mark : {Icon()->WarningObj.Lock(), Ref<Entity>(Icon()->keyText->entity)}) {
                const Rect drawn = mark.As<Widget>()->ScreenRect();
                EXPECT_FALSE(drawn.Overlaps(shown))
                    << mark->Path() << " at " << Describe(drawn) << ", the head at " << Describe(shown);
                // Clipping to the screen leaves a rectangle unchanged only if it lies wholly
                // inside.
                EXPECT_EQ(drawn.Intersection(screen), drawn)
                    << mark->Path() << " at " << Describe(drawn) << " leaves the screen";
                // Positive when the mark lies on the same side of the screen's middle as the edge
                // that the head went over.
                EXPECT_GT(Dot(drawn.Center() - screen.Center(), outwards), 0) << "towards the head";
            }
            if (const char* folder = std::getenv("SHOTS")) {
                Files::CreateFolder(folder);
                driver->Shot(fmt::format("{}/marker-edge-{}-{}x{}.png", folder, name, width, height));
            }
        }
    }
    // The display's size outlasts the test, so the one from the options is put back for those that
    // follow.
    Display::Resize(options.width, options.height);
    support::RunFrames(2);
}

TEST_F(Markers, AKillsBannerStaysUnderTheWindowThatPausesTheBattle) {
    Kill(enemy);
    const Ref<Entity> banner = UICommpont::Instance()->UIBonus->Title;
    ASSERT_TRUE(banner->IsActiveSelf());
    PressBack();
    ASSERT_TRUE(Windows().IsOpen(WinName::GamePauseUI));
    // The banner goes away by itself, so the order below means something only if it is still up
    // when the pause opens.
    ASSERT_TRUE(banner->IsActive()) << "the banner outlasts the opening of the pause";
    const Ref<Entity> pause = Windows().Get(WinName::GamePauseUI)->viewBase()->entity;
    const List<ShownGraphic> order = GraphicsInDrawOrder();
    // Gives the place in the draw order of the first graphic under that root, or -1 if none is
    // drawn.
    const auto firstWithin = [&](const Ref<Entity>& root) {
        for (int at = 0; at < order.Count(); ++at) {
            if (order[at].graphic->entity->IsWithin(root)) return at;
        }
        return -1;
    };
    // Without this, a banner that is not drawn would give -1 and pass the comparison below. A
    // pause window that is not drawn fails it, as -1 is never above the banner's place.
    ASSERT_GE(firstWithin(banner), 0);
    EXPECT_LT(firstWithin(banner), firstWithin(pause));
    Shot("kill-title-paused");
}

TEST_F(Markers, TheTargetOfABranchObjectiveIsMarkedAsOne) {
    const Ref<TaskItem> row = New<TaskItem>();
    // The objective names its target by the enemy's UID, written as text. It joins the branch
    // tasks before the icon is registered, so the registration already finds it.
    row->param1 = std::to_string(enemy->AiInfo->UID);
    Battle().TaskCtrl->BranchTasks.Add(New<GameTask::KillSpecialNpc>(row));
    NpcIconController::RemoveAll();
    NpcIconController::RegistTipIcon(enemy, NPCIconType::View, false);
    EXPECT_TRUE(Icon()->TargetObj_Huang->IsActiveSelf());
    EXPECT_FALSE(Icon()->ViewObj->IsActiveSelf());
}

TEST_F(Markers, PointAtWhatIsOutOfSightFromTheEdge) {
    const Ref<Camera> camera = Tracking::WorldCamera();
    // Takes a point in the camera's own space, with z pointing forward, and gives its place on the
    // screen's edge with a margin of 40 pixels.
    const auto edgeFor = [&](Vec3 local) {
        return Tracking::EdgePoint(Tracking::DirectionTo(*camera, camera->entity->TransformPoint(local)), 40);
    };
    const Vec2 size = Screen::Size();
    // On a 1920 by 1080 screen, a point straight behind shows at the bottom middle, (960, 40); one
    // behind and to the right at (1880, 540); one level with the camera on the left at (40, 540).
    EXPECT_LT(glm::distance(edgeFor({0, 0, -5}), Vec2(size.x / 2, 40)), 1);
    EXPECT_LT(glm::distance(edgeFor({3, 0, -5}), Vec2(size.x - 40, size.y / 2)), 1);
    EXPECT_LT(glm::distance(edgeFor({-9, 0, 0}), Vec2(40, size.y / 2)), 1);
}

TEST_F(Markers, TheArrowTowardsAShooterInViewStandsBesideHimAndPointsAtHim) {
    const auto pool =
        New<TemplatePool>(Assets::Load<Entity>("Hud/ShooterIndicator"), UICommpont::Instance()->UICanvas->entity);
    const Ref<DamageIndicator> arrow = pool->Spawn<DamageIndicator>();
    arrow->SetMonster(enemy, pool);
    support::RunFrames(2);
    const Ref<Camera> camera = Tracking::WorldCamera();
    const Vec3 head = enemy->aiView->GetHeadPoint()->Position();
    ASSERT_TRUE(Tracking::IsOnScreen(*camera, head));
    const Ref<Widget> drawn = arrow->indicatorUI.As<Widget>();
    // Two heights above the enemy's own position, one low and one further up the body; the head is
    // checked separately below.
    for (const float above : {0.2f, 0.9f}) {
        const Vec2 body(camera->WorldToScreenPoint(enemy->aiView->entity->Position() + Vec3(0, above, 0)));
        EXPECT_FALSE(drawn->ScreenRect().Contains(body)) << above;
    }
    const Vec2 seen(camera->WorldToScreenPoint(head));
    EXPECT_FALSE(drawn->ScreenRect().Contains(seen));
    // Nor does it cover those beside him.
    for (const Ref<AIBase>& other : LivingEnemies()) {
        const Vec2 theirs(camera->WorldToScreenPoint(other->aiView->GetHeadPoint()->Position()));
        EXPECT_FALSE(drawn->ScreenRect().Contains(theirs)) << other->AiInfo->UID;
    }
    // The arrow points along its own up direction. A product above 0.99 allows it to be about 8
    // degrees off the line from its middle to the head.
    EXPECT_GT(Dot(Vec2(drawn->Up()), Normalized(seen - drawn->ScreenRect().Center())), 0.99f);
}

TEST_F(Markers, BossBarFollowsItsEnemy) {
    const Ref<BossUI> bar = HudMarkers::instance->entity->GetInChildren<UIBossHP>()->OpenBossUI();
    bar->Init(enemy);
    support::RunFrames(2);
    // The last value is the health to show, not the damage: a quarter of the maximum gives a bar
    // at 0.25, though the enemy himself has not been hurt.
    Events::Event_BossHurt.Dispatch(nullptr, enemy, nullptr, enemy->MaxHp / 4);
    // An event that names no enemy must leave the bar alone; taken as this boss's, its 0 would
    // empty it.
    Events::Event_BossHurt.Dispatch(nullptr, nullptr, nullptr, 0);
    EXPECT_FLOAT_EQ(bar->hpBar->mainSlider->Value(), 0.25f);

    Events::Event_OnThrowableEnter.Dispatch(true, enemy);
    Events::Event_EagleGetGold.Dispatch(25);
    BreakableTipIconController::RegistTipIcon(enemy->view(), {2, 1, 0});
    support::RunFrames(24);
    EXPECT_TRUE(enemy->view()->GetInChildren<BuffItem3D>());
    Shot("boss-bar");
}

TEST_F(Markers, FeedbackComesAndFades) {
    const Ref<HudFeedback> feedback =
        Instantiate(Assets::Load<HudFeedback>("Hud/Feedback"), UICommpont::Instance()->UICanvas->entity);
    Events::Event_AiBeHurt.Dispatch(nullptr, enemy, nullptr);
    // A hit that does not kill leaves the kill mark invisible.
    EXPECT_EQ(feedback->killNPCTipImage->color.a, 0);

    Kill(enemy);
    EXPECT_EQ(feedback->killNPCTipImage->GetSprite(), feedback->JiSha_zhunxingSprite);
    Events::Event_ArrowBeBlocked.Dispatch("scoreType_31");
    Events::Event_RemoteZombieHit.Dispatch();
    Shot("feedback");

    Events::Event_HadFlash.Dispatch(0.1f, 1.2f, 0.5f);
    support::RunFrames(30);
    // Compared exactly, because the fade must arrive at its end value and not merely come near it.
    // The kill mark has already faded out by now.
    EXPECT_EQ(feedback->FlashImage->color.a, 1);
    EXPECT_EQ(feedback->killNPCTipImage->color.a, 0);
    support::RunFrames(30);
    EXPECT_EQ(feedback->FlashImage->color.a, 0);
    EXPECT_EQ(feedback->ArrowBeBlockedTipGroup->alpha, 0);
}

TEST_F(Markers, ScreamsCloseTheMaskInAndItOpensAsTheyEnd) {
    const Ref<HudFeedback> feedback =
        Instantiate(Assets::Load<HudFeedback>("Hud/Feedback"), UICommpont::Instance()->UICanvas->entity);
    // Waits for the change to finish, then checks all three parts together. No scream gives 1 and
    // 0 with the mask off, one gives 0.2 and 0.5, two give 0.04 and 1.
    const auto expectMask = [&](bool shown, float pixelsPerUnit, float alpha) {
        support::RunSeconds(0.8f);
        EXPECT_EQ(feedback->screecherMaskUIObj->IsActive(), shown);
        EXPECT_FLOAT_EQ(feedback->screecherMaskUIImage->PixelsPerUnitMultiplier(), pixelsPerUnit);
        EXPECT_FLOAT_EQ(feedback->screecherMaskUICanvas->alpha, alpha);
    };
    Events::Event_ZombieScreecherMaskUI.Dispatch(true);
    expectMask(true, 0.2f, 0.5f);
    // A third scream is no worse than two.
    Events::Event_ZombieScreecherMaskUI.Dispatch(true);
    Events::Event_ZombieScreecherMaskUI.Dispatch(true);
    expectMask(true, 0.04f, 1);
    Shot("screech");
    // Three screams began, yet one ending brings the mask down to the level of a single scream, so
    // the count stops at two and the third is not owed an ending.
    Events::Event_ZombieScreecherMaskUI.Dispatch(false);
    expectMask(true, 0.2f, 0.5f);
    Events::Event_ZombieScreecherMaskUI.Dispatch(false);
    // One ending more than there are screams left must still give the plain state with no mask.
    Events::Event_ZombieScreecherMaskUI.Dispatch(false);
    expectMask(false, 1, 0);
}

TEST_F(Markers, FilmBarsComeAndGoAndAFlashCanRiseAndFall) {
    const Ref<HudFeedback> feedback =
        Instantiate(Assets::Load<HudFeedback>("Hud/Feedback"), UICommpont::Instance()->UICanvas->entity);
    // The two bars mirror each other about the middle: 470 when they are in, 620 when they are
    // out.
    const auto barsAt = [&](float height) {
        EXPECT_FLOAT_EQ(feedback->TopBlack->LocalPosition().y, height);
        EXPECT_FLOAT_EQ(feedback->DownBlack->LocalPosition().y, -height);
    };
    EXPECT_FALSE(feedback->BlackFram->entity->IsActiveSelf());
    feedback->OpenBlackFram();
    support::RunSeconds(1.1f);
    EXPECT_TRUE(feedback->BlackFram->entity->IsActiveSelf());
    EXPECT_FLOAT_EQ(feedback->BlackFram->alpha, 1);
    barsAt(470);
    // With false the bars slide away, so they are still active after half a second and switched
    // off only once the slide is done.
    feedback->CloseBlackFram(false);
    support::RunSeconds(0.5f);
    EXPECT_TRUE(feedback->BlackFram->entity->IsActiveSelf());
    support::RunSeconds(0.6f);
    EXPECT_FALSE(feedback->BlackFram->entity->IsActiveSelf());
    barsAt(620);
    feedback->OpenBlackFram();
    support::RunSeconds(0.3f);
    // With true they go at once, even in the middle of opening: no frame is run before the checks,
    // and both opacity and position must already be at rest.
    feedback->CloseBlackFram(true);
    EXPECT_FALSE(feedback->BlackFram->entity->IsActiveSelf());
    EXPECT_FLOAT_EQ(feedback->BlackFram->alpha, 0);
    barsAt(620);

    feedback->SetDurationFlash(0.2f, 0.3f);
    support::RunSeconds(0.2f);
    EXPECT_NEAR(feedback->FlashImage->color.a, 1, 0.01f);
    support::RunSeconds(0.4f);
    EXPECT_EQ(feedback->FlashImage->color.a, 0);
    feedback->SetFlash(5, 1);
    // Cuts short a flash that was set to last much longer; it must be gone soon after the 0.2
    // seconds asked for here.
    feedback->EndDurationFlash(0.2f);
    support::RunSeconds(0.3f);
    EXPECT_EQ(feedback->FlashImage->color.a, 0);
    EXPECT_TRUE(feedback->FlashImage->entity->IsWithin(feedback->entity));
}

TEST_F(Markers, AStatusIconShowsOverItsOwnEnemyAloneFacingTheCameraUntilTheEffectEnds) {
    const List<Ref<AIBase>> enemies = LivingEnemies();
    ASSERT_GE(enemies.Count(), 2);
    const Ref<AIBase> other = enemies[1];
    const auto iconOver = [](const Ref<AIBase>& ai) { return ai->view()->GetInChildren<BuffItem3D>(); };
    // The effect has to run out within the 1.3 seconds or so that this test spends, because the
    // end of it checks that icon and buff are both gone.
    enemy->BuffManager->AddBuff<BuffSystem::SlowBuff>(1, {1.0f, 0.3f});
    support::RunFrames(2);
    const Ref<BuffItem3D> icon = iconOver(enemy);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(iconOver(other));

    const Ref<Entity> camera = Role::Current()->camera->environCamera->camera->entity;
    // The icon hangs on the enemy's view and would turn with it, so after each turn one frame must
    // be enough to face it the camera's way again, to within about a degree.
    for (const float turn : {0.0f, 90.0f, 200.0f}) {
        enemy->view()->SetRotation(FromEuler({0, turn, 0}));
        support::RunFrames(1);
        EXPECT_GT(Dot(icon->entity->Forward(), camera->Forward()), 0.9999f) << turn;
    }

    support::RunSeconds(1.2f);
    EXPECT_FALSE(iconOver(enemy));
    EXPECT_TRUE(enemy->BuffManager->ActiveBuffs().IsEmpty());
}

// Needs no battle, as the scale follows from the distance and the field of view alone. At 18 and
// 55 degrees it is 0.8 * 0.7 = 0.56; at five times the distance and a quarter of the view it is
// 0.35, so here the zoom outweighs the distance.
TEST(StatusIcon, GrowsWithDistanceAndShrinksWithZoom) {
    const Ref<BuffItem3D> icon = New<BuffItem3D>();
    EXPECT_FLOAT_EQ(icon->ScaleAt(18, 55), 0.8f * 0.7f);
    EXPECT_FLOAT_EQ(icon->ScaleAt(90, 13.75f), 0.35f);
}

}  // namespace
}  // namespace game
