/*
 * Puts a BBProp on a lamp, lets frames run and reads the red of the material's emission to check
 * the rhythm: one second up, one second down, two seconds dark. Each call to Blinker replaces the
 * renderer that Glow reads.
 */
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/scene/BBProp.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunSeconds;

/// The emission that a blinking prop gives its renderer.
class Blinking : public testing::Test {
protected:
    Ref<BBProp> Blinker(float stayTime) {
        const Ref<Entity> lamp = Entity::Create("Lamp");
        renderer = lamp->AddComponent<MeshRenderer>();
        const Ref<BBProp> blink = New<BBProp>();
        // Set before the component is attached, so the prop starts with this value.
        blink->_StayTime = stayTime;
        lamp->AddComponent(blink);
        return blink;
    }

    float Glow() const { return renderer->SharedMaterial()->GetColor(Material::kEmissionColor).r; }

    Ref<MeshRenderer> renderer;
};

TEST_F(Blinking, BlinksWhiteAndPausesBetweenBlinksForGood) {
    Blinker(BBProp::kForever);
    RunSeconds(1);
    EXPECT_NEAR(Glow(), 1, 0.05f);
    RunSeconds(1);
    EXPECT_NEAR(Glow(), 0, 0.05f);
    RunSeconds(1.5f);
    // 3.5 seconds in, inside the pause that lasts from 2 to 4.
    EXPECT_NEAR(Glow(), 0, 0.05f);
    // The pause is two seconds; then the next blink rises.
    RunSeconds(1.5f);
    EXPECT_GT(Glow(), 0.3f);
}

TEST_F(Blinking, AStayOfZeroOrLessGivesOneBlinkAndDisablingLeavesItDark) {
    for (const float stay : {0.f, -3.f}) {
        Blinker(stay);
        RunSeconds(3.5f);
        EXPECT_NEAR(Glow(), 0, 0.05f) << stay;
        // At 4.5 seconds an endless blinker would be half lit again, so darkness here rules out a
        // second blink.
        RunSeconds(1);
        EXPECT_NEAR(Glow(), 0, 0.05f) << stay;
    }
    const Ref<BBProp> blink = Blinker(BBProp::kForever);
    RunSeconds(1);
    ASSERT_GT(Glow(), 0.5f);
    blink->entity->SetActive(false);
    EXPECT_EQ(Glow(), 0);
    blink->entity->SetActive(true);
    RunSeconds(1);
    EXPECT_NEAR(Glow(), 1, 0.05f);
}

}  // namespace
}  // namespace game
