/*
 * Keeps at most one weapon effect of a reward cell showing, by hiding them all before it looks up
 * the one asked for.
 */
#include "game/pvp/ui/RankAwardWeaponEffect.h"

namespace game {

REGISTER_CLASS(RankAwardWeaponEffect);

void RankAwardWeaponEffect::Reset() {
    for (const auto& [id, effect] : effects) {
        if (effect && effect->IsActiveSelf()) effect->SetActive(false);
    }
}

bool RankAwardWeaponEffect::ShowEffect(int id) {
    Reset();
    const Weak<Entity>* effect = effects.Find(id);
    if (!effect || !*effect) return false;
    (*effect)->SetActive(true);
    return true;
}

}  // namespace game
