/*
 * Keeps one flag for the whole process, false until SetEnabled changes it.
 */
#include "game/core/Developer.h"

namespace game::Developer {

namespace {

bool enabled = false;

}  // namespace

bool Enabled() { return enabled; }

void SetEnabled(bool value) { enabled = value; }

}  // namespace game::Developer
