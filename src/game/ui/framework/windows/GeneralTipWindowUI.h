#pragma once

#include <optional>

#include "game/ui/framework/WindowArgs.h"

namespace game {

enum class SubscribeGoodsType : int;

// TODO(tips): the window itself; here is only what its openers pass.
/// A short notice; a subscription granted on the device adds its period and its kind.
struct GeneralTipWindowUIArgs {
    static constexpr WinName window = WinName::GeneralTipWindowUI;
    std::string text;
    std::optional<std::string> style = {};
    std::optional<SubscribeGoodsType> subscription = {};

    Args Pack() const {
        Args args{text};
        if (style) args.Add(*style);
        if (subscription) args.Add(*subscription);
        return args;
    }
};

}  // namespace game
