#include "game/core/util/GameUtil.h"

namespace game::GameUtil {

std::string GetStr(std::string_view text, char separator, int count) {
    const List<std::string> parts = Split(text, separator);
    List<std::string> tail;
    for (int i = parts.Count() - count; i < parts.Count(); ++i) tail.Add(parts[i]);
    return Join(tail, std::string(1, separator));
}

std::string ToBytes(std::string_view text) {
    std::string bytes;
    for (char32_t character : DecodeUtf8(text)) bytes += character < 128 ? static_cast<char>(character) : '?';
    return bytes;
}

}  // namespace game::GameUtil
