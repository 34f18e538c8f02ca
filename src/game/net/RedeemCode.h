#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace game {

/// A redeem code as the game records it and the server reads it: without white space, and in capitals.
inline std::string RedeemCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return code;
}

}  // namespace game
