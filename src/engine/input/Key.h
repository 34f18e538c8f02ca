#pragma once

#include "engine/Engine.h"

namespace engine {

/// A key by what is printed on it. Escape is also a phone's back key.
ENUM(Key, None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0, Digit1, Digit2,
     Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Space,
     Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control, Alt);

}  // namespace engine
