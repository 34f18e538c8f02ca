#pragma once

#include <functional>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"

namespace engine {

/// How far inside its range of texels to the pixel a triangle must show its texture for the level of mipmaps read
/// to be certain: the renderer takes the level nearest to the logarithm of that figure, which moves from one level
/// to the next at the odd powers of the square root of two.
inline constexpr float kLevelMargin = 1.0285f;
/// The most texels to the pixel, along either axis of an upright picture, at which its texture's largest level alone
/// is read.
inline constexpr float kLargestLevelTexelsPerPixel = 1.41421356f / kLevelMargin;

/// How a run of overlay triangles is drawn.
struct OverlayStyle {
    /// None draws the vertex colours alone, which is much cheaper for large areas.
    Ref<Texture> texture;
    /// Optional: its shader and properties act on the textured colour.
    Ref<Material> material;
    BlendMode blend = BlendMode::Alpha;
    /// In screen pixels.
    std::optional<Rect> clip;

    bool operator==(const OverlayStyle&) const = default;
};

/// A quad as `Triangles::AddQuad` makes it at `index`, upright, of one colour and with its texture stretched evenly,
/// as the rectangle that it fills; none for anything else.
std::optional<Rect> PlainQuad(const Triangles& triangles, size_t index);

/// Flat triangles drawn in order over what the cameras show. Positions are screen pixels from the bottom left; z and
/// winding do not matter. Neighbours of one style share a draw call.
class Overlay {
public:
    struct Run {
        OverlayStyle style;
        size_t firstIndex = 0;
    };

    /// Installs the function that fills the list, and returns the one it replaces. It is called only for frames that
    /// are drawn.
    static std::function<void(Overlay&)> SetSource(std::function<void(Overlay&)> source);
    /// What the source draws now.
    static Overlay Collect();

    /// Returns the list to append to; whatever is added until the next call has this style.
    Triangles& With(const OverlayStyle& style);

    /// Announces something opaque over the whole screen: what was added so far is dropped, and so is the scene.
    void CoverScreen();
    bool CoversScreen() const { return coversScreen_; }
    /// Announces that what is added next leaves every pixel of `pixels` opaque, so that the scene and the large
    /// rectangles added so far need not be drawn there.
    void Cover(const Rect& pixels);
    /// The parts of the screen that nothing covers, as rectangles that do not overlap.
    std::vector<Rect> Uncovered() const;

    const Triangles& Geometry() const { return triangles_; }
    /// For reordering the triangles within a run where that leaves the picture the same.
    Triangles& Geometry() { return triangles_; }
    const std::vector<Run>& Runs() const { return runs_; }

private:
    /// A rectangle that hides what the triangles before `firstIndex` draw in it.
    struct Covering {
        Rect pixels;
        size_t firstIndex = 0;
    };

    void LeaveOutCovered();

    Triangles triangles_;
    std::vector<Run> runs_;
    std::vector<Covering> covers_;
    bool coversScreen_ = false;
};

}  // namespace engine
