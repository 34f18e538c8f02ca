#pragma once

#include "engine/Engine.h"

/// Game code uses the engine's names unqualified; a game class of the same name hides the engine's.
namespace game {
using namespace engine;
}
