#include "game/guide/GuideHighlightMask.h"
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

}  // namespace
}  // namespace game
