#pragma once

#include <array>

#include "game/Prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace game {

class AIBase;

namespace ScreenShotUtil {

/// At the end of the frame, takes a picture of the enemy from the front and shows it on the mesh of `where`.
void BeginSS(const Ref<AIBase>& ai, const Ref<Entity>& where);
/// What the camera sees now; blank without a display.
Ref<Texture> CaptureCamera(const Ref<Camera>& camera, int width, int height);

}  // namespace ScreenShotUtil

namespace ProfilerUtils {

/// After a countdown on screen, records the length of every frame for five seconds into "profiler_<time>.log" in the
/// data folder. Does nothing while a recording is under way.
void BeginRecord();

}  // namespace ProfilerUtils

namespace Tools {

/// The corners of the view at that distance: top left, top right, bottom left, bottom right.
std::array<Vec3, 4> GetCorners(const Ref<Camera>& uiCamera, float distance);
/// Logs the real seconds that `num` runs take.
void ProfilerTest(int num, const Callback<>& work);

}  // namespace Tools
}  // namespace game
