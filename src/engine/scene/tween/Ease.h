#pragma once

#include "engine/base/Enum.h"

namespace engine {

/// The shape of a tween's progress. Content stores these numbers. Unset is OutQuad, Zero jumps to the end at once and
/// Custom follows a curve.
ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
     InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
     InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce,
     Flash, InFlash, OutFlash, InOutFlash, Zero, Custom);

/// The progress after the fraction `t` of the time. It ends at exactly 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
