/*
 * Fits widgets to the screen as they start, from the canvas size in `RootCanvas` or the screen's
 * own aspect. Most steps scale or shift what the widget already has, so they belong in `Start` and
 * would add up if repeated. `RootCanvas` must hold its final size by then, as later changes are
 * not followed.
 */
#include "game/ui/framework/fitting/LayoutFitting.h"

#include "engine/render/Screen.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "game/ui/framework/fitting/RootCanvas.h"

namespace game {

REGISTER_CLASS(ScaleWithScreenHeight);
REGISTER_CLASS(FitScaleTools);
REGISTER_CLASS(GridFiter);
REGISTER_CLASS(RectAnchorPositionTools);
REGISTER_CLASS(PlatformActiveTools);
REGISTER_CLASS(AutoResizeText);

namespace {

constexpr float kWidestTabletAspect = 16.0f / 9;
constexpr float kNarrowDesignWidth = 1920;

}  // namespace

void ScaleWithScreenHeight::Start() { entity->SetLocalScale(Vec3(RootCanvas::Height / RootCanvas::kDesignHeight)); }

void FitScaleTools::Describe(Fields& fields) {
    FIELDS(NormalFitWidth, NormalFitHeight, PadFitWidth, PadFitHeight, FitWidthValue, FitHeightValue);
}

void FitScaleTools::Start() {
    const float aspect = Screen::Size().x / Screen::Size().y;
    const float designAspect = FitWidthValue / FitHeightValue;
    const bool isWide = aspect > kWidestTabletAspect;
    // On a 4:3 screen with the design at 2:1, fitting the height scales by 2 / 1.33 = 1.5 and
    // fitting the width by 0.67.
    if (isWide ? NormalFitHeight : PadFitHeight) {
        entity->SetLocalScale(Vec3(designAspect / aspect));
    } else if (isWide ? NormalFitWidth : PadFitWidth) {
        entity->SetLocalScale(Vec3(aspect / designAspect));
    }
}

void GridFiter::Start() {
    const Ref<GridLayout> grid = entity->Get<GridLayout>();
    grid->SetCellSize(grid->CellSize() * Vec2(RootCanvas::Width / RootCanvas::kDesignWidth, 1));
}

void RectAnchorPositionTools::Start() {
    const Ref<Widget> widget = GetWidget();
    const float extraWidth = RootCanvas::Width - kNarrowDesignWidth;
    const float anchor = widget->AnchorMin().x;
    if (anchorFiter != AnchorFiter::None && (anchor == 0 || anchor == 0.5f || anchor == 1)) {
        // Left, Middle and Right become 0, 0.5 and 1. On a canvas 2160 wide, a left-anchored
        // widget kept to the right moves by 240 * (1 - 0) = 240.
        const float side = static_cast<float>(anchorFiter) / 2;
        widget->SetAnchoredX(widget->AnchoredPosition().x + extraWidth * (side - anchor));
    }
    if (FitWidth) widget->SetWidth(widget->Width() + extraWidth);
}

void AutoResizeText::SetText(std::string text) {
    // The text goes in first, because the preferred width is measured from it.
    Label::SetText(std::move(text));
    FitWidth();
}

}  // namespace game
