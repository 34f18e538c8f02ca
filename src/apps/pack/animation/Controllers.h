#pragma once

#include "apps/pack/animation/Poses.h"

namespace pack {

/// The fields of an AnimatorController. They stay YAML, so that the linker can say where a bad clip or class is named.
Yaml ReadController(const Yaml& definition, const Definitions& definitions);

}  // namespace pack
