#pragma once

#include <bit>
#include <limits>

#include "game/Prelude.h"

namespace game {

/// Little-endian numbers and counted texts in memory. Reading past the end gives zeros.
class GameMemoryStream {
public:
    /// Writing appends to these.
    std::string bytes;

    GameMemoryStream() = default;
    explicit GameMemoryStream(std::string bytes) : bytes(std::move(bytes)) {}

    template <class Number>
        requires std::is_arithmetic_v<Number>
    void Write(Number value) {
        static_assert(std::endian::native == std::endian::little);
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class Number>
        requires std::is_arithmetic_v<Number> && (!std::is_same_v<Number, bool>)
    Number Read() {
        const std::string_view present = ReadBytes(sizeof(Number));
        Number value{};
        std::ranges::copy(present, reinterpret_cast<char*>(&value));
        return value;
    }
    bool ReadBool() { return Read<uint8_t>() == 1; }

    /// Throws for a text that its 16-bit count cannot hold.
    void WriteUTF8String(std::string_view text) {
        if (text.size() > std::numeric_limits<uint16_t>::max()) throw Error("字符串超出范围");
        Write(static_cast<uint16_t>(text.size()));
        bytes += text;
    }
    std::string ReadUTF8String() { return std::string(ReadBytes(Read<uint16_t>())); }

    /// Up to `count` bytes; by default all that are left.
    std::string_view ReadBytes(size_t count = std::string_view::npos) {
        const std::string_view taken = std::string_view(bytes).substr(position, count);
        position += taken.size();
        return taken;
    }

private:
    size_t position = 0;
};

}  // namespace game
