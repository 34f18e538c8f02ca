#pragma once

#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

/// Shows the graphics on and below its widget; disabling it hides them. World positions under it are screen pixels.
class Canvas : public WidgetComponent {
public:
    /// Higher orders are drawn later and hit first. A nested canvas has an order of its own only when it overrides.
    int sortingOrder = 0;
    /// Also lifts the canvas out of the masks above it.
    bool overrideSorting = false;
    /// When off, pointers pass through the graphics of this canvas; a nested canvas decides for itself.
    bool receivesPointers = true;

    void Describe(Fields& fields) override { FIELDS(sortingOrder, overrideSorting, receivesPointers); }

    /// The enabled topmost canvases, in the order in which they were enabled.
    static List<Ref<Canvas>> Roots();
    /// The topmost canvas on or above an entity, if any.
    static Ref<Canvas> RootOf(const Ref<Entity>& entity);

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes a topmost canvas cover the screen, scaled from the resolution that the UI was designed for.
class CanvasScaler : public WidgetComponent {
public:
    Vec2 referenceResolution{2160, 1080};

    void Describe(Fields& fields) override { FIELDS(referenceResolution, match_); }

    /// 0 keeps the reference width and 1 the height. Without a match, the whole reference area always fits.
    void SetMatch(std::optional<float> match);
    std::optional<float> Match() const { return match_; }
    float ScaleFor(Vec2 screenSize) const;
    /// Happens by itself at the start of every frame.
    void FitToScreen();

private:
    void OnCreate() override { FitToScreen(); }

    std::optional<float> match_;
};

/// Fades everything on and below its entity as one, and switches its input.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Describe(Fields& fields) override { FIELDS(alpha, interactable, blocksRaycasts, ignoreParentGroups); }

    /// Whether the groups on and above an entity let its controls be used.
    static bool AllowsInteraction(const Ref<Entity>& entity);

    Tween TweenAlpha(float to, float seconds);
};

/// Clips the graphics below it to its rectangle, for the eye and for pointers.
class Mask : public WidgetComponent {};

}  // namespace engine
