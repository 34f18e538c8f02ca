#pragma once

#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"
#include "game/core/Singleton.h"

// Keeping the UI away from a phone's cut-out, which is on the left in `LandscapeLeft` and on the right in
// `LandscapeRight`.
namespace game {

/// The engine's screen, with the safe area that the device layer reports.
class Screen : public engine::Screen {
public:
    static Rect safeArea();
    /// From the device's "kind|bottom|left|right"; the whole screen for anything shorter.
    static Rect SafeAreaOf(std::string_view notchParams);
};

/// Raises `Event_ScreenOrientationChange` when the phone is turned from one landscape side to the other.
class ScreenOrientationListener : public Singleton<ScreenOrientationListener> {
public:
    void CheckScreenOrientation();

private:
    ScreenOrientation last{};
};

/// A widget whose anchors follow the safe area.
class SafeAreaLayout : public WidgetComponent {
public:
    void UpdateRect();

protected:
    /// The widget's rectangle for a safe area, both as shares of the screen.
    virtual Rect AnchorsFor(const Rect& safe) const = 0;

private:
    void Start() override { UpdateRect(); }
};

/// Covers the screen, less the unsafe margins on the chosen sides.
class SafeAreaPanel : public SafeAreaLayout {
public:
    bool top = true, bottom = true, left = true, right = true;

    void Describe(Fields& fields) override { FIELDS(top, bottom, left, right); }

private:
    Rect AnchorsFor(const Rect& safe) const override;
};

/// Covers the unsafe margin on one side.
class UnsafeAreaStrip : public SafeAreaLayout {
public:
    NESTED_ENUM(Side, Top, Bottom, Left, Right);

    Side side = Side::Left;

    void Describe(Fields& fields) override { FIELDS(side); }

private:
    Rect AnchorsFor(const Rect& safe) const override;
};

/// Lays out the `SafeAreaLayout` beside it again when a turn of the phone has changed the safe area.
class RuntimeSafeAreaUpdater : public Component {
private:
    void Start() override;
    void Refit();

    std::optional<Rect> _safeArea;
};

/// Narrows its widget on the side of the cut-out.
class UIFitTools : public WidgetComponent {
public:
    NESTED_ENUM(FitType, Fit_Left, Fit_Right, Fit_Both);

    FitType fitType = FitType::Fit_Both;
    /// Treats the widget as stretched over its parent, whatever its anchors.
    bool isStretchAll = false;

    void Describe(Fields& fields) override { FIELDS(fitType, isStretchAll); }
    void SetSize(ScreenOrientation so);

private:
    void Start() override;
    void Fit_StretchAll(float shift);
    void Fit_Center(float shift, bool isFitted);

    float safeWidth = 0;
    float width = 0;
    Vec2 StartAnchoredPosition{0};
    Vec2 StartSizeDelta{0};
};

/// The edge of the screen at which a widget sits.
ENUM(FitSide, Pos_Left, Pos_Right);

/// Moves its widget's outer edge inwards, once, by half the unsafe width.
class UIFitTools_Pos : public WidgetComponent {
public:
    FitSide fitType = FitSide::Pos_Left;

    void Describe(Fields& fields) override { FIELDS(fitType); }

private:
    void Start() override;
};

/// Moves its widget inwards while the cut-out is on its side.
class UIFitTools_Pos_Dynamic : public WidgetComponent {
public:
    FitSide fitType = FitSide::Pos_Left;
    /// Canvas units for each pixel of the cut-out.
    float ratio = 1;

    void Describe(Fields& fields) override { FIELDS(fitType, ratio); }
    void SetPos(bool needMove);

private:
    void Start() override;
    void OnOrientationChanged(ScreenOrientation orientation);

    float startX = 0;
    float unsafePixels = 0;
};

/// Widens the left padding of the layout group beside it by the unsafe margin, once.
class SafeAreaChangeGroupLeft : public Component {
private:
    void Start() override;
};

}  // namespace game
