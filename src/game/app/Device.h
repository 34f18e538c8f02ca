#pragma once

#include "game/Prelude.h"

namespace game {

ENUM(Quality, Low, Medium, High, VeryHigh);

/// The frame rate and the graphics quality.
struct Device {
    static inline Quality quality = Quality::High;

    /// The stored quality, or medium on the first start.
    static void InitFPSAndQuality();
    /// Also stores it, and raises `Event_DeviceQualityChanged`.
    static void SetQuality(Quality level);
};

}  // namespace game
