/*
 * Compares neighbouring quality levels, each of which must cost no less than the one below and
 * differ from it in at least one setting. It then switches the quality on a loaded scene and
 * watches the distant entities go and return.
 */
#include "engine/render/Quality.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "game/app/Device.h"
#include "support/Frames.h"

namespace game {
namespace {

TEST(Quality, EachLevelSpendsMoreThanTheOneBelowAndTheLowestLeavesOutTheFarScenery) {
    for (int level = 1; level < 4; ++level) {
        QualitySettings::SetLevel(level - 1);
        // A copy, because a reference could show the higher level's values after the next
        // SetLevel.
        const QualityProfile lower = QualitySettings::Profile();
        QualitySettings::SetLevel(level);
        const QualityProfile& higher = QualitySettings::Profile();
        EXPECT_GE(higher.shadowResolution, lower.shadowResolution) << level;
        // The render scale counts on both axes: 0.5 with an antialiasing of 4 gives 0.25 * 4 = 1,
        // the same as full scale with 1.
        EXPECT_GE(higher.renderScale * higher.renderScale * higher.antialiasing,
                  lower.renderScale * lower.renderScale * lower.antialiasing)
            << level;
        EXPECT_TRUE(higher.shadowResolution > lower.shadowResolution || higher.antialiasing > lower.antialiasing ||
                    higher.renderScale > lower.renderScale || higher.softShadows != lower.softShadows)
            << level;
    }

    Device::SetQuality(Quality::Medium);
    Assets::LoadScene("Scenes01");
    support::RunFrames(2);
    const Ref<Entity> hills = Scene::Find("Distance");
    const Ref<Entity> clouds = Scene::Find("Clouds");
    ASSERT_TRUE(hills && clouds);
    EXPECT_TRUE(hills->IsActiveSelf());
    Device::SetQuality(Quality::Low);
    EXPECT_FALSE(hills->IsActiveSelf());
    EXPECT_FALSE(clouds->IsActiveSelf());
    Device::SetQuality(Quality::VeryHigh);
    EXPECT_TRUE(hills->IsActiveSelf());
    EXPECT_TRUE(clouds->IsActiveSelf());
}

}  // namespace
}  // namespace game
