#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/events/RewardLine.h"

namespace game {

/// The picture and the amount or name of one reward.
class RewardView : public Component {
public:
    Weak<Image> Icon;
    Weak<Label> Count;

    void Describe(Fields& fields) override { FIELDS(Icon, Count); }
    void Show(const RewardLine& line);
};

}  // namespace game
