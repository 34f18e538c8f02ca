#pragma once

#include "game/ai/actor/kinds/Bosses.h"

namespace game {

/// The Bishop, whose fight is all in his tree's tasks, which have him fly or lie. He falls from the sky or where he
/// lies.
class Boss_Bishop : public AIBoss {
public:
    using AIBoss::AIBoss;

    /// He reels where he flies or lies, rather than in the common flinch, which stands him on the ground: after such a
    /// flinch arrows passed through where he was.
    std::optional<std::string> GetHurtAnim(HitMaterial part) override;

protected:
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
