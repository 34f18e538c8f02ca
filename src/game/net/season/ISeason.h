#pragma once

namespace game {

/// Hears from `SeasonSystem` that a new PVP season has begun.
class ISeason {
public:
    virtual ~ISeason() = default;
    virtual void OnNewSeasonStart() = 0;
};

}  // namespace game
