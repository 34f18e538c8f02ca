#pragma once

#include <deque>
#include <vector>

#include "engine/render/RenderTexture.h"

namespace engine {

/// Lets the coming frames draw, where nothing shows, with every material, texture and state that a scene may meet
/// later. The software renderer builds its code for each combination the first time that one is drawn, which takes
/// longer than a frame; warmed behind a loading cover, an explosion or a screen effect starts without a stall. Each
/// frame warms for a few milliseconds, or one combination, so a cover can wait until nothing is left. A combination is
/// warmed once in a run, and nothing is where frames are not drawn as the game runs (`Display::DrawsFrames`): without
/// a display, or offscreen where only the pictures asked for are drawn, the cover waits for nothing, so the game plays
/// as it would without a display.
class WarmUp {
public:
    /// Draws as an image effect's `OnRenderImage` does, from a small source into a small destination.
    using EffectDrawing = Callback<Ref<RenderTexture>, Ref<RenderTexture>>;

    /// One way in which a camera may draw something: what `CameraPass` is given for a renderer.
    struct Surface {
        Ref<Material> material;
        Ref<Texture> texture;
        int layer = 0;
        bool bones = false;
        bool receiveShadows = false;
        bool wholeAlpha = false;
    };

    /// The renderers of this tree, hidden ones too: a scene's, or a prefab's that may be instantiated later.
    static void AddRenderers(const Ref<Entity>& tree);
    static void AddImageEffect(EffectDrawing draw);
    /// Whether anything waits that the next frame can warm. Surfaces that no camera sees wait aside.
    static bool IsPending();

    /// For the frame drawer, which takes from the front.
    struct Queue {
        std::deque<EffectDrawing> effects;
        std::deque<Surface> surfaces;
        /// Tried again in each frame, since lighting and fog are the cameras' to choose.
        std::vector<Surface> unseen;
    };
    static Queue& Waiting();
};

}  // namespace engine
