#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"

// Components that fit one widget to the shape of the screen, once.
namespace game {

/// Scales its entity by how much taller the canvas is than the design.
class ScaleWithScreenHeight : public Component {
private:
    void Start() override;
};

/// Scales its entity by how the screen's aspect differs from the one it was made for.
class FitScaleTools : public Component {
public:
    /// What to fit on screens wider than 16:9, and on the others. The height wins over the width.
    bool NormalFitWidth = false, NormalFitHeight = false;
    bool PadFitWidth = false, PadFitHeight = false;
    float FitWidthValue = 2160;
    float FitHeightValue = 1080;

    void Describe(Fields& fields) override;

private:
    void Start() override;
};

/// Widens the cells of the grid beside it with the canvas.
class GridFiter : public Component {
private:
    void Start() override;
};

/// Keeps a widget that was laid out for a canvas 1920 wide at its distance from one side of the real one.
class RectAnchorPositionTools : public WidgetComponent {
public:
    NESTED_ENUM(AnchorFiter, Left, Middle, Right, None);

    AnchorFiter anchorFiter = AnchorFiter::None;
    /// The widget also grows by the extra width.
    bool FitWidth = false;

    void Describe(Fields& fields) override { FIELDS(anchorFiter, FitWidth); }

private:
    void Start() override;
};

/// Hides its entity unless it is meant for the platform whose content the game uses.
class PlatformActiveTools : public Component {
public:
    bool androidActive = true;

    void Describe(Fields& fields) override { FIELDS(androidActive); }

private:
    void OnCreate() override { entity->SetActive(androidActive); }
};

/// A label that is as wide as its text.
class AutoResizeText : public Label {
public:
    void SetText(std::string text) override;

private:
    void OnCreate() override { FitWidth(); }
    void FitWidth() { GetWidget()->SetWidth(PreferredWidth()); }
};

}  // namespace game
