#include "engine/render/Quality.h"

#include <algorithm>
#include <iterator>

namespace engine {
namespace {

constexpr QualityProfile kProfiles[] = {{0, false, 1}, {1024, false, 1}, {2048, true, 1}, {4096, true, 4}};

}  // namespace

void QualitySettings::SetLevel(int level) { level_ = std::clamp<int>(level, 0, std::size(kProfiles) - 1); }

const QualityProfile& QualitySettings::Profile() { return kProfiles[level_]; }

}  // namespace engine
