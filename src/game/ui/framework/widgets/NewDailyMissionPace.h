#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// One segment of a progress bar made of several: it fills, glows once it is full, and empties again.
class NewDailyMissionPace : public Component {
public:
    Weak<Image> fillImage;
    /// Shown while the segment is full.
    Weak<Entity> fullEffect;
    /// Shown while the bar is being pushed on, for instance while a button is held.
    Weak<Entity> holdingEffect;

    /// `fill` is a share of the segment.
    void RefreshFillPace(float fill, bool holding);
    void ShowFullEffect();
    void ResetFillPace();
    float Fill() const;
    void Describe(Fields& fields) override;
};

}  // namespace game
