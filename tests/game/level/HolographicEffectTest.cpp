#include "engine/render/CommandBuffer.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "game/level/scene/HolographicEffect.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::RunSeconds;

/// A camera with the effect before a red square, drawn offscreen.
class Hologram : public testing::Test {
protected:
    // The display stays open for the rest of the process, as an earlier test may have left it.
    Hologram() {
        Display::IsOpen() ? Display::Resize(128, 128) : Display::Open({.width = 128, .height = 128, .offscreen = true});
    }

    Ref<HolographicEffect> Make(bool withShaders) {
        const Ref<Entity> eye = Entity::Create("Camera");
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->clear = CameraClear::SolidColor;
        // The fields are read as the effect is made, as a prefab would give them.
        const Ref<HolographicEffect> effect = New<HolographicEffect>();
        if (withShaders) {
            effect->worldRenderShader = Assets::Load<Shader>("Shader/HolographicScan");
            effect->effectShader = Assets::Load<Shader>("Shader/HolographicEffect");
        }
        eye->AddComponent(effect);
        return effect;
    }

    Ref<MeshRenderer> Square() {
        Triangles quad;
        quad.AddQuad({}, kRight, kUp, Color::kRed);
        const auto renderer = Entity::Create("Square")->AddComponent<MeshRenderer>();
        renderer->mesh = New<Mesh>(quad);
        renderer->material = Material::Unlit(BlendMode::Opaque);
        return renderer;
    }

    Color Centre() const {
        const Vec3 pixel = camera->WorldToScreenPoint({0, 0, 0});
        return Display::Capture().Pixel(pixel.x, pixel.y);
    }

    int Draws() const {
        const List<CommandBuffer::Command>& commands = camera->CommandBuffers().First()->Commands();
        return commands.Where([](const auto& c) { return c.kind == CommandBuffer::Command::Kind::Draw; }).Count();
    }

    Ref<Camera> camera;
};

TEST_F(Hologram, WithoutItsShadersItDoesNothing) {
    const Ref<MeshRenderer> square = Square();
    Make(false);
    const Color plain = Centre();
    EXPECT_FALSE(HolographicEffect::IsInitialized());
    EXPECT_FALSE(HolographicEffect::CallScan({0, 0, 0}));
    HolographicEffect::CallRender({0, 0, 0}, {square});
    EXPECT_EQ(Centre(), plain);
    EXPECT_TRUE(camera->CommandBuffers().IsEmpty());
}

TEST_F(Hologram, AScanSpreadsAndStaysForItsTimesAndOneAtATime) {
    const Ref<MeshRenderer> square = Square();
    const Ref<HolographicEffect> effect = Make(true);
    const Color plain = Centre();
    ASSERT_TRUE(HolographicEffect::IsInitialized());
    ASSERT_TRUE(HolographicEffect::CallScan({0, 0, 0}));
    EXPECT_FALSE(HolographicEffect::CallScan({5, 0, 0}));
    EXPECT_NE(Centre(), plain);
    // Three scan units a second: the front spreads for 6 of them and the effect stays for 9.
    RunSeconds(1.9f);
    EXPECT_TRUE(effect->IsScanning());
    RunSeconds(0.2f);
    EXPECT_FALSE(effect->IsScanning());
    EXPECT_TRUE(effect->IsShowingEffect());
    EXPECT_TRUE(HolographicEffect::CallScan({0, 0, 0}));
    RunSeconds(3.1f);
    EXPECT_FALSE(effect->IsShowingEffect());
    EXPECT_EQ(Centre(), plain);
}

TEST_F(Hologram, HighlightsOnlyWhatIsInViewWhileItShows) {
    const Ref<MeshRenderer> square = Square();
    Make(true);
    HolographicEffect::CallRender({0, 0, 0}, {square});
    EXPECT_EQ(Draws(), 0);
    ASSERT_TRUE(HolographicEffect::CallScan({0, 0, 40}));
    HolographicEffect::CallRender({0, 0, -20}, {square});
    EXPECT_EQ(Draws(), 0);
    HolographicEffect::CallRender({0, 0, 0}, {square});
    EXPECT_EQ(Draws(), 1);
    // Each frame draws only what is asked in it.
    RunSeconds(0.1f);
    EXPECT_EQ(Draws(), 0);
}

}  // namespace
}  // namespace game
