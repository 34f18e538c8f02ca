#pragma once

#include "game/Prelude.h"

namespace game {

/// Something that has to happen between two ads of a placement.
class IAdsCondition : public Object {
public:
    bool Passed() const { return passed; }
    void OnAfterPlay() { passed = false; }

protected:
    bool passed = false;
};

/// A PVP match has been completed.
class PassedPVPCondition : public IAdsCondition {
    void Construct() override;
};

/// A mission has been won.
class PassedMissionCondition : public IAdsCondition {
    void Construct() override;
};

}  // namespace game
