#include <random>

#include <GLES3/gl3.h>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Display.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/render/WarmUp.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/State.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/FreshProcess.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.03f;

testing::AssertionResult Shows(Color seen, Color expected) {
    if (Distance(Vec3(seen.ToVec4()), Vec3(expected.ToVec4())) < kTolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "saw " << seen.HexRgb() << ", not " << expected.HexRgb();
}

TEST(Camera, ConvertsBetweenWorldAndScreenWithoutADisplay) {
    Screen::SetSize(800, 400);
    const auto camera = Entity::Create("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 90;
    camera->entity->SetPose({1, 2, 3}, FromEuler({0, 90, 0}));

    const Vec3 upAndRight(11, 7, -7);
    EXPECT_LT(Distance(camera->WorldToScreenPoint(upAndRight), {600, 300, 10}), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint({600, 300, 10}), upAndRight), 0.01f);
    EXPECT_LT(Distance(camera->ScreenPointToRay({600, 300}).direction, Normalized(Vec3(10, 5, -10))), 0.001f);
    EXPECT_NEAR(camera->WorldToViewportPoint({-4, 2, 3}).z, -5, 0.001f);
}

TEST(Mesh, RefusesDamagedBytes) {
    Triangles quad;
    quad.AddQuad({}, kRight, kUp, Color::kRed);
    const std::string bytes = Mesh::Encode(quad, {{"Arm"}});
    const auto mesh = New<Mesh>();
    mesh->ReadBytes(bytes);
    EXPECT_EQ(mesh->Bones().at(0).name, "Arm");
    EXPECT_THROW(mesh->ReadBytes(bytes.substr(0, bytes.size() - 1)), Error);
    quad.indices[0] = 4;
    EXPECT_THROW(mesh->ReadBytes(Mesh::Encode(quad, {})), Error);
}

TEST(Display, SaysInOneLineThatThereIsNone) {
    // A process opens its display once and keeps it: where an earlier test opened it, this one runs anew.
    if (Display::IsOpen() && !support::InAFreshProcess()) return;
    const auto kept = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> driver = kept("SDL_VIDEODRIVER"), display = kept("DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", true);
    unsetenv("DISPLAY");
    try {
        Display::Open({});
        FAIL();
    } catch (const Error& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("There is no display"));
    }
    EXPECT_FALSE(Display::IsOpen());
    for (const auto& [name, value] : {std::pair{"SDL_VIDEODRIVER", driver}, {"DISPLAY", display}}) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
}

/// The quality level of a new process, before any test chose one.
const int kFirstQuality = QualitySettings::Level();

/// A camera ten units before the origin that looks along +z at a black background.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // The display stays open for the rest of the process, and an earlier test may have left it and another level.
        Display::IsOpen() ? Display::Resize(128, 128) : Display::Open({.width = 128, .height = 128, .offscreen = true});
        QualitySettings::SetLevel(kFirstQuality);
        camera = AddCamera();
    }

    static Ref<Camera> AddCamera() {
        const auto added = Entity::Create("Camera")->AddComponent<Camera>();
        added->entity->SetPosition({0, 0, -10});
        added->clear = CameraClear::SolidColor;
        return added;
    }

    /// A square that faces the camera and needs no light.
    static Ref<MeshRenderer> AddSquare(Vec3 position, Color color, float halfSize = 1) {
        Triangles square;
        square.AddQuad({}, kRight * halfSize, kUp * halfSize, color);
        const auto renderer = Entity::Create("Square")->AddComponent<MeshRenderer>();
        renderer->mesh = New<Mesh>(square);
        renderer->material = Material::Unlit(BlendMode::Opaque);
        renderer->entity->SetPosition(position);
        return renderer;
    }

    static Ref<Material> MaterialOf(std::string source) {
        const auto shader = New<Shader>();
        shader->source = std::move(source);
        return New<Material>(shader);
    }

    Color ColorAt(Vec3 world) const {
        const Vec3 pixel = camera->WorldToScreenPoint(world);
        return Display::Capture().Pixel(pixel.x, pixel.y);
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, StacksCamerasByDepthAndMask) {
    AddSquare({0, 0, 0}, Color::kRed, 3);
    AddSquare({0, 0, 5}, Color::kGreen)->entity->SetLayer(4);
    camera->cullingMask = LayerMask::Of({0});
    const auto second = AddCamera();
    second->cullingMask = LayerMask::Of({4});
    second->clear = CameraClear::Depth;
    second->depth = 1;
    EXPECT_TRUE(Shows(ColorAt({0, 0, 0}), Color::kGreen));
    EXPECT_TRUE(Shows(ColorAt({2, 2, 0}), Color::kRed));
    second->clear = CameraClear::Nothing;
    EXPECT_TRUE(Shows(ColorAt({0, 0, 0}), Color::kRed));
}

TEST_F(Drawing, MergedSceneryStillMovesHidesAndTints) {
    std::vector<Ref<MeshRenderer>> squares;
    for (int i = 0; i < 10; ++i) squares.push_back(AddSquare({i - 5, 0, 0}, Color::kWhite, 0.4f));
    AddSquare({0, 0, -200}, Color::kWhite);
    Display::DrawFrame();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 1);

    squares[1]->entity->SetPosition({0, 3, 0});
    squares[2]->entity->SetActive(false);
    squares[3]->OwnMaterial()->SetColor(Material::kColor, Color::kBlue);
    EXPECT_TRUE(Shows(ColorAt({0, 3, 0}), Color::kWhite));
    EXPECT_TRUE(Shows(ColorAt({-4, 0, 0}), Color::kBlack));
    EXPECT_TRUE(Shows(ColorAt({-3, 0, 0}), Color::kBlack));
    EXPECT_TRUE(Shows(ColorAt({-2, 0, 0}), Color::kBlue));
    EXPECT_TRUE(Shows(ColorAt({-1, 0, 0}), Color::kWhite));
}

TEST_F(Drawing, MergedSceneryHandsOverOnlyWhatTheViewMayShow) {
    // One batch, drawn near ones first: a row before the camera, a wall of squares behind it, a row far ahead.
    for (int i = 0; i < 8; ++i) AddSquare({i - 3.5f, 2, 0}, Color::kRed, 0.4f);
    for (int i = 0; i < 200; ++i) AddSquare({i % 20 - 10.0f, i / 20 - 5.0f, -21}, Color::kGreen, 0.4f);
    for (int i = 0; i < 8; ++i) AddSquare({i - 3.5f, -2, 10}, Color::kBlue, 0.4f);
    Display::DrawFrame();
    EXPECT_LT(DrawStatistics::Current().triangles, 100);
    EXPECT_LE(DrawStatistics::Current().drawCalls, 2);
    EXPECT_TRUE(Shows(ColorAt({0.5f, 2, 0}), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt({-3.5f, 2, 0}), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt({0.5f, -2, 10}), Color::kBlue));
    EXPECT_TRUE(Shows(ColorAt({3.5f, -2, 10}), Color::kBlue));

    // Turned round, the camera shows the wall, and nothing of it is left out.
    camera->entity->SetPosition({0, 0, 0});
    camera->entity->SetLocalEuler({0, 180, 0});
    Display::DrawFrame();
    EXPECT_GE(DrawStatistics::Current().triangles, 400);
    for (const Vec3& square : {Vec3(-10, -5, -21), Vec3(9, 4, -21), Vec3(0, 0, -21)}) {
        EXPECT_TRUE(Shows(ColorAt(square), Color::kGreen));
    }
}

TEST_F(Drawing, ThingsThatMoveGoAfterTheSceneryAndShowWhereTheyMeetItAtOneDepth) {
    // A wall of merged scenery, and squares of their own material, which are never merged, on it, behind it and
    // before it.
    for (int i = 0; i < 16; ++i) AddSquare({i % 4 - 1.5f, i / 4 - 1.5f, 0}, Color::kGreen, 0.5f);
    AddSquare({-1, -1, 0}, Color::kRed, 0.3f)->OwnMaterial();
    AddSquare({1, -1, 1}, Color::kBlue, 0.3f)->OwnMaterial();
    AddSquare({0, 1, -1}, Color::kWhite, 0.3f)->OwnMaterial();
    Display::DrawFrame();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 4);
    EXPECT_TRUE(Shows(ColorAt({-1, -1, 0}), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt({1, -1, 0}), Color::kGreen));
    EXPECT_TRUE(Shows(ColorAt({0, 1, -1}), Color::kWhite));
    EXPECT_TRUE(Shows(ColorAt({1.5f, 1.5f, 0}), Color::kGreen));
}

TEST_F(Drawing, TimesEachStepOfAFrameOnlyWhenAsked) {
    AddSquare({0, 0, 0}, Color::kRed);
    // Medium draws the world smaller and scales it up, so that every step has work.
    QualitySettings::SetLevel(1);
    const DrawStatistics& drawn = DrawStatistics::Current();
    Display::DrawFrame();
    for (double seconds : drawn.stepSeconds) EXPECT_EQ(seconds, 0);

    DrawStatistics::timesSteps = true;
    Display::DrawFrame();
    const Color seen = ColorAt({0, 0, 0});
    DrawStatistics::timesSteps = false;
    for (int step = 0; step < static_cast<int>(DrawStep::Count); ++step) {
        EXPECT_GT(drawn.stepSeconds[step], 0) << step;
        EXPECT_LE(drawn.handOverSeconds[step], drawn.stepSeconds[step]) << step;
    }
    EXPECT_TRUE(Shows(seen, Color::kRed));
}

TEST_F(Drawing, PartsFollowTheirBonesIntoView) {
    const auto body = AddSquare({100, 0, 0}, Color::kRed);
    Triangles hand = body->mesh->Data();
    for (Vertex& vertex : hand.vertices) vertex.bone = 1;
    body->mesh->Set(hand, {{"Hand"}});
    Entity::Create("Hand", body->entity)->SetPosition({2, 2, 0});
    EXPECT_TRUE(Shows(ColorAt({2, 2, 0}), Color::kRed));
}

// Nothing reads the first figure's bones between its posings, so its rig holds their pose back; the drawing finds its
// hand where its twin's, read after every posing, shows that it must be.
TEST_F(Drawing, ShowsAFigureThatNothingReadBetweenPosingsInItsPose) {
    support::AddContent({{"animation/drawn.yaml", R"(
        Drawn/Swing: {length: 1, loop: true, keys: {0: {Arm: [0, 0, 0]}, 0.5: {Arm: [0, 0, 90]}}}
        Drawn/Figure: {states: {Base.Swing: Drawn/Swing}}
    )"}});
    const auto figureAt = [](Vec3 position, Color color) {
        const Ref<Entity> figure = support::Build(R"(
            Animator: Drawn/Figure
            /Arm: {/Hand: {position: [2, 0, 0]}}
        )");
        figure->SetPosition(position);
        const auto piece = AddSquare({}, color, 0.4f);
        Triangles square = piece->mesh->Data();
        for (Vertex& vertex : square.vertices) vertex.bone = 1;
        piece->mesh->Set(square, {{"Hand"}});
        piece->SetSkeleton(figure);
        return figure;
    };
    const Vec3 apart(-4, 0, 0);
    const Ref<Entity> read = figureAt({1, -1, 0}, Color::kGreen);
    const Ref<Entity> unread = figureAt(Vec3(1, -1, 0) + apart, Color::kRed);
    const Ref<Entity> hand = read->FindDescendant("Hand");
    for (int frame = 0; frame < 4; ++frame) {
        for (const Ref<Entity>& figure : {read, unread}) figure->Get<Animator>()->Advance(0.07f);
        hand->Position();
    }
    const Vec3 at = hand->Position();
    ASSERT_GT(at.y, -0.5f) << "the hand has swung up from where it rests";
    Display::DrawFrame();
    EXPECT_TRUE(Shows(ColorAt(at), Color::kGreen));
    EXPECT_TRUE(Shows(ColorAt(at + apart), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt(Vec3(3, -1, 0) + apart), Color::kBlack)) << "not where the hand rests";
    EXPECT_EQ(unread->FindDescendant("Hand")->Position(), at + apart);
}

TEST_F(Drawing, PiecesWornOnOneSkeletonShareACallInTheirOwnOrder) {
    const Ref<Entity> figure = Entity::Create("Figure");
    const Ref<Entity> left = Entity::Create("Left", figure);
    const Ref<Entity> right = Entity::Create("Right", figure);
    left->SetPosition({-2, 0, 0});
    right->SetPosition({2, 0, 10});
    const auto wear = [&](const std::string& bone, Color color) {
        const auto piece = AddSquare({}, color, 0.5f);
        Triangles square = piece->mesh->Data();
        for (Vertex& vertex : square.vertices) vertex.bone = 1;
        piece->mesh->Set(square, {{bone}});
        piece->SetSkeleton(figure);
    };
    wear("Left", Color::kRed);
    wear("Right", Color::kGreen);
    Display::DrawFrame();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 1);
    EXPECT_TRUE(Shows(ColorAt({-2, 0, 0}), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt({2, 0, 10}), Color::kGreen));

    left->SetPosition({-2, 2, 0});
    EXPECT_TRUE(Shows(ColorAt({-2, 2, 0}), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt({-2, 0, 0}), Color::kBlack));

    // Something that lies between the pieces in depth does not part them, whether it lies apart from them on the
    // screen or covers the far piece, which it then hides.
    const auto between = AddSquare({}, Color::kBlue, 0.5f);
    const struct {
        Vec3 place;
        Color farPiece;
    } cases[] = {{{0, -3, 5}, Color::kGreen}, {{1.5f, 0, 5}, Color::kBlue}};
    for (const auto& [place, farPiece] : cases) {
        between->entity->SetPosition(place);
        Display::DrawFrame();
        EXPECT_EQ(DrawStatistics::Current().drawCalls, 2);
        EXPECT_TRUE(Shows(ColorAt(place), Color::kBlue));
        EXPECT_TRUE(Shows(ColorAt({-2, 2, 0}), Color::kRed));
        EXPECT_TRUE(Shows(ColorAt({2, 0, 10}), farPiece));
    }
}

TEST_F(Drawing, RigidPiecesThatMoveWithAFigureJoinItsOutfit) {
    const Ref<Entity> figure = Entity::Create("Figure");
    const Ref<Entity> hand = Entity::Create("Hand", figure);
    hand->SetPosition({-2, 0, 0});
    const auto glove = AddSquare({}, Color::kRed, 0.5f);
    Triangles square = glove->mesh->Data();
    for (Vertex& vertex : square.vertices) vertex.bone = 1;
    glove->mesh->Set(square, {{"Hand"}});
    glove->SetSkeleton(figure);
    // Held in the hand, in the glove's material; a rigid piece in a material of its own, and one that hangs from no
    // figure, are drawn alone.
    const auto held = AddSquare({}, Color::kGreen, 0.5f);
    held->entity->SetParent(hand);
    held->entity->SetPosition({2, 0, 5});
    const auto tinted = AddSquare({}, Color::kBlue, 0.5f);
    tinted->OwnMaterial();
    tinted->entity->SetParent(hand);
    tinted->entity->SetPosition({0, 2, 5});
    const auto loose = AddSquare({0, -2, 5}, Color::kWhite, 0.5f);
    Display::DrawFrame();

    // Once they have moved, they are no longer still scenery.
    hand->SetPosition({-2, 1, 0});
    loose->entity->SetPosition({0, -3, 5});
    Display::DrawFrame();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 3);
    EXPECT_TRUE(Shows(ColorAt({-2, 1, 0}), Color::kRed));
    EXPECT_TRUE(Shows(ColorAt({2, 1, 5}), Color::kGreen));
    EXPECT_TRUE(Shows(ColorAt({0, 3, 5}), Color::kBlue));
    EXPECT_TRUE(Shows(ColorAt({0, -3, 5}), Color::kWhite));

    // Taken from the hand, the held piece is drawn alone where it was left.
    held->entity->SetParent(nullptr);
    hand->SetPosition({-2, -1, 0});
    EXPECT_TRUE(Shows(ColorAt({2, 1, 5}), Color::kGreen));
    EXPECT_TRUE(Shows(ColorAt({-2, -1, 0}), Color::kRed));
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 4);
}

TEST_F(Drawing, ShadowsFollowTheirCastersAndTheQualityLevel) {
    Entity::Create("Sun")->AddComponent<Light>()->entity->SetEuler({0, 45, 0});
    AddSquare({0, 0, 0}, Color::kGray, 6)->material = nullptr;
    for (int i = 0; i < 8; ++i) AddSquare({-3, -2, -3}, Color::kRed, 0.5f);
    const auto mover = AddSquare({-3, 20, -3}, Color::kRed, 0.5f);
    const Color lit = ColorAt({0, 2, 0});
    const Color shaded = ColorAt({0, -2, 0});
    EXPECT_LT(shaded.r, lit.r - 0.15f);

    mover->entity->SetPosition({-3, 2, -3});
    EXPECT_TRUE(Shows(ColorAt({0, 2, 0}), shaded));
    // Every frame after, whichever of the complete maps it draws into.
    mover->entity->SetPosition({-3, 0, -3});
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Shows(ColorAt({0, 2, 0}), lit)) << frame;
    for (int level = 0; level < 4; ++level) {
        QualitySettings::SetLevel(level);
        EXPECT_TRUE(Shows(ColorAt({0, -2, 0}), level == 0 ? lit : shaded)) << level;
    }
}

TEST_F(Drawing, FogHasThreeModes) {
    AddSquare({0, 0, 0}, Color::kWhite);
    const auto lighting = Entity::Create("Lighting")->AddComponent<SceneLighting>();
    lighting->fog = true;
    lighting->fogColor = Color::kBlack;
    lighting->fogStart = 5;
    lighting->fogEnd = 25;
    lighting->fogDensity = 0.05f;
    const std::pair<FogMode, float> cases[] = {
        {FogMode::Linear, 0.75f}, {FogMode::Exponential, 0.607f}, {FogMode::ExponentialSquared, 0.779f}};
    for (const auto& [mode, left] : cases) {
        lighting->fogMode = mode;
        EXPECT_NEAR(ColorAt({0, 0, 0}).r, left, 0.01f) << ToString(mode);
    }
}

TEST_F(Drawing, FogInTheColoursAlphaLooksTheSameToTheByte) {
    // A vertex that no triangle uses, with an alpha below whole, keeps the fog out of the colour's alpha.
    const Ref<MeshRenderer> square = AddSquare({0, 0, 0}, Color(0.2f, 0.7f, 0.4f, 1), 3);
    Triangles split = square->mesh->Data();
    split.vertices.push_back({.color = Color(1, 1, 1, 0.5f)});
    const Ref<Mesh> whole = square->mesh;
    const Ref<Mesh> apart = New<Mesh>(split);
    ASSERT_TRUE(whole->HasWholeAlpha());
    ASSERT_FALSE(apart->HasWholeAlpha());
    square->entity->SetEuler({50, 30, 0});
    const auto lighting = Entity::Create("Lighting")->AddComponent<SceneLighting>();
    lighting->fog = true;
    lighting->fogColor = Color(0.5f, 0.6f, 0.9f, 1);
    lighting->fogStart = 6;
    lighting->fogEnd = 14;
    lighting->fogDensity = 0.1f;
    for (const FogMode mode : {FogMode::Linear, FogMode::Exponential, FogMode::ExponentialSquared}) {
        lighting->fogMode = mode;
        square->mesh = whole;
        const Bitmap inAlpha = Display::Capture();
        square->mesh = apart;
        const Bitmap alone = Display::Capture();
        EXPECT_TRUE(inAlpha.pixels == alone.pixels) << ToString(mode);
    }
}

TEST_F(Drawing, LitSceneryIsLitAnewWhenItsLightChanges) {
    QualitySettings::SetLevel(0);
    for (int i = 0; i < 8; ++i) {
        const Ref<MeshRenderer> square = AddSquare({i % 4 * 2 - 3.0f, i / 4 * 2 - 1.0f, 0}, Color::kWhite, 0.8f);
        square->material = nullptr;
        square->entity->SetEuler({i * 10.0f - 35, i * 15.0f - 50, 0});
    }
    const auto lighting = Entity::Create("Lighting")->AddComponent<SceneLighting>();
    const auto sun = Entity::Create("Sun")->AddComponent<Light>();
    sun->entity->SetEuler({30, 20, 0});
    const Color sunColor = sun->color, sky = lighting->ambientSky, ground = lighting->ambientGround;
    // The light is kept from the second pass that finds it the same.
    const auto twice = [] {
        Display::DrawFrame();
        return Display::Capture();
    };
    const Bitmap first = twice();
    ASSERT_EQ(DrawStatistics::Current().drawCalls, 2);
    const auto changed = [&](const std::function<void()>& change) {
        change();
        return twice().pixels != first.pixels;
    };
    EXPECT_TRUE(changed([&] { sun->color = Color::kBlue; }));
    EXPECT_FALSE(changed([&] { sun->color = sunColor; }));
    EXPECT_TRUE(changed([&] { sun->entity->SetEuler({30, -40, 0}); }));
    EXPECT_FALSE(changed([&] { sun->entity->SetEuler({30, 20, 0}); }));
    EXPECT_TRUE(changed([&] { lighting->ambientSky = Color::kRed; }));
    EXPECT_FALSE(changed([&] { lighting->ambientSky = sky; }));
    EXPECT_TRUE(changed([&] { lighting->ambientGround = Color::kGreen; }));
    EXPECT_FALSE(changed([&] { lighting->ambientGround = ground; }));
    const auto lamp = Entity::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    lamp->entity->SetPosition({-2, 0, -2});
    EXPECT_TRUE(changed([] {}));
    const Bitmap lampLit = twice();
    lamp->entity->SetPosition({2, 0, -2});
    EXPECT_TRUE(twice().pixels != lampLit.pixels);
    // Moved in every pass, the lamp lights the scenery as it stands in each.
    for (int pass = 0; pass < 3; ++pass) {
        lamp->entity->SetPosition({-2, 0, -2});
        EXPECT_TRUE(Display::Capture().pixels == lampLit.pixels) << pass;
        lamp->entity->SetPosition({2, 0, -2});
        EXPECT_TRUE(Display::Capture().pixels != lampLit.pixels) << pass;
    }
    EXPECT_FALSE(changed([&] { lamp->entity->SetActive(false); }));
    // Drawn with shadows at Medium, then without again.
    EXPECT_TRUE(changed([] { QualitySettings::SetLevel(1); }));
    EXPECT_FALSE(changed([] { QualitySettings::SetLevel(0); }));
}

struct MaterialEffect : ImageEffect {
    Ref<Material> material;

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override {
        destination->Blit(source, material);
    }
};

TEST_F(Drawing, ImageEffectsReadThePictureAndItsDepth) {
    AddSquare({-2, 2, 0}, Color::kRed);
    AddSquare({2, 2, 4}, Color::kRed);
    const auto effect = camera->entity->AddComponent<MaterialEffect>();
    effect->material =
        MaterialOf("uniform float _Far; vec4 Shade(vec4 c) { return ScenePosition(vUv).z > _Far ? c.grba : c; }");
    effect->material->SetFloat("_Far", 2);
    for (int level : {2, 3}) {
        QualitySettings::SetLevel(level);
        EXPECT_TRUE(Shows(ColorAt({-2, 2, 0}), Color::kRed));
        EXPECT_TRUE(Shows(ColorAt({2, 2, 4}), Color::kGreen));
    }
    effect->SetEnabled(false);
    EXPECT_TRUE(Shows(ColorAt({2, 2, 4}), Color::kRed));
}

TEST_F(Drawing, CommandBuffersDrawRenderersInAnotherMaterialIntoTheirOwnTarget) {
    const Ref<MeshRenderer> square = AddSquare({0, 0, 0}, Color::kWhite);
    // A camera's buffers run only where its picture is reworked.
    camera->entity->AddComponent<MaterialEffect>();
    const auto target = New<RenderTexture>(128, 128);
    const auto green = Clone(Material::Unlit(BlendMode::Opaque));
    green->SetColor(Material::kColor, Color::kGreen);
    const auto buffer = New<CommandBuffer>("test");
    buffer->SetRenderTarget(target);
    buffer->ClearRenderTarget(true, true, Color::kBlack);
    buffer->DrawRenderer(square, green);
    camera->AddCommandBuffer(buffer);
    EXPECT_TRUE(Shows(ColorAt({0, 0, 0}), Color::kWhite));
    const Vec3 pixel = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(Shows(target->Read().Pixel(pixel.x, pixel.y), Color::kGreen));
    EXPECT_TRUE(Shows(target->Read().Pixel(2, 2), Color::kBlack));
    camera->RemoveCommandBuffer(buffer);
    EXPECT_TRUE(camera->CommandBuffers().IsEmpty());
}

TEST_F(Drawing, OverlayShowsCameraTexturesAndUpdatedMasksWithinItsClip) {
    AddSquare({0, 3, 0}, Color::kRed, 2);
    camera->targetTexture = New<RenderTexture>(32, 32);
    const auto mask = New<Texture>(Bitmap::Blank(1, 1, 1));
    Overlay::SetSource([&](Overlay& overlay) {
        const auto cover = [&](const OverlayStyle& style, Color color) {
            overlay.With(style).AddQuad({64, 64, 0}, kRight * 64.0f, kUp * 64.0f, color);
        };
        cover({}, Color::kBlue);
        cover({.texture = camera->targetTexture}, Color::kWhite);
        cover({.texture = mask, .clip = Rect{0, 0, 10, 10}}, Color::kGreen);
    });
    EXPECT_TRUE(Shows(Display::Capture().Pixel(5, 5), Color::kBlue));
    mask->Paste({1, 1, 1, {255}}, 0, 0);
    const Bitmap picture = Bitmap::Decode(Display::Capture().EncodePng());
    EXPECT_TRUE(Shows(picture.Pixel(5, 5), Color::kGreen));
    EXPECT_TRUE(Shows(picture.Pixel(64, 30), Color::kBlue));
    EXPECT_TRUE(Shows(picture.Pixel(64, 98), Color::kRed));
}

TEST_F(Drawing, AScaledUpFrameCountsItsOverlayAndShowsItAsItsOwnStepLeftIt) {
    QualitySettings::SetLevel(1);
    AddSquare({0, 0, 0}, Color::kRed, 3);
    Color shown = Color::kBlue;
    Overlay::SetSource([&](Overlay& overlay) {
        overlay.With({}).AddQuad({32, 32, 0}, kRight * 16.0f, kUp * 16.0f, shown);
        overlay.With({.clip = Rect{0, 0, 20, 20}}).AddQuad({16, 16, 0}, kRight * 8.0f, kUp * 8.0f, shown);
    });
    Display::Capture();
    Display::Capture();
    const DrawStatistics whole = DrawStatistics::Current();
    Display::DrawFrame();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, whole.drawCalls);
    EXPECT_EQ(DrawStatistics::Current().triangles, whole.triangles);
    // What the next step changes before the frame is shown is not in it.
    shown = Color::kGreen;
    Display::ShowDrawnFrame();
    uint8_t pixel[4] = {};
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 255);
    glReadPixels(64, 64, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    const Bitmap next = Display::Capture();
    EXPECT_TRUE(Shows(next.Pixel(32, 32), Color::kGreen));
    EXPECT_TRUE(Shows(next.Pixel(64, 64), Color::kRed));
    Overlay::SetSource({});
}

TEST_F(Drawing, AScaledUpFrameFillsEveryPixelUpToTheScreensEdges) {
    // Low and Medium scale the world up, in pieces cut along the thin borders where it reads past the stage's edges.
    for (const int level : {0, 1}) {
        QualitySettings::SetLevel(level);
        camera->backgroundColor = Color::kBlue;
        Display::Capture();
        camera->backgroundColor = Color::kGreen;
        const Bitmap frame = Display::Capture();
        int missed = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) missed += !Shows(frame.Pixel(x, y), Color::kGreen);
        }
        EXPECT_EQ(missed, 0) << "at level " << level;
    }
}

TEST_F(Drawing, OverlayKeepsEachChannelOfATextureThroughItsUploadAndUpdates) {
    Bitmap pixels = Bitmap::Blank(2, 2);
    for (size_t at = 0; at < pixels.pixels.size(); at += 4) {
        const uint8_t texel[] = {200, 100, 50, 255};
        std::copy(std::begin(texel), std::end(texel), pixels.pixels.begin() + long(at));
    }
    const auto texture = New<Texture>(pixels);
    Overlay::SetSource([&](Overlay& overlay) {
        overlay.With({.texture = texture}).AddQuad({64, 64, 0}, kRight * 64.0f, kUp * 64.0f, Color::kWhite);
    });
    const Color first = Color::FromBytes(200, 100, 50), second = Color::FromBytes(10, 20, 30);
    EXPECT_TRUE(Shows(Display::Capture().Pixel(64, 64), first));
    // The top row changes alone.
    texture->Paste({2, 1, 4, {10, 20, 30, 255, 10, 20, 30, 255}}, 0, 1);
    const Bitmap picture = Display::Capture();
    EXPECT_TRUE(Shows(picture.Pixel(64, 120), second));
    EXPECT_TRUE(Shows(picture.Pixel(64, 8), first));
    Overlay::SetSource({});
}

TEST_F(Drawing, OverlayReadsMipmapsOnlyWhereItShrinksATexture) {
    // White columns 1 and 4 of six, which a smaller level averages away: at its own size the columns show, at a
    // third of it the level that a third calls for.
    Bitmap stripes = Bitmap::Blank(6, 6);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            uint8_t* texel = &stripes.pixels[stripes.Offset(x, y)];
            std::fill(texel, texel + 3, x % 3 == 1 ? 255 : 0);
            texel[3] = 255;
        }
    }
    const auto texture = New<Texture>(stripes);
    texture->mipmaps = true;
    float halfSize = 3;
    Overlay::SetSource([&](Overlay& overlay) {
        overlay.With({.texture = texture}).AddQuad({13, 13, 0}, kRight * halfSize, kUp * halfSize, Color::kWhite);
    });
    for (int level = 0; level < 4; ++level) {
        QualitySettings::SetLevel(level);
        const Bitmap picture = Display::Capture();
        for (int x = 10; x < 16; ++x) EXPECT_EQ(picture.Pixel(x, 12).r, (x - 10) % 3 == 1 ? 1.0f : 0.0f) << x;
    }
    halfSize = 1;
    const Color shrunk = Display::Capture().Pixel(12, 12);
    EXPECT_LT(shrunk.r, 0.5f);
    Overlay::SetSource({});
}

/// A texture whose mipmaps the renderer makes itself, drawing each level into the next.
class MipmappedByTheRenderer : public Texture {
public:
    using Texture::Texture;

    void Bind(int unit) override {
        const bool isNew = !storage_.Exists();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, storage_.Name());
        if (!isNew) return;
        std::vector<uint8_t> texels = bitmap_.pixels;
        for (size_t i = 0; i < texels.size(); i += 4) std::swap(texels[i], texels[i + 2]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, gpu::kDriverOrder, Width(), Height(), 0, gpu::kDriverOrder, GL_UNSIGNED_BYTE,
                     texels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
    }
};

TEST_F(Drawing, MipmapsAreTheRenderersOwnToTheByte) {
    // Noise, which any other filter or rounding would show in some texel, at sizes that halve evenly, unevenly, down
    // to a line and a texel, and as large as an atlas grows.
    std::mt19937 random(7);
    const auto noise = [&](int width, int height) {
        Bitmap pixels = Bitmap::Blank(width, height);
        for (uint8_t& byte : pixels.pixels) byte = static_cast<uint8_t>(random());
        return pixels;
    };
    const std::pair<int, int> sizes[] = {{1, 1},     {2, 2},   {1, 9},       {7, 5},       {64, 32},    {100, 37},
                                         {333, 777}, {513, 3}, {1023, 1021}, {1304, 1312}, {2560, 1283}};
    for (const auto& [width, height] : sizes) {
        const Bitmap pixels = noise(width, height);
        const auto theirs = New<MipmappedByTheRenderer>(pixels);
        const auto ours = New<Texture>(pixels);
        ours->mipmaps = true;
        for (int level = 0; (width >> level) > 0 || (height >> level) > 0; ++level) {
            const Bitmap made = ours->Level(level);
            EXPECT_EQ(made.pixels, gpu::ReadLevel(*theirs, level).pixels) << width << " x " << height << ", " << level;
            EXPECT_EQ(made.pixels, gpu::ReadLevel(*ours, level).pixels) << width << " x " << height << ", " << level;
        }
    }

    // A single channel is white with that alpha, at every level.
    const Bitmap alpha = [&] {
        Bitmap pixels = Bitmap::Blank(100, 37, 1);
        for (uint8_t& byte : pixels.pixels) byte = static_cast<uint8_t>(random());
        return pixels;
    }();
    Bitmap white = Bitmap::Blank(alpha.width, alpha.height);
    for (size_t i = 0; i < alpha.pixels.size(); ++i) {
        std::fill_n(&white.pixels[4 * i], 3, 255);
        white.pixels[4 * i + 3] = alpha.pixels[i];
    }
    const auto single = New<Texture>(alpha);
    single->mipmaps = true;
    const auto widened = New<MipmappedByTheRenderer>(white);
    for (int level = 0; level < 7; ++level) {
        EXPECT_EQ(single->Level(level).pixels, gpu::ReadLevel(*widened, level).pixels) << level;
    }

    // A patch changes every level that it reaches.
    const auto pasted = New<Texture>(noise(40, 24));
    pasted->mipmaps = true;
    gpu::ReadLevel(*pasted, 0);
    pasted->Paste(noise(9, 5), 30, 17);
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(pasted->Level(level).pixels, gpu::ReadLevel(*pasted, level).pixels) << level;
    }
    EXPECT_EQ(pasted->Level(5).pixels.size(), 4u);
}

TEST_F(Drawing, APictureHandedOverAheadIsTheOneThatItsFirstDrawingWouldHaveHandedOver) {
    std::mt19937 random(11);
    Bitmap noise = Bitmap::Blank(37, 21);
    for (uint8_t& byte : noise.pixels) byte = static_cast<uint8_t>(random());
    const std::string png = noise.EncodePng();
    const auto packed = [&] {
        const auto texture = New<Texture>();
        texture->ReadBytes(png);
        texture->mipmaps = true;
        return texture;
    };
    // A larger picture first, whose bytes the smaller one's hand-over must not show.
    Bitmap grey = Bitmap::Blank(64, 64);
    std::ranges::fill(grey.pixels, 171);
    const auto large = New<Texture>(grey);
    large->mipmaps = true;
    large->HandOver();
    const Ref<Texture> ahead = packed(), late = packed();
    ahead->HandOver();
    EXPECT_TRUE(ahead->IsHandedOver());
    EXPECT_FALSE(late->IsHandedOver());
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(gpu::ReadLevel(*ahead, level).pixels, gpu::ReadLevel(*late, level).pixels) << level;
    }
    // A patch waits for the next hand-over, which takes it.
    ahead->Paste(Bitmap::Blank(3, 2), 4, 5);
    EXPECT_FALSE(ahead->IsHandedOver());
    ahead->HandOver();
    EXPECT_TRUE(ahead->IsHandedOver());
    for (int level = 0; level < 6; ++level) {
        EXPECT_EQ(gpu::ReadLevel(*ahead, level).pixels, ahead->Level(level).pixels) << level;
    }
}

TEST_F(Drawing, OverlayShowsTheSmallerLevelThatAShrunkTextureReads) {
    // Blocks of two texels square, each of its own colour, which the half-size level keeps as its texels: drawn at
    // half its size, every pixel shows one block's colour, in its place, and follows a change of the texture.
    const auto blockColor = [](int x, int y, int shift) {
        return Color::FromBytes(20 + 60 * x, 20 + 60 * y, (10 + 25 * (x + y) + shift) % 256);
    };
    const auto paint = [&](int shift) {
        Bitmap pixels = Bitmap::Blank(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const Color color = blockColor(x / 2, y / 2, shift);
                const uint8_t texel[] = {uint8_t(color.r * 255 + 0.5f), uint8_t(color.g * 255 + 0.5f),
                                         uint8_t(color.b * 255 + 0.5f), 255};
                std::copy(std::begin(texel), std::end(texel), pixels.pixels.begin() + long(pixels.Offset(x, y)));
            }
        }
        return pixels;
    };
    const auto texture = New<Texture>(paint(0));
    texture->mipmaps = true;
    Overlay::SetSource([&](Overlay& overlay) {
        overlay.With({.texture = texture}).AddQuad({42, 22, 0}, kRight * 2.0f, kUp * 2.0f, Color::kWhite);
    });
    for (const int shift : {0, 100}) {
        if (shift) texture->SetPixels(paint(shift));
        const Bitmap picture = Display::Capture();
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                EXPECT_TRUE(Shows(picture.Pixel(40 + x, 20 + y), blockColor(x, y, shift))) << x << ", " << y;
            }
        }
    }
    Overlay::SetSource({});
}

TEST_F(Drawing, WhatAnOpaqueWindowHidesIsNotHandedOverYetThePictureStaysTheSame) {
    // Small squares of many colours all over the view, some just inside the window's edges, where the scale-up's
    // smoothing still reads them.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> shade(0, 1), place(-5.5f, 5.5f);
    for (int square = 0; square < 1000; ++square) {
        const Color color{shade(random), shade(random), shade(random), 1};
        // A material of its own keeps it out of the batches, so that its own box decides.
        AddSquare({place(random), place(random), 0}, color, 0.1f)->OwnMaterial();
    }
    // Large enough for the overlay to cut what it covers.
    Display::Resize(400, 400);
    Overlay::SetSource([&](Overlay& overlay) {
        overlay.Cover({80, 90, 250, 270});
        overlay.With({}).AddQuad({205, 225, 0}, kRight * 125.0f, kUp * 135.0f, Color::kGray);
    });
    // An image effect may move any pixel of the stage, so with one that changes nothing the whole world is drawn.
    const auto effect = camera->entity->AddComponent<MaterialEffect>();
    effect->material = MaterialOf("vec4 Shade(vec4 c) { return c; }");
    const auto frame = [&](bool withEffect) {
        effect->SetEnabled(withEffect);
        Display::Capture();
        return std::pair(Display::Capture(), DrawStatistics::Current().triangles);
    };
    // The stage is read only outside the window at Low, Medium and Ultra; High draws the world onto the screen.
    for (const int level : {0, 1, 2, 3}) {
        QualitySettings::SetLevel(level);
        const auto [whole, allTriangles] = frame(true);
        const auto [covered, fewerTriangles] = frame(false);
        EXPECT_TRUE(covered.pixels == whole.pixels) << "at level " << level;
        if (level != 2) EXPECT_LT(fewerTriangles, allTriangles * 4 / 5) << "at level " << level;
    }
    Overlay::SetSource({});
}

TEST_F(Drawing, OverlayRunsOfOneStyleShareACallWhereNothingBetweenReachesIntoThem) {
    AddSquare({0, 0, 0}, Color::kRed, 10);
    const auto blue = New<Texture>(Bitmap{1, 1, 4, {0, 0, 255, 255}});
    // Plain, textured, plain again: beside the textured quad, or half over it.
    Vec3 last{90, 64, 0};
    Overlay::SetSource([&](Overlay& overlay) {
        const Color halfWhite = Color::kWhite.WithAlpha(0.5f), halfGreen = Color::kGreen.WithAlpha(0.5f);
        overlay.With({}).AddQuad({10, 64, 0}, kRight * 10.0f, kUp * 10.0f, halfGreen);
        overlay.With({.texture = blue}).AddQuad({50, 64, 0}, kRight * 10.0f, kUp * 10.0f, halfWhite);
        overlay.With({}).AddQuad(last, kRight * 10.0f, kUp * 10.0f, halfGreen);
    });
    const Bitmap apart = Display::Capture();
    const int apartCalls = DrawStatistics::Current().drawCalls;
    EXPECT_TRUE(Shows(apart.Pixel(10, 64), Color(0.5f, 0.5f, 0)));
    EXPECT_TRUE(Shows(apart.Pixel(90, 64), Color(0.5f, 0.5f, 0)));
    EXPECT_TRUE(Shows(apart.Pixel(50, 64), Color(0.5f, 0, 0.5f)));

    last = {55, 64, 0};
    const Bitmap over = Display::Capture();
    EXPECT_EQ(DrawStatistics::Current().drawCalls, apartCalls + 1);
    EXPECT_TRUE(Shows(over.Pixel(10, 64), Color(0.5f, 0.5f, 0)));
    EXPECT_TRUE(Shows(over.Pixel(44, 64), Color(0.5f, 0, 0.5f)));
    EXPECT_TRUE(Shows(over.Pixel(58, 64), Color(0.25f, 0.5f, 0.25f)));
    EXPECT_TRUE(Shows(over.Pixel(63, 64), Color(0.5f, 0.5f, 0)));
    Overlay::SetSource({});
}

TEST_F(Drawing, AnOverlayPanelOfOpaqueTexelsLooksTheSameDrawnWithoutBlending) {
    AddSquare({0, 0, 0}, Color::kRed, 3);
    // Large enough to be worth a call of its own; it reads the middle of a texture of many opaque colours.
    Display::Resize(400, 400);
    Bitmap pixels = Bitmap::Blank(8, 8);
    for (size_t at = 0; at < pixels.pixels.size(); ++at) pixels.pixels[at] = at % 4 == 3 ? 255 : uint8_t(at * 37);
    const auto texture = New<Texture>(pixels);
    const Rect middle{0.25f, 0.25f, 0.5f, 0.5f};
    // Pieces of the same run before and after the panel; the one before may lie beside it or under it.
    Vec3 before{30, 30, 0};
    Overlay::SetSource([&](Overlay& overlay) {
        Triangles& run = overlay.With({.texture = texture});
        run.AddQuad(before, kRight * 10.0f, kUp * 10.0f, Color::kWhite.WithAlpha(0.5f), middle);
        run.AddQuad({200, 200, 0}, kRight * 150.0f, kUp * 150.0f, Color::kWhite, middle);
        run.AddQuad({250, 250, 0}, kRight * 10.0f, kUp * 10.0f, Color::kWhite.WithAlpha(0.5f),
                    {0.3f, 0.3f, 0.1f, 0.1f});
    });
    // A texture that repeats is always blended, and reads the same texels here.
    const auto frame = [&](bool repeat) {
        texture->repeat = repeat;
        texture->SetPixels(pixels);
        Display::Capture();
        return std::pair(Display::Capture(), DrawStatistics::Current().drawCalls);
    };
    for (const int level : {0, 1}) {
        QualitySettings::SetLevel(level);
        for (const Vec3& at : {Vec3(30, 30, 0), Vec3(150, 150, 0)}) {
            before = at;
            const auto [blended, blendedCalls] = frame(true);
            const auto [solid, solidCalls] = frame(false);
            EXPECT_TRUE(solid.pixels == blended.pixels) << "at level " << level << " from " << at.x;
            EXPECT_EQ(solidCalls, blendedCalls + (at.x < 50 ? 1 : 0)) << "at level " << level << " from " << at.x;
        }
        // A texel that lets the world through, just beyond the middle, which the smoothing still reads.
        before = {30, 30, 0};
        pixels.pixels[pixels.Offset(1, 4) + 3] = 254;
        const auto [blended, blendedCalls] = frame(true);
        const auto [seeThrough, seeThroughCalls] = frame(false);
        EXPECT_EQ(seeThroughCalls, blendedCalls) << "at level " << level;
        pixels.pixels[pixels.Offset(1, 4) + 3] = 255;
    }
    Overlay::SetSource({});
}

TEST_F(Drawing, TheSkyFillsEveryPixelWhereverTheCameraLooks) {
    // Nothing clears the colour before the sky, so a pixel that it missed would keep the frame before.
    for (int level = 0; level < 4; ++level) {
        QualitySettings::SetLevel(level);
        for (const Vec3& euler : {Vec3(90, 0, 0), Vec3(-90, 0, 0), Vec3(0, 0, 0), Vec3(-30, 180, 10), Vec3(80, 7, 0)}) {
            camera->clear = CameraClear::SolidColor;
            camera->backgroundColor = Color::kMagenta;
            Display::Capture();
            Display::Capture();
            camera->clear = CameraClear::Sky;
            camera->entity->SetLocalEuler(euler);
            const Bitmap frame = Display::Capture();
            int missed = 0;
            for (int y = 0; y < frame.height; ++y) {
                for (int x = 0; x < frame.width; ++x) missed += Shows(frame.Pixel(x, y), Color::kMagenta);
            }
            EXPECT_EQ(missed, 0) << "at level " << level << " looking " << euler.x << ", " << euler.y;
        }
    }
}

TEST_F(Drawing, TheSkyIsMadeAnewWhenItsColoursOrItsSunChange) {
    camera->clear = CameraClear::Sky;
    camera->entity->SetLocalEuler({-20, 0, 0});
    const auto lighting = Entity::Create("Lighting")->AddComponent<SceneLighting>();
    const auto sun = Entity::Create("Sun")->AddComponent<Light>();
    sun->entity->SetEuler({10, 180, 0});
    const Color top = lighting->skyTop, horizon = lighting->skyHorizon, sunColor = sun->color;
    const Bitmap first = Display::Capture();
    const auto changed = [&](const std::function<void()>& change) {
        change();
        return Display::Capture().pixels != first.pixels;
    };
    EXPECT_TRUE(changed([&] { lighting->skyTop = Color::kRed; }));
    EXPECT_FALSE(changed([&] { lighting->skyTop = top; }));
    EXPECT_TRUE(changed([&] { lighting->skyHorizon = Color::kGreen; }));
    EXPECT_FALSE(changed([&] { lighting->skyHorizon = horizon; }));
    EXPECT_TRUE(changed([&] { sun->color = Color::kBlue; }));
    EXPECT_FALSE(changed([&] { sun->color = sunColor; }));
    EXPECT_TRUE(changed([&] { sun->entity->SetEuler({10, 150, 0}); }));
    EXPECT_FALSE(changed([&] { sun->entity->SetEuler({10, 180, 0}); }));
}

TEST_F(Drawing, ADimOverTheWholeScreenDarkensThePictureAlikeAtEveryLevel) {
    camera->backgroundColor = Color::FromBytes(200, 100, 50);
    Overlay::SetSource([](Overlay& overlay) {
        overlay.With({}).AddQuad({64, 64, 0}, kRight * 64.0f, kUp * 64.0f, Color{0, 0, 0, 0.5f});
    });
    for (int level = 0; level < 4; ++level) {
        QualitySettings::SetLevel(level);
        const Bitmap picture = Display::Capture();
        for (const glm::ivec2& pixel : {glm::ivec2(0, 0), glm::ivec2(40, 90), glm::ivec2(127, 127)}) {
            const uint8_t* seen = &picture.pixels[picture.Offset(pixel.x, pixel.y)];
            EXPECT_NEAR(seen[0], 100, 1) << level;
            EXPECT_NEAR(seen[1], 50, 1) << level;
            EXPECT_NEAR(seen[2], 25, 1) << level;
        }
    }
    Overlay::SetSource({});
}

TEST_F(Drawing, TrailsShareACallAndShrinkWithTime) {
    std::vector<Ref<TrailRenderer>> trails;
    for (int i = 0; i < 2; ++i) {
        trails.push_back(Entity::Create("Arrow")->AddComponent<TrailRenderer>());
        trails[i]->startWidth = trails[i]->endWidth = 1;
        trails[i]->time = 0.5f;
    }
    for (int x = -5; x <= 4; ++x) {
        for (const auto& trail : trails) trail->entity->SetPosition({x, 0, 0});
        support::RunFrames();
    }
    EXPECT_TRUE(Shows(ColorAt({-4, 0, 0}), Color::kWhite));
    EXPECT_EQ(DrawStatistics::Current().drawCalls, 1);
    support::RunFrames(10);
    EXPECT_TRUE(Shows(ColorAt({-4, 0, 0}), Color::kBlack));
    EXPECT_TRUE(Shows(ColorAt({3, 0, 0}), Color::kWhite));
}

// Hiding a trail forgets its points, so that shown again where it stood it starts from there.
TEST_F(Drawing, AHiddenTrailStartsAgainWhereItIsShown) {
    const auto trail = Entity::Create("Arrow")->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 1;
    trail->time = 10;
    trail->entity->SetPosition({-4, 0, 0});
    support::RunFrames();
    trail->entity->SetActive(false);
    support::RunFrames();
    trail->entity->SetActive(true);
    support::RunFrames();
    trail->entity->SetPosition({3, 0, 0});
    support::RunFrames();
    EXPECT_TRUE(Shows(ColorAt({-2, 0, 0}), Color::kWhite));
}

/// A prefab-like tree, hidden, of a skinned mesh in a shader of its own, a line in another, and a mesh on a layer that
/// no camera sees.
Ref<Entity> MakeEffectTree(const std::string& tag, const std::function<Ref<Material>(std::string)>& materialOf) {
    const auto tree = Entity::Create("Effect");
    tree->SetActive(false);
    Triangles square;
    square.AddQuad({}, kRight, kUp, Color::kWhite);
    Triangles hand = square;
    for (Vertex& vertex : hand.vertices) vertex.bone = 1;
    const auto body = Entity::Create("Body", tree)->AddComponent<MeshRenderer>();
    body->mesh = New<Mesh>();
    body->mesh->Set(hand, {{"Hand"}});
    body->material = materialOf("vec4 Shade(vec4 c) { return c * 0.5; } // mesh " + tag);
    Entity::Create("Hand", body->entity);
    const auto line = Entity::Create("Line", tree)->AddComponent<LineRenderer>();
    line->positions = {{-1, 0, 0}, {1, 0, 0}};
    line->material = materialOf("vec4 Shade(vec4 c) { return c.bgra; } // line " + tag);
    line->material->blend = BlendMode::Additive;
    const auto unseen = Entity::Create("Unseen", tree)->AddComponent<MeshRenderer>();
    unseen->mesh = New<Mesh>(square);
    unseen->entity->SetLayer(7);
    return tree;
}

TEST_F(Drawing, WarmingCompilesWhatATreeWillDrawWithoutShowingIt) {
    camera->cullingMask = LayerMask::Of({0});
    AddSquare({0, 0, 0}, Color::kRed);
    // Shown cold, a tree compiles its variants as it first appears.
    const Ref<Entity> cold = MakeEffectTree("cold", MaterialOf);
    size_t variants = gpu::Program::VariantCount();
    cold->SetActive(true);
    Display::DrawFrame();
    EXPECT_GT(gpu::Program::VariantCount(), variants);
    cold->SetActive(false);
    const Bitmap before = Display::Capture();

    const Ref<Entity> warmed = MakeEffectTree("warmed", MaterialOf);
    WarmUp::AddRenderers(warmed);
    WarmUp::AddRenderers(warmed);
    EXPECT_EQ(WarmUp::Waiting().surfaces.size(), 3);
    variants = gpu::Program::VariantCount();
    // A frame warms one combination at least.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Display::Capture().pixels, before.pixels);
    EXPECT_FALSE(WarmUp::IsPending());
    EXPECT_GT(gpu::Program::VariantCount(), variants);
    EXPECT_EQ(WarmUp::Waiting().unseen.size(), 1);

    variants = gpu::Program::VariantCount();
    warmed->SetActive(true);
    Display::DrawFrame();
    EXPECT_EQ(gpu::Program::VariantCount(), variants);
}

// Where the frames are not drawn as the game runs, nothing would warm what is gathered, and a cover that waited for it
// would hold the game up: a run that only captures pictures plays as it would without a display.
TEST_F(Drawing, OnlyARunThatDrawsItsFramesWarmsAnything) {
    const Ref<Entity> tree = MakeEffectTree("captured", MaterialOf);
    // Whatever an earlier test drew is two frames behind.
    support::RunFrames(2);
    Display::Capture();
    WarmUp::AddRenderers(tree);
    EXPECT_FALSE(Display::DrawsFrames());
    EXPECT_FALSE(WarmUp::IsPending());

    Display::DrawFrame();
    support::RunFrames();
    EXPECT_TRUE(Display::DrawsFrames()) << "a frame drawn in the last one";
    WarmUp::AddRenderers(tree);
    EXPECT_TRUE(WarmUp::IsPending());
    while (WarmUp::IsPending()) Display::DrawFrame();
    support::RunFrames(2);
    EXPECT_FALSE(Display::DrawsFrames());
}

// A run that follows another in the process gathers afresh: what the last one left waiting goes with it, and what it
// set aside because no camera saw it is warmed once a camera does.
TEST_F(Drawing, ARunThatFollowsWarmsAgainWhatTheLastOneSetAsideUnseen) {
    camera->cullingMask = LayerMask::Of({0});
    Display::DrawFrame();
    WarmUp::AddRenderers(MakeEffectTree("first run", MaterialOf));
    while (WarmUp::IsPending()) Display::DrawFrame();
    ASSERT_EQ(WarmUp::Waiting().unseen.size(), 1);
    WarmUp::AddImageEffect({camera, [](const Ref<RenderTexture>&, const Ref<RenderTexture>&) {}});
    FrameLoop::Shutdown();
    EXPECT_FALSE(WarmUp::IsPending());
    EXPECT_TRUE(WarmUp::Waiting().unseen.empty());

    AddCamera();
    Display::DrawFrame();
    WarmUp::AddRenderers(MakeEffectTree("next run", MaterialOf));
    EXPECT_EQ(WarmUp::Waiting().surfaces.size(), 3) << "the unseen one among them";
    while (WarmUp::IsPending()) Display::DrawFrame();
    EXPECT_TRUE(WarmUp::Waiting().unseen.empty());
}

TEST_F(Drawing, WarmingDrawsImageEffectsIntoSmallTexturesOnly) {
    AddSquare({0, 0, 0}, Color::kRed);
    // As a host that draws every frame does.
    Display::DrawFrame();
    const Bitmap before = Display::Capture();
    const auto effect = camera->entity->AddComponent<MaterialEffect>();
    effect->material = MaterialOf("vec4 Shade(vec4 c) { return c.grba; } // warmed effect");
    effect->SetEnabled(false);
    Vec2 sourceSize{0};
    WarmUp::AddImageEffect({effect, [&](const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
                                sourceSize = source->Size();
                                effect->OnRenderImage(source, destination);
                            }});
    const size_t variants = gpu::Program::VariantCount();
    EXPECT_EQ(Display::Capture().pixels, before.pixels);
    EXPECT_FALSE(WarmUp::IsPending());
    EXPECT_LT(sourceSize.x, 8);
    EXPECT_GT(gpu::Program::VariantCount(), variants);

    const size_t warmed = gpu::Program::VariantCount();
    effect->SetEnabled(true);
    EXPECT_TRUE(Shows(ColorAt({0, 0, 0}), Color::kGreen));
    EXPECT_EQ(gpu::Program::VariantCount(), warmed);
}

}  // namespace
}  // namespace engine
