#pragma once

#include <concepts>

#include "game/ui/framework/WinName.h"

namespace game {

/// A window's arguments with their types. Each window that takes arguments of a fixed shape declares a struct
/// `<Window>Args` beside its view: its fields in the order in which the view's `Refresh` reads them, the window in
/// `window` (a constant, or a field where one view serves several windows) and `Pack()`, which boxes the fields as
/// `Refresh` expects them. The openers take the struct, so that a call with the wrong arguments does not compile:
///
///     Windows().PopupWin(VIPComfirmArgs{.mode = VipMode::Week, .free = true});
///
/// Boxed arguments remain for windows that content names, and for queues that hold windows of any kind.
template <class T>
concept WindowArgs = requires(const T& args) {
    { args.window } -> std::convertible_to<WinName>;
    { args.Pack() } -> std::same_as<Args>;
};

}  // namespace game
