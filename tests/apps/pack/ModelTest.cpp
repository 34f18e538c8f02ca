/*
 * Builds meshes from model descriptions and judges them by measurement: signed volume, bounds,
 * colors, and a comparison triangle by triangle. The tests mount the descriptions with AddContent
 * and then load the results by name through Assets, while descriptions with mistakes go to
 * ContentProblems instead. The last test is about shaders: it needs an open display and draws once
 * with each shader it finds.
 */
#include <gmock/gmock.h>

#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Assets.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Negative, or too small, when faces are inside out or missing.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle. Faces turned away from
    // the origin add and faces turned towards it subtract, so a closed surface gives its volume
    // wherever it stands.
    float volume = 0;
    // The shift changes nothing for a closed mesh. Without it, a missing face whose plane runs
    // through the origin would have contributed zero anyway, and its absence would go unnoticed.
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position + Vec3(1, 2, 3); };
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Models, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from geometry. The box tapered to 0 is a pyramid, 27 / 3 = 9. A
    // four-sided cylinder of radius 1 has a base of area 2, times height 2 is 4. The extruded U is
    // 3 x 2 less a notch of 1, times depth 2 is 10. The repeated box gives 3 x 2 = 6 only if its
    // faces still point outwards after the negative scale.
    const std::pair<std::string, float> cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 3, taper: 0, lean: [1, 0]", 9},
        {"box: 1, bevel: 0.1", 0.945f},
        {"box: 1, at: [2, 0, 0], mirror: xz", 4},
        {"box: 1, repeat: 3, step: [2, 0, 0], scale: [-1, 2, 1]", 6},
        {"wedge: [1, 2, 3]", 3},
        {"roof: [1, 2, 3]", 3},
        {"cylinder: [1, 2], sides: 4", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"sphere: 1, sides: 64", 4.19f},
        {"dome: 1, sides: 64", 2.09f},
        {"torus: [2, 0.5], sides: 64", 6.28f},
        {"loft: [[0, 1, 1], [2, 1, 1, 5]]", 2},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], depth: 2", 10},
        {"tube: [[0, 0, 0], [0, 0, 1], [0, 0, 3]], radius: 1", 6},
    };
    std::string models;
    // Models are numbered in table order, and the loop below counts the same way to pair a mesh
    // with its volume. Of the three braces around the shape, the outer two print one and the inner
    // one takes the text.
    for (int i = 0; const auto& [shape, volume] : cases)
        models += fmt::format("Test/{}: {{parts: [{{{}}}]}}\n", i++, shape);
    support::AddContent({{"models/test.yaml", models}});
    for (int i = 0; const auto& [shape, volume] : cases) {
        // One percent of the volume leaves room for round shapes made of flat sides, which enclose
        // a little less than the true curve.
        EXPECT_NEAR(Volume(*Assets::Load<Mesh>(fmt::format("Test/{}", i++))), volume, volume * 0.01f) << shape;
    }
}

TEST(Models, UsersSetParametersAndPalettes) {
    // Repeating over [5] makes a single model, Test/Tall5, which passes 5 on as the height in
    // place of the default 1. Its palette also reaches into the post it uses and decides what
    // `wood` looks like there.
    support::AddContent({{"models/test.yaml", R"(
        Test/Post: {$height: 1, box: [1, $height, 1], base: [0, 0, 0], color: wood}
        Test/Tall$item:
          repeat: [5]
          palette: {wood: "#102030"}
          parts: [{use: Test/Post, $height: $item}]
    )"}});
    const Ref<Mesh> mesh = Assets::Load<Mesh>("Test/Tall5");
    // `base` places the middle of the bottom face, so the box rises from 0 to 5 instead of
    // reaching 2.5 both ways.
    EXPECT_EQ(mesh->LocalBounds(), Bounds::FromMinMax({-0.5f, 0, -0.5f}, {0.5f, 5, 0.5f}));
    EXPECT_EQ(mesh->Vertices().front().color, VertexColor(Color::Parse("#102030")));
}

TEST(Models, AnOutfitFollowsTheMirroredBonesOfItsRig) {
    // The right arm is at (1, 2, 0) and turned by 90 degrees, which swings the hand's offset (0,
    // -1, 0) to (1, 0, 0) and puts the hand at (2, 2, 0). The box's offset (1, 0, 0) turns to (0,
    // 1, 0), so its center is (2, 3, 0). The left side is the mirror image.
    support::AddContent({{"models/test.yaml", R"(
        Test/Rig:
          abstract: true
          parts:
            - {bone: Arm$side, mirror: x, at: [1, 2, 0], rot: [0, 0, 90], parts: [{bone: Hand$side, at: [0, -1, 0]}]}
        Test/Figure:
          use: Test/Rig
          parts: [{on: Hand$side, mirror: x, box: 1, at: [1, 0, 0]}]
    )"}});
    const Ref<Entity> figure = Instantiate(Assets::Load<Entity>("Test/Figure"));
    const auto expectReach = [&](Vec3 low, Vec3 high) {
        const Bounds bounds = figure->Get<MeshRenderer>()->WorldBounds();
        EXPECT_LT(Distance(bounds.Min(), low) + Distance(bounds.Max(), high), 0.001f);
    };
    EXPECT_LT(Distance(figure->Find("ArmL/HandL")->Position(), {-2, 2, 0}), 0.001f);
    expectReach({-2.5f, 2.5f, -0.5f}, {2.5f, 3.5f, 0.5f});
    // Straightens the left arm alone. Its hand drops to (-1, 1, 0) and its box to (-2, 1, 0), so
    // the lower bound falls to 0.5 while the right box keeps the upper one at 3.5.
    figure->Find("ArmL")->SetLocalEuler(Vec3(0));
    expectReach({-2.5f, 0.5f, -0.5f}, {2.5f, 3.5f, 0.5f});
}

TEST(Models, GltfArrivesLeftHanded) {
    // One triangle, (0 0 0) (1 0 0) (0 1 0), in a node that is moved along x.
    support::AddContent({{"models/test.yaml", "Test/Imported: {gltf: models/test.gltf}"}, {"models/test.gltf", R"({
        "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0, "translation": [2, 0, 0]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}],
        "buffers": [{"byteLength": 36,
                     "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]
    })"}});
    const Ref<Mesh> mesh = Assets::Load<Mesh>("Test/Imported");
    // The node's offset moves x to 2 through 3, and the change of handedness negates it to -3
    // through -2.
    EXPECT_EQ(mesh->LocalBounds(), Bounds::FromMinMax({-3, 0, 0}, {-2, 1, 0}));
    // Mirroring alone would turn the triangle over and give -0.5, so the plus sign shows that the
    // corner order was reversed too. The size is area 0.5 times the distance 3 that Volume's shift
    // puts between the triangle's plane and the origin, divided by 3.
    EXPECT_NEAR(Volume(*mesh), 0.5f, 0.001f);
}

TEST(Models, CoveredTrianglesAreLeftOutAndTheRestLookAsBefore) {
    // Shared by both models, so that `covered` is the only difference between them. Cells are 8 /
    // 4 = 2 wide, which puts the first column between x = -4 and -2 before its corners are
    // roughened.
    const std::string plane = "plane: [8, 4], cells: [4, 2], vary: 0.2, rough: [0.3, 0.1, 0.3], color: \"#806040\"";
    support::AddContent({{"models/test.yaml", fmt::format(R"(
        Test/Whole: {{parts: [{{{0}}}]}}
        Test/Covered: {{parts: [{{{0}, covered: [[[-5, -1, -3], [-1.4, 1, 3]], [[3, -1, 1], [5, 1, 3]]]}}]}}
    )",
                                                          plane)}});
    const Ref<Mesh> whole = Assets::Load<Mesh>("Test/Whole");
    const Ref<Mesh> covered = Assets::Load<Mesh>("Test/Covered");
    using Corners = std::array<std::pair<Vec3, VertexColor>, 3>;
    // Replaces indices by corner values, because leaving triangles out renumbers the vertices that
    // remain.
    const auto triangles = [](const Mesh& mesh) {
        std::vector<Corners> all;
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
            Corners& corners = all.emplace_back();
            for (int k = 0; k < 3; ++k) {
                const Vertex& vertex = mesh.Vertices()[mesh.Indices()[i + k]];
                corners[k] = {vertex.position, vertex.color};
            }
        }
        return all;
    };
    // The first column's corners stray no further than the first box; the second box holds corners of the last
    // column, but no whole triangle.
    const auto inFirstBox = [](const Corners& corners) {
        return std::ranges::all_of(corners, [](const auto& corner) { return corner.first.x < -1.4f; });
    };
    std::vector<Corners> expected = triangles(*whole);
    const size_t before = expected.size();
    std::erase_if(expected, inFirstBox);
    // The first column has 2 cells of 2 triangles. Without this check the comparison below could
    // also pass if nothing was erased and nothing was covered.
    EXPECT_EQ(expected.size(), before - 4);
    // Exact and in order: the remaining triangles must keep the very positions and colors they
    // had, even though others before them are gone.
    EXPECT_EQ(triangles(*covered), expected);
    // A rough face's triangles each have corners of their own, and those of the triangles left out go with them.
    EXPECT_EQ(covered->Vertices().size(), whole->Vertices().size() - 4 * 3);
}

TEST(Models, MistakesAreNamedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{box: 1, color: mauvish}", "mauvish"},
        {"{box: 1, sides: 5}", "sides"},
        {"{use: Test/Nothing}", "Test/Nothing"},
        {"{use: Test/Good, $depth: 2}", "$depth"},
        {"{box: 1, on: Tail}", "Tail"},
        {"{bone: Arm, mirror: x}", "Arm"},
        {"{box: 1, material: Nowhere}", "Nowhere"},
        {"{lathe: [[1, 0]]}", "at least 2"},
        {"{box: 1, covered: [[[1, 0, 0], [0, 1, 1]]]}", "lowest"},
    };
    for (const auto& [part, cause] : cases) {
        EXPECT_THAT(
            support::ContentProblems({{"models/test.yaml", "Test/Good: {box: 1}\nTest/Bad:\n  parts:\n    - " + part}}),
            ElementsAre(AllOf(HasSubstr("models/test.yaml:4"), HasSubstr(cause))));
    }
    // A model that uses itself must end in a message rather than in endless expansion.
    EXPECT_THAT(support::ContentProblems({{"models/test.yaml", "Test/Loop: {use: Test/Loop}"}}),
                ElementsAre(HasSubstr("uses itself")));
}

TEST(Shaders, AllOfTheGamesCompile) {
    if (!Display::IsOpen()) Display::Open({.offscreen = true});
    const auto target = New<RenderTexture>(1, 1);
    const List<Ref<Shader>> shaders = Assets::LoadAll<Shader>("Shader");
    // An empty list would let the loop below pass without trying a single shader.
    ASSERT_FALSE(shaders.IsEmpty());
    for (const Ref<Shader>& shader : shaders) {
        // Drawing one pixel is enough to put the shader to use; an exception is what counts as
        // failure.
        EXPECT_NO_THROW(target->Blit(New<Texture>(Bitmap::Blank(1, 1)), New<Material>(shader))) << shader->path;
    }
}

}  // namespace
}  // namespace engine
