/*
 * Checks the tutorial overlay without starting the game: the mask that darkens the screen around
 * one control, the paths by which a tutorial names its controls, and the placing of the hint
 * beside a control. The mask tests build a canvas of 2160 by 1080 and run frames after each
 * change, since the mask lays itself out as frames pass. The hint test needs no scene, because
 * PlaceHint works on rectangles alone.
 */
#include <gmock/gmock.h>

#include "game/guide/GuideHighlightMask.h"
#include "game/guide/GuideTypes.h"
#include "game/guide/GuideUIController.h"
#include "game/ui/framework/WinName.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace game {
namespace {

// Builds a mask whose root stretches over the canvas, with five images under it: four bands for
// the sides of a hole and one cover for when there is no hole. The images are assigned before the
// mask is attached to its root, so it is complete from its first frame.
Ref<GuideHighlightMask> MakeMask(const Ref<Widget>& canvas) {
    const Ref<Widget> root = support::AddWidget(canvas, R"({"anchor": "stretch"})");
    const auto band = [&] { return support::AddWidget(root)->AddComponent<Image>(); };
    const Ref<GuideHighlightMask> mask = New<GuideHighlightMask>();
    mask->top = band();
    mask->bottom = band();
    mask->left = band();
    mask->right = band();
    mask->whole = band();
    root->AddComponent(mask);
    return mask;
}

TEST(GuideMask, CoversAllButTheHoleAndLetsTapsThroughIt) {
    const Ref<Widget> canvas = support::MakeCanvas();
    const Ref<Widget> control = support::AddWidget(canvas, R"({"size": [200, 100], "at": [300, 0]})");
    const Ref<GuideHighlightMask> mask = MakeMask(canvas);
    support::RunFrames();
    EXPECT_FLOAT_EQ(mask->CoveredArea(), 2160 * 1080);

    mask->SetMaskTrans(control, {});
    support::RunFrames();
    // The bands leave out exactly the control: 2332800 - 20000 = 2312800. Overlapping bands or a
    // gap beside the hole would change the sum.
    EXPECT_FLOAT_EQ(mask->CoveredArea(), 2160 * 1080 - 200 * 100);
    // Positions on the control count from the canvas centre, raycast positions from its corner,
    // hence 1080 + 300 and 540. An invalid location means that the mask does not catch the tap, so
    // it reaches the control underneath.
    EXPECT_FALSE(mask->IsRaycastLocationValid({1080 + 300, 540}));
    EXPECT_TRUE(mask->IsRaycastLocationValid({1080, 540}));

    // The hole follows the control.
    control->SetAnchoredPosition({-500, 200});
    support::RunFrames();
    EXPECT_FALSE(mask->IsRaycastLocationValid({1080 - 500, 540 + 200}));
    EXPECT_FLOAT_EQ(mask->CoveredArea(), 2160 * 1080 - 200 * 100);

    mask->RemoveMaskTrans();
    support::RunFrames();
    EXPECT_FLOAT_EQ(mask->CoveredArea(), 2160 * 1080);
}

// The cover and the bands take turns however often the hole comes and goes, and the cover comes back with the mask.
TEST(GuideMask, ShowsTheCoverOrTheBandsAfterEveryChange) {
    const Ref<Widget> canvas = support::MakeCanvas();
    const Ref<Widget> control = support::AddWidget(canvas, R"({"size": [200, 100], "at": [300, 0]})");
    const Ref<GuideHighlightMask> mask = MakeMask(canvas);
    const auto expectCover = [&](bool cover) {
        EXPECT_EQ(mask->whole->entity->IsActiveSelf(), cover);
        for (const Weak<Image>& band : {mask->top, mask->bottom, mask->left, mask->right})
            EXPECT_EQ(band->entity->IsActiveSelf(), !cover);
    };
    // The second round starts from a mask that was switched off and on again, so its first check
    // is the one that proves the cover's return.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        support::RunFrames();
        expectCover(true);
        mask->SetMaskTrans(control, {});
        support::RunFrames();
        expectCover(false);
        mask->RemoveMaskTrans();
        support::RunFrames();
        expectCover(true);
        mask->SetEnabled(false);
        // Switching the mask off hides the cover at once, with no frame run in between.
        EXPECT_FALSE(mask->whole->entity->IsActiveSelf());
        mask->SetEnabled(true);
    }
}

TEST(GuideAuthoring, PathsStartAtTheWindowsCloneOrTheTopMenu) {
    // Makes a single chain, each name the child of the one before it, and returns the top entity.
    const auto tree = [](std::initializer_list<std::string_view> names) {
        Ref<Entity> root, parent;
        for (std::string_view name : names) {
            const Ref<Entity> entity = Entity::Create<Entity>(std::string(name));
            if (parent) entity->SetParent(parent);
            parent = entity;
            if (!root) root = entity;
        }
        return root;
    };
    UIClickNodeConfig window{.ui = WinName::SubpageUI};
    window.LoadPrefas(tree({"SubpageUI", "Play", "BtnMissions", "Art"}));
    // The root is left out, and the names do not follow the tree: the chain Play, BtnMissions, Art
    // is listed as Art, BtnMissions, Play.
    EXPECT_THAT(window.authoring.treenode, testing::ElementsAre("Art", "BtnMissions", "Play"));
    window.go = "BtnMissions";
    window.OnGOChange();
    // The path ends at the chosen node, so Art below it is absent. A window's root gets the suffix
    // of an instantiated prefab; the top menu's root further down keeps its plain name.
    EXPECT_EQ(window.hierarchyPath, "SubpageUI(Clone)/Play/BtnMissions");

    UIClickNodeConfig menu{.isTopMain = true};
    menu.LoadPrefas(tree({"TopMenu", "MaskContent", "btnReturn"}));
    menu.go = "btnReturn";
    menu.OnGOChange();
    EXPECT_EQ(menu.hierarchyPath, "TopMenu/MaskContent/btnReturn");
}

// The hub's buttons sit near the screen's edges; on every shape of screen the hint beside one stays whole and clear of
// it.
TEST(GuideHint, StaysOnTheScreenAndOffTheControlAtEveryAspect) {
    constexpr Vec2 kLabel{620, 150};
    constexpr float kHeight = 1080;
    struct Case {
        GuideDirection direction;
        Vec2 fromRightBottom;  // the control's centre, from the screen's bottom right corner
    };
    const Case cases[] = {
        {GuideDirection::Top, {-150, 120}},    // a button in the bottom right corner
        {GuideDirection::Right, {-150, 500}},  // one that points outwards at the right edge
        {GuideDirection::Down, {-900, 60}},    // one at the bottom edge, pointed at from below
        {GuideDirection::Left, {-2400, 500}},  // near the left edge
    };
    for (float aspect : {4.0f / 3, 16.0f / 9, 2.0f, 21.0f / 9}) {
        // The screen is centred on the origin with y pointing up. At an aspect of 2 it runs from
        // -1080 to 1080 across and from -540 to 540 upwards.
        const Rect screen{-kHeight * aspect / 2, -kHeight / 2, kHeight * aspect, kHeight};
        for (const Case& each : cases) {
            SCOPED_TRACE(fmt::format("aspect {} direction {}", aspect, static_cast<int>(each.direction)));
            const Vec2 corner{screen.Max().x, screen.y};
            // The offsets count from the right edge, so on a narrow screen a control could fall
            // off the left. At 4:3 the right edge is 720 and 720 - 2400 = -1680, which is raised
            // to -720 + 150 = -570. The floor of 150 and 60 leaves room for the control's half
            // size of 130 by 50.
            const Vec2 centre = glm::max(corner + each.fromRightBottom, screen.Min() + Vec2(150, 60));
            const Rect control = Rect::FromMinMax(centre - Vec2(130, 50), centre + Vec2(130, 50));
            const GuideUIController::HintPlace place =
                GuideUIController::PlaceHint(each.direction, control, kLabel, screen);
            const Rect label = Rect::FromMinMax(place.label - kLabel / 2.0f, place.label + kLabel / 2.0f);
            // The intersection equals the label only when no part of the label is cut off by the
            // screen.
            EXPECT_EQ(screen.Intersection(label), label);
            EXPECT_FALSE(label.Overlaps(control));
            EXPECT_FALSE(control.Contains(place.arrow));
        }
    }
}

}  // namespace
}  // namespace game
