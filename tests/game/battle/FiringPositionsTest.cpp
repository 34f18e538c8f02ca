#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"
#include "game/ai/bosses/Boss_Anubis.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/steps/PlayerMove.h"
#include "game/campaign/story/PlotWindowUI.h"
#include "game/data/enums/AIModelID.h"
#include "game/player/weapons/CompositeBow.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "support/Battle.h"
#include "support/ScreenCovers.h"

namespace game {
namespace {

using namespace support;

/// 4:3, 16:9 and 21:9.
constexpr std::array<std::array<int, 2>, 3> kScreens{{{1440, 1080}, {1920, 1080}, {2520, 1080}}};
/// Feet, waist and head above where a character stands.
constexpr std::array<float, 3> kBodyHeights{0.2f, 0.9f, 1.6f};
/// What the player's thumbs rest on.
constexpr std::array<const char*, 8> kControls{"HudUI/fire",         "HudUI/reload",       "HudUI/eagleEyeButton",
                                               "HudUI/pause",        "HudUI/SkillButton1", "HudUI/SkillButton2",
                                               "HudUI/SkillButton3", "HudUI/Arrows"};

/// The bow sways as the player breathes.
constexpr int kBowMoments = 4;
constexpr int kFirstMission = 100101;
constexpr float kPlotDelay = 1.5f;
constexpr int kMostPlotLines = 8;

/// Each mission of the first chapter is entered, and at each firing position, as the player first faces it, every
/// place where a foe starts or walks must be clear of the bow, at rest and at full draw, and of the controls on each
/// shape of screen.
class FiringPositions : public BattleTest, public testing::WithParamInterface<int> {
protected:
    Cover Bow() const { return BowCover(*role); }

    /// The controls, where the thumbs rest on them.
    static List<Cover> Controls() { return ControlCovers(kControls, false); }

    /// The starting points and route points of the node's foes.
    static List<std::pair<std::string, Vec3>> FoesPlaces() {
        List<std::pair<std::string, Vec3>> places;
        for (const Ref<AIItem>& foe : Battle().CurNodeInfo->aiInfo->aiItems) {
            if (foe->camp != AIType::Enemy) continue;
            const std::string who = fmt::format("{} {}", ToString(foe->model), foe->UID);
            places.push_back({who + " at its start", foe->createPoint});
            for (const Vec3& point : foe->patrolPoint) places.push_back({who + " on its round", point});
        }
        return places;
    }

    /// Every place of a foe that is on the screen now must be clear of the bow as it is now and of the controls.
    void ExpectClearNow(std::string_view pose) {
        const Ref<Camera> eyes = Camera::Main();
        const Vec2 screen = Screen::Size();
        List<Cover> covers = Controls();
        covers.push_back(Bow());
        for (const auto& [who, place] : FoesPlaces()) {
            for (const Cover& cover : covers) {
                const bool hidden = std::ranges::any_of(kBodyHeights, [&](float above) {
                    const Vec3 seen = eyes->WorldToScreenPoint(place + Vec3(0, above, 0));
                    const bool onScreen =
                        seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y;
                    return onScreen && cover.hides(Vec2(seen));
                });
                EXPECT_FALSE(hidden) << fmt::format("mission {}, node {}, {}x{}, the bow {}: {} {}_{}_{} is behind {}",
                                                    GetParam(), Battle().CurNodeIndex + 1, screen.x, screen.y, pose,
                                                    who, place.x, place.y, place.z, cover.name);
            }
        }
    }

    /// Draws to the full and holds the draw for `seconds`.
    void KeepDrawing(float seconds) {
        for (float more = 0; more < seconds; more += kFrameSeconds) {
            RunFrames();
            held += kFrameSeconds;
            weapon->FireContinue(held);
        }
    }

    void BeginDraw() {
        held = 0;
        weapon->FireDown();
        KeepDrawing(weapon->info->GetDrawFullTime() + 0.2f);
        ASSERT_TRUE(role->ContainBuff(BuffID::DrawFull));
    }

    /// Lets the draw down without a shot.
    void LetDown() {
        weapon.As<CompositeBow>()->PreBreakDraw();
        weapon->FireUp();
        ASSERT_TRUE(AwaitReady());
    }

    /// At rest, as the bow sways with the player's breath; then drawn to the full and held, with the view closer.
    void ExpectClearView() {
        for (const auto& [width, height] : kScreens) {
            Display::Resize(width, height);
            RunFrames(2);
            for (int moment = 0; moment < kBowMoments; ++moment) {
                RunSeconds(0.3f);
                ExpectClearNow("at rest");
            }
            ASSERT_NO_FATAL_FAILURE(BeginDraw());
            for (int moment = 0; moment < kBowMoments; ++moment) {
                KeepDrawing(0.3f);
                ExpectClearNow("at full draw");
            }
            ASSERT_NO_FATAL_FAILURE(LetDown());
        }
        Display::Resize(options.width, options.height);
        RunFrames(2);
    }

    /// A newcomer learns to aim on the first mission's sentries: whichever he draws on, the bow hides none of the
    /// others.
    void ExpectClearWhileDrawingOnEach() {
        for (const auto& [width, height] : kScreens) {
            Display::Resize(width, height);
            RunFrames(2);
            ASSERT_NO_FATAL_FAILURE(BeginDraw());
            for (const auto& [who, place] : FoesPlaces()) {
                role->SetPosDir(
                    role->entity->LocalPosition(),
                    ToEuler(LookRotation(place + Vec3(0, kBodyHeights[1], 0) - role->headPoint->Position())));
                KeepDrawing(0.3f);
                ExpectClearNow("at full draw on " + who);
            }
            ASSERT_NO_FATAL_FAILURE(LetDown());
        }
        Display::Resize(options.width, options.height);
        RunFrames(2);
    }

    float held = 0;

    void AwaitControl() {
        ASSERT_TRUE(RunUntil([] { return !PlayerMove::isMoving && BattleCtrl<BattlePlayerCtrl>()->canBeControl; }, 30));
        // Until the bow has been taken out.
        ASSERT_TRUE(AwaitReady());
        RunSeconds(1);
        // What the characters say first comes a moment after, and holds the fight while it is read.
        RunSeconds(kPlotDelay);
        for (int line = 0; line < kMostPlotLines && PlotWindowUI::isOpen; ++line) Tap("PlotWindowUI/skipBtn");
        ASSERT_FALSE(PlotWindowUI::isOpen);
    }
};

TEST_P(FiringPositions, LeaveEveryFoeClearOfTheBowAndTheControls) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam()));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    const int nodes = Battle().CurLevelInfo->nodeInfos.Count();
    for (int node = 0; node < nodes; ++node) {
        ASSERT_NO_FATAL_FAILURE(AwaitControl());
        ASSERT_EQ(Battle().CurNodeIndex, node);
        // The views are what is looked at, and an eagle's dive would end them first.
        BattleCtrl<BattleAICtrl>()->FreezeAllAI();
        ASSERT_NO_FATAL_FAILURE(ExpectClearView());
        if (GetParam() == kFirstMission) ASSERT_NO_FATAL_FAILURE(ExpectClearWhileDrawingOnEach());
        BattleCtrl<BattleAICtrl>()->UnFreezeAllAI();
        if (node + 1 == nodes) break;
        while (Battle().CurNodeIndex == node && !LivingEnemies().IsEmpty()) {
            ASSERT_NO_FATAL_FAILURE(Kill(LivingEnemies().First()));
            RunFrames(2);
        }
        ASSERT_TRUE(RunUntil([&] { return Battle().CurNodeIndex > node; }, 10));
    }
}

INSTANTIATE_TEST_SUITE_P(FirstChapter, FiringPositions,
                         testing::Values(100101, 100102, 100103, 100104, 100105, 100106, 100107, 100108, 100109, 100110,
                                         200101, 200102, 200103, 600101, 700101));

/// The later chapters' missions whose first node is a fight, each downloaded and played with its chapter's bow.
class LaterChapterPositions : public FiringPositions {
protected:
    void SetUp() override {
        Launch();
        ASSERT_NO_FATAL_FAILURE(TakeUpChapter(GetParam() / 100 % 10));
    }
};

TEST_P(LaterChapterPositions, LeaveEveryFoeOfTheFirstNodeClearOfTheBowAndTheControls) {
    ASSERT_NO_FATAL_FAILURE(Enter(GetParam()));
    ASSERT_NO_FATAL_FAILURE(StartFight());
    ASSERT_NO_FATAL_FAILURE(AwaitControl());
    BattleCtrl<BattleAICtrl>()->FreezeAllAI();
    // The jackal priest's attacks run on timers of his own, which freezing leaves running; the look is at where he
    // stands, so they are stopped.
    for (const Ref<AIBase>& foe : LivingEnemies()) {
        if (const Ref<Boss_Anubis> priest = foe.As<Boss_Anubis>()) priest->Dispose();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectClearView());
}

INSTANTIATE_TEST_SUITE_P(SecondChapter, LaterChapterPositions,
                         testing::Values(100201, 100203, 100205, 100209, 100210, 200201, 200202, 200203, 200204, 600201,
                                         700201));
INSTANTIATE_TEST_SUITE_P(ThirdChapter, LaterChapterPositions,
                         testing::Values(100301, 100302, 100303, 100304, 100305, 100306, 100307, 100308, 100309, 100310,
                                         200301, 200302, 200303, 200304, 600301, 700301));

}  // namespace
}  // namespace game
