#pragma once

#include "game/ai/bosses/RevivalBrawler.h"

namespace game {

/// A brawler beaten by head shots: every second one makes him weak for a while, and while weak a head shot costs him
/// double. After his fall he is gone.
class Boss_Revival_1 : public RevivalBrawler {
public:
    int maxHeadHurt = 2;
    /// Counted head hits; never reset.
    int curHeadHurt = 0;

    using RevivalBrawler::RevivalBrawler;

protected:
    int& HeadHits() override { return curHeadHurt; }
    int HeadHitsToWeaken() const override { return maxHeadHurt; }
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
