#include <gmock/gmock.h>

#include "game/guide/GuideHighlightMask.h"
#include "game/guide/GuideTypes.h"
#include "game/ui/framework/WinName.h"
#include "support/Frames.h"
#include "support/Widgets.h"

namespace game {
namespace {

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
    EXPECT_FLOAT_EQ(mask->CoveredArea(), 2160 * 1080 - 200 * 100);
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

TEST(GuideAuthoring, PathsStartAtTheWindowsCloneOrTheTopMenu) {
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
    EXPECT_THAT(window.authoring.treenode, testing::ElementsAre("Art", "BtnMissions", "Play"));
    window.go = "BtnMissions";
    window.OnGOChange();
    EXPECT_EQ(window.hierarchyPath, "SubpageUI(Clone)/Play/BtnMissions");

    UIClickNodeConfig menu{.isTopMain = true};
    menu.LoadPrefas(tree({"TopMenu", "MaskContent", "btnReturn"}));
    menu.go = "btnReturn";
    menu.OnGOChange();
    EXPECT_EQ(menu.hierarchyPath, "TopMenu/MaskContent/btnReturn");
}

}  // namespace
}  // namespace game
