// Where the arena's opponents stand, as the player sees them from each place he is born at.

#include "apps/drive/Sight.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/player/Role.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"
#include "support/ScreenCovers.h"

namespace game {
namespace {

/// 4:3, 16:9 and 21:9.
constexpr std::array<std::array<int, 2>, 3> kScreens{{{1440, 1080}, {1920, 1080}, {2520, 1080}}};
/// Feet, waist and head above where an opponent stands.
constexpr std::array<float, 3> kBodyHeights{0.2f, 0.9f, 1.6f};
/// What the player's thumb rests on to shoot.
constexpr std::array<const char*, 1> kControls{"HudUI/fire"};
/// The bow sways as the player breathes.
constexpr int kBowMoments = 3;

/// A match is entered on each layout of the arena and the opponents are held still. The player is then put on each
/// spawn point in turn, facing as a role born there faces, and no spawn point where an opponent may stand is behind
/// the bow at rest or the fire button, on any shape of screen.
class ArenaStands : public support::GameTest, public testing::WithParamInterface<int> {
protected:
    static BattlePVPController& Controller() { return *game::Battle<BattlePVPController>(); }

    void Enter() {
        DownloadMgr::Download("pvp", DownloadPriorty::Queue);
        ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
        ASSERT_TRUE(PVPController::Instance().SetLevel(GetParam()));
        Controller().EnterBattle(false);
        const auto fighting = [] {
            const auto ai = BattleCtrl<BattlePVPAIController>();
            return ai && ai->curAIList.Count() == 7 && ai->curAIList.All([](const Ref<AIBase>& bot) {
                return bot->AiCtrl && bot->AiCtrl->BehavCtrl->BtName() != BehaviorName::Model_PVP_Attacker_Bron;
            });
        };
        ASSERT_TRUE(support::RunUntil(fighting, 40));
        BattleCtrl<BattlePVPAIController>()->FreezeAllAI();
        role = Player::player->role.Lock();
        ASSERT_TRUE(role);
    }

    support::Cover Bow() const { return support::BowCover(*role); }

    static List<support::Cover> Controls() { return support::ControlCovers(kControls, true); }

    /// Every other spawn point that is on the screen now is clear of the bow as it is now and of the controls.
    void ExpectClearFrom(const Ref<PointGroup>& group, int stand) {
        const Ref<Camera> eyes = Camera::Main();
        const Vec2 screen = Screen::Size();
        List<support::Cover> covers = Controls();
        covers.push_back(Bow());
        const List<Ref<PointGroup>>& groups = PVPController::Instance().pvplevel->levelInfo->pointGroups;
        for (int other = 0; other < groups.Count(); ++other) {
            for (int point = 0; point < groups[other]->spawnPoints.Count(); ++point) {
                if (groups[other] == group && point == stand) continue;
                const Vec3 place = groups[other]->spawnPoints[point]->point;
                for (const support::Cover& cover : covers) {
                    const bool hidden = std::ranges::any_of(kBodyHeights, [&](float above) {
                        const Vec3 seen = eyes->WorldToScreenPoint(place + Vec3(0, above, 0));
                        const bool onScreen =
                            seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= screen.x && seen.y <= screen.y;
                        return onScreen && cover.hides(Vec2(seen));
                    });
                    EXPECT_FALSE(hidden) << fmt::format(
                        "map {}, {}x{}, from point {} of group {}: point {} of group {} "
                        "is behind {}",
                        GetParam(), screen.x, screen.y, stand, group->id, point, other, cover.name);
                }
            }
        }
    }

    Ref<Role> role;
};

TEST_P(ArenaStands, LeaveEveryOtherSpawnPointClearOfTheBowAndTheFireButton) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Ref<PointGroup>& group : PVPController::Instance().pvplevel->levelInfo->pointGroups) {
        for (int stand = 0; stand < group->spawnPoints.Count(); ++stand) {
            const Ref<PVPPointItem>& point = group->spawnPoints[stand];
            role->SetPosDir(point->point, point->rotate);
            for (const auto& [width, height] : kScreens) {
                Display::Resize(width, height);
                support::RunFrames(2);
                for (int moment = 0; moment < kBowMoments; ++moment) {
                    support::RunSeconds(0.3f);
                    ExpectClearFrom(group, stand);
                }
            }
        }
    }
    Display::Resize(options.width, options.height);
    support::RunFrames(2);
}

// One map of each layout: its dusk, night and camp variants stand their roles on the same points.
INSTANTIATE_TEST_SUITE_P(Maps, ArenaStands, testing::Values(100002, 100003, 100006));

}  // namespace
}  // namespace game
