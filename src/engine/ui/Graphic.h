#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Widget.h"

namespace engine {

/// For a component that decides where the graphics on and below its entity can be hit.
class IRaycastFilter {
public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;
};

/// What the canvases, groups and masks above a graphic make of it.
struct DrawState {
    float alpha = 1;
    std::optional<Rect> clip;
    float pixelsPerUnit = 1;

    /// Adds a mesh to the frame under this alpha and clip.
    void Submit(Overlay& overlay, OverlayStyle style, const Triangles& mesh, const Mat4& pose, Color tint) const;
};

/// Something drawn in a widget's rectangle. A custom shape overrides `FillMesh` and calls `SetMeshDirty`.
class Graphic : public WidgetComponent {
public:
    Color color;
    /// Multiplies the colour. Controls show their state through it and leave `color` to the game.
    Color tint;
    Ref<Material> material;
    /// `Opaque` promises a solid picture; behind one that fills the screen nothing is drawn.
    BlendMode blend = BlendMode::Alpha;
    /// Whether it takes pointers, however transparent it is.
    bool raycastTarget = true;

    void Describe(Fields& fields) override;

    /// The size that layout gives it when asked to. The height may depend on the present width.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    /// Whether a point inside the rectangle, in the widget's space, hits.
    virtual bool HitTest(Vec2 localPoint) const { return true; }

    /// The triangles in the widget's space, rebuilt only when the rectangle, colour, blending, material or content
    /// changed.
    const Triangles& Geometry();
    void SetMeshDirty() { meshDirty_ = true; }
    virtual void Draw(Overlay& overlay, const DrawState& state);

    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);

protected:
    /// Fills an empty mesh. The default is the rectangle in the graphic's colour.
    virtual void FillMesh(Triangles& mesh);
    virtual Ref<Texture> MainTexture() const { return {}; }
    /// The part of the rectangle, in the widget's space, that the mesh leaves fully opaque when the graphic is
    /// drawn at full alpha; none where that is not known.
    virtual std::optional<Rect> OpaqueRect() const { return std::nullopt; }
    void DrawAt(const Mat4& pose, Overlay& overlay, const DrawState& state);
    /// Tells layout that the preferred size changed.
    void SetLayoutDirty();
    static void AddRect(Triangles& mesh, const Rect& rect, VertexColor color, const Rect& uv = {0, 0, 1, 1});

private:
    Triangles mesh_;
    Rect meshBounds_;
    Rect meshRect_;
    Color meshColor_;
    BlendMode meshBlend_ = BlendMode::Alpha;
    Weak<Material> meshMaterial_;
    bool meshDirty_ = true;
};

}  // namespace engine
