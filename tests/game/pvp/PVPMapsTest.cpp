/*
 * Checks the built PVP scenes themselves rather than their code: from each spawn point an archer's
 * eye must have a clear line to the others on the same map. The test downloads the map bundle,
 * loads the scenes one after another and casts rays against the scenery layer. Downloading,
 * loading and a short settling time have to come in that order before a ray means anything.
 */
#include "engine/physics/Physics.h"
#include "game/core/Layer.h"
#include "game/data/tables/PVPTables.h"
#include "game/pvp/PVPController.h"
#include "game/resources/SceneController.h"
#include "game/resources/download/DownloadMgr.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

class PVPMaps : public support::GameTest {};

/// Where a standing archer looks from.
constexpr float kEyeHeight = 1.5f;

// The opponents never walk: one born where nobody can be seen would stand idle, and an arrow shot at one behind a wall
// would only hit the wall.
TEST_F(PVPMaps, EverySpawnPointSeesEveryOther) {
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    for (const Ref<PVPLevel>& map : PVPController::Instance().pvpLevels) {
        if (map->selfData->mode != 1) continue;
        ASSERT_TRUE(map->levelInfo) << map->ID;
        bool loaded = false;
        // Loading finishes later and reports through the callback, so the wait below polls the
        // flag for up to 30 seconds.
        SceneController::Instance().Get(static_cast<SceneName>(map->levelInfo->sceneName))->Load([&](SceneName) {
            loaded = true;
        });
        ASSERT_TRUE(support::RunUntil([&] { return loaded; }, 30)) << map->ID;
        support::RunSeconds(0.5f);

        List<Vec3> eyes;
        for (const Ref<PointGroup>& group : map->levelInfo->pointGroups)
            for (const Ref<PVPPointItem>& point : group->spawnPoints) eyes.Add(point->point + Vec3(0, kEyeHeight, 0));
        EXPECT_GE(eyes.Count(), 9) << map->ID;
        for (int from = 0; from < eyes.Count(); ++from) {
            // The ray starts 2 above the eye and ends at it, so for a point at height 0 it runs
            // from 3.5 down to 1.5.
            EXPECT_FALSE(
                Physics::Raycast(eyes[from] + Vec3(0, 2, 0), Vec3(0, -1, 0), 2, Layer::kScenery, Triggers::Ignore))
                << map->ID << ": point " << from << " stands inside scenery";
            // Starting after "from" tests each pair once: nine points give 36 lines.
            for (int to = from + 1; to < eyes.Count(); ++to) {
                const RaycastHit hit = Physics::Linecast(eyes[from], eyes[to], Layer::kScenery, Triggers::Ignore);
                EXPECT_FALSE(hit) << map->ID << ": point " << from << " does not see point " << to << ", "
                                  << hit.entity->Name() << " stands between, at " << hit.point.x << ", " << hit.point.z;
            }
        }
    }
}

}  // namespace
}  // namespace game
