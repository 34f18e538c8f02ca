#include "engine/render/Quality.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

// Each level down also saves pixels, which is what costs most without a graphics processor.
constexpr QualityProfile kProfiles[] = {
    {.shadowResolution = 0, .shadowReach = 0, .softShadows = false, .antialiasing = 1, .renderScale = 0.5f},
    {.shadowResolution = 1024, .shadowReach = 0.7f, .softShadows = false, .antialiasing = 1, .renderScale = 0.75f},
    {.shadowResolution = 2048, .shadowReach = 1, .softShadows = true, .antialiasing = 1, .renderScale = 1},
    {.shadowResolution = 4096, .shadowReach = 1.5f, .softShadows = true, .antialiasing = 4, .renderScale = 1},
};

}  // namespace

void QualitySettings::SetLevel(int level) { level_ = std::clamp<int>(level, 0, std::size(kProfiles) - 1); }

const QualityProfile& QualitySettings::Profile() { return kProfiles[level_]; }

}  // namespace engine
