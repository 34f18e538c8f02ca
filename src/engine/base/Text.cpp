/*
 * Parses, splits, trims, pads and recases UTF-8 text. Number parsing tidies a trimmed copy for
 * std::from_chars and accepts it only when all of it is used up; the throwing parsers wrap those
 * that return nothing. Counting, casing and cutting by character go through UTF-32 and back, while
 * splitting and trimming work on bytes. Results are copies that do not point into the argument.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    std::string digits = Trim(text);
    // std::from_chars refuses a leading plus, so one is dropped. "+-5" keeps its plus and fails;
    // without the second test it would read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    if constexpr (std::is_floating_point_v<Number>) {
        // Commas are removed only before the point, wherever they stand: "1,234.5" becomes
        // "1234.5", while "1.2,3" keeps its comma and is refused below.
        const auto wholeEnd = std::ranges::find(digits, '.');
        digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);
    }
    Number number{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Leftover characters make the text malformed, so "12px" gives nothing. For reals from_chars
    // also reads "inf" and "nan", which the finite test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw Error(Format("\"{0}\" is not a valid number", text));
}

std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(static_cast<UChar32>(character));
    return EncodeUtf8(characters);
}

std::string Padding(std::string_view text, int width, char filler) {
    // Without the floor of 0, a text wider than `width` would give a negative count, which turns
    // into a huge size.
    return std::string(Max(0, width - CharacterCount(text)), filler);
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseInt64(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }
int ParseInt(std::string_view text) { return Parse<int>(text); }
int64_t ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
double ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> parts;
    // An empty separator would be found at 0 for ever, so it skips the loop and the text stays one
    // part. What follows the last separator is added after the loop, so "a,b," gives "a", "b" and
    // "".
    for (size_t end = 0; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        parts.push_back(std::string(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    parts.push_back(std::string(text));
    return parts;
}

List<std::string> Split(std::string_view text, char separator) { return Split(text, std::string_view(&separator, 1)); }

List<std::string> SplitNonEmpty(std::string_view text, char separator) {
    List<std::string> parts;
    for (std::string& part : Split(text, separator)) {
        if (!part.empty()) parts.push_back(std::move(part));
    }
    return parts;
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimStart(TrimEnd(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When every character is trimmed the search gives npos, for which substr would throw; capped
    // to the size it yields an empty text.
    return std::string(text.substr(Min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    // With nothing to keep the search gives npos, and adding 1 wraps it to 0, hence an empty text.
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

// Inserted text is not searched again: replacing "aa" by "a" in "aaa" splits it into "" and "a",
// joined as "aa". An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, u_toupper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, u_tolower); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto isAscii = [](std::string_view text) {
        return std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; });
    };
    // Letters beyond ASCII may turn into ASCII ones ("ı" into "I"), so only two ASCII texts are compared byte by byte,
    // as the names of clips, states and keys nearly always are.
    if (!isAscii(a) || !isAscii(b)) return ToUpper(a) == ToUpper(b);
    const auto upper = [](char each) {
        return each >= 'a' && each <= 'z' ? static_cast<char>(each - 'a' + 'A') : each;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return upper(x) == upper(y); });
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(text.data(), offset, length, character);
        characters.push_back(character);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    // U8_APPEND_UNSAFE checks no bounds, so the longest encoding of every character must fit
    // beforehand; the surplus is cut off after the loop.
    std::string text(characters.size() * U8_MAX_LENGTH, '\0');
    size_t length = 0;
    for (const char32_t character : characters) U8_APPEND_UNSAFE(text.data(), length, character);
    text.resize(length);
    return text;
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = DecodeUtf8(text);
    // A start beyond the end would make substr throw, hence the clamp. A negative start moves to 0
    // without shortening the count: 3 characters of "hello" from -2 are "hel".
    return EncodeUtf8(characters.substr(Clamp(start, 0, static_cast<int>(characters.size())), Max(count, 0)));
}

std::string PadLeft(std::string_view text, int width, char filler) { return Padding(text, width, filler).append(text); }

std::string PadRight(std::string_view text, int width, char filler) {
    return std::string(text) + Padding(text, width, filler);
}

}  // namespace engine
