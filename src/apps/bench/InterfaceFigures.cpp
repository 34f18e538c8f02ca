/*
 * Opens one page of the interface on an offscreen display and times three things apart:
 * instantiating it with one step of the frame loop, a raycast at one point, and a draw.
 */
#include "apps/bench/Figure.h"
#include "engine/render/Display.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Raycast.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kNanosecondsPerMillisecond = 1e6;

}  // namespace

FIGURE(page_open_ms, page_raycast_ms, page_draw_ms) {
    Display::Open({.offscreen = true});
    const Ref<Entity> canvas = Instantiate(Assets::Load<Entity>("Kit/Canvas"));
    const double openSeconds = ElapsedSeconds([&] {
        Instantiate(Assets::Load<Entity>("Kit/Gallery/Controls"), canvas);
        FrameLoop::Step(0);
    });
    // Drawn once untimed, so that what only a first draw costs stays out of `page_draw_ms`.
    Display::DrawFrame();
    return {openSeconds * 1000, NanosecondsEach(1, [] { RaycastGraphics({640, 320}); }) / kNanosecondsPerMillisecond,
            NanosecondsEach(1, Display::DrawFrame) / kNanosecondsPerMillisecond};
}

}  // namespace bench
