/*
 * Turns values into text and fills patterns with them. FormatWith cuts a pattern into literal
 * characters and places; a place picks a value, whose Print visits the stored type and lands in
 * the matching PrintValue. Finite reals, and integers with a format other than hexadecimal, become
 * a Decimal: a string of digits and the position of the point. That is laid out by a letter
 * format, by a picture or in general form, and rounding to the wanted decimals is done on its
 * digits.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kIntegerDigits = 19;
constexpr int kDefaultDecimals = 2;

/// How a number is laid out without an exponent.
struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

/// A number as decimal digits, so that rounding goes by what is printed and not by the binary value.
class Decimal {
public:
    // Cutting the sign off the text also copes with the lowest int64_t, which cannot be negated.
    explicit Decimal(int64_t number)
        : negative_(number < 0),
          digits_(TrimStart(std::to_string(number), "-")),
          point_(static_cast<int>(digits_.size())),
          precision_(kIntegerDigits) {}

    // Scientific form gives exactly `precision` digits and the power of ten: 123.45 at 7 digits is
    // "1.234500e+02", so the digits are "1234500" and the point stands after 3 of them. The number
    // must be finite, as "inf" has no exponent to find.
    Decimal(double number, int precision) : negative_(number < 0), precision_(precision) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(number), precision - 1);
        const size_t exponent = scientific.find('e');
        digits_ = scientific[0] + scientific.substr(2, exponent - 2);
        point_ = std::stoi(scientific.substr(exponent + 1)) + 1;
    }

    Decimal Percent() const {
        Decimal scaled = *this;
        scaled.point_ += 2;
        return scaled;
    }

    std::string Print(const Layout& layout) const {
        const Decimal rounded = Rounded(layout.mostDecimals);
        std::string whole = TrimStart(rounded.Digits(0, rounded.point_), "0");
        std::string decimals = TrimEnd(rounded.Digits(rounded.point_, layout.mostDecimals), "0");
        // Taken after rounding and before padding, so that a value which rounds to nothing loses
        // its sign: -0.001 with two decimals is "0.00".
        const bool isZero = whole.empty() && decimals.empty();

        whole = PadLeft(whole, layout.leastWholeDigits, '0');
        decimals = PadRight(decimals, layout.leastDecimals, '0');
        if (layout.grouped) {
            // Goes from right to left, so that a comma put in does not shift the places still to
            // come; stopping above 0 keeps one off the front.
            for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
        }
        return (negative_ && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
    }

    /// Every significant digit, with an exponent only for very large and very small numbers.
    std::string PrintGeneral() const {
        constexpr int kLeastPlainExponent = -4;
        const int exponent = point_ - 1;
        // At 7 digits 1234567 is printed in full, while 10000000 has exponent 7 and becomes
        // "1E+07". The decimals asked for cover every stored digit, so nothing is rounded again.
        if (exponent >= kLeastPlainExponent && exponent < precision_) {
            return Print({.mostDecimals = precision_ - point_});
        }
        Decimal mantissa = *this;
        mantissa.point_ = 1;
        return fmt::format("{}E{:+03}", mantissa.Print({.mostDecimals = precision_}), exponent);
    }

private:
    // Positions outside the stored digits read as zero, so the point may lie before the first or
    // beyond the last: 0.05 has its point at -1, and two digits from there are "05".
    char Digit(int index) const { return index >= 0 && index < std::ssize(digits_) ? digits_[index] : '0'; }

    std::string Digits(int first, int count) const {
        std::string digits;
        for (int index = first; index < first + count; ++index) digits += Digit(index);
        return digits;
    }

    Decimal Rounded(int decimals) const {
        const int kept = point_ + decimals;
        // Halves go away from zero. When rounding down the number can stay whole, as Print takes
        // only the digits that it shows.
        if (Digit(kept) < '5') return *this;
        // The extra leading zero takes a carry out of the first digit.
        Decimal rounded = *this;
        // For 9.99 to one decimal the kept "99" becomes "099"; without its nines that is "0",
        // raised to "1", and the point moves to 2. The nines cut off read back as zeros, so it
        // prints "10.0".
        rounded.digits_ = TrimEnd("0" + Digits(0, kept), "9");
        ++rounded.digits_.back();
        ++rounded.point_;
        return rounded;
    }

    bool negative_;
    std::string digits_;
    int point_;  ///< How many digits stand before the decimal point.
    int precision_;
};

/// A format of one letter and an optional count, such as "F1". The letter is in lower case.
struct LetterFormat {
    char letter;
    std::optional<int> count;
};

// Gives nothing for a format that is to be read as a picture. A letter alone leaves the count
// unset, so that PrintByLetter can choose the default.
std::optional<LetterFormat> AsLetterFormat(std::string_view format) {
    constexpr size_t kLongest = 3;
    if (format.empty() || format.size() > kLongest || !std::isalpha(static_cast<unsigned char>(format[0]))) return {};
    const auto count = TryParseInt(format.substr(1));
    if (!count && format.size() > 1) return {};
    return LetterFormat{static_cast<char>(std::tolower(format[0])), count};
}

std::string PrintByLetter(const Decimal& number, LetterFormat format) {
    const int decimals = format.count.value_or(kDefaultDecimals);
    switch (format.letter) {
        case 'd': return number.Print({.leastWholeDigits = Max(format.count.value_or(1), 1)});
        case 'f': return number.Print({1, decimals, decimals, false});
        case 'n': return number.Print({1, decimals, decimals, true});
        case 'p': return number.Percent().Print({1, decimals, decimals, true}) + "%";
        case 'g': return number.PrintGeneral();
        default: throw Error(Format("\"{0}\" is not a number format", format.letter));
    }
}

std::string PrintByPicture(const Decimal& number, std::string_view format) {
    const size_t start = format.find_first_of("0#.");
    if (start == format.npos) return std::string(format);
    const size_t end = format.find_last_of("0#.") + 1;
    const std::string_view picture = format.substr(start, end - start);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(Min(whole.size() + 1, picture.size()));
    const Layout layout{.leastWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                        .mostDecimals = static_cast<int>(decimals.size()),
                        .grouped = Contains(whole, ",")};
    const Decimal shown = Contains(format, "%") ? number.Percent() : number;
    return fmt::format("{}{}{}", format.substr(0, start), shown.Print(layout), format.substr(end));
}

std::string PrintDecimal(const Decimal& number, std::string_view format) {
    if (format.empty()) return number.PrintGeneral();
    const auto letterFormat = AsLetterFormat(format);
    return letterFormat ? PrintByLetter(number, *letterFormat) : PrintByPicture(number, format);
}

std::string PrintReal(double number, int precision, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return PrintDecimal(Decimal(number, precision), format);
}

std::string PrintValue(const std::string& text, std::string_view) { return text; }
// Seven digits hide what widening to double brings in, so 0.1f prints as "0.1".
std::string PrintValue(float number, std::string_view format) { return PrintReal(number, kFloatDigits, format); }
std::string PrintValue(double number, std::string_view format) { return PrintReal(number, kDoubleDigits, format); }

std::string PrintValue(DateTime date, std::string_view format) {
    return date.Format(format.empty() ? DateTime::kGeneralPattern : format);
}

std::string PrintValue(int64_t number, std::string_view format) {
    if (format.empty()) return std::to_string(number);
    const auto letterFormat = AsLetterFormat(format);
    if (!letterFormat || letterFormat->letter != 'x') return PrintDecimal(Decimal(number), format);
    const std::string hex = PadLeft(fmt::format("{:x}", number), letterFormat->count.value_or(1), '0');
    // AsLetterFormat has lowered the letter, so the case is taken from the format itself: 255 with
    // "X4" is "00FF".
    return format[0] == 'X' ? ToUpper(hex) : hex;
}

/// Fills what stands between a pair of braces: index[,width][:format].
std::optional<std::string> FillPlace(std::string_view place, std::span<const Printable> values) {
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view format = place.substr(Min(head.size() + 1, place.size()));
    // Only the part before the colon is searched, so "{0:#,##0}" has a grouped format and no
    // width.
    const size_t comma = head.find(',');
    const auto index = TryParseInt(head.substr(0, comma));
    const auto width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(values)) return std::nullopt;

    const std::string text = values[*index].Print(format);
    if (*width == 0) return text;
    return *width > 0 ? PadLeft(text, *width) : PadRight(text, -*width);
}

}  // namespace

std::string Printable::Print(std::string_view format) const {
    return std::visit([format](const auto& value) { return PrintValue(value, format); }, value_);
}

std::string FormatWith(std::string_view pattern, std::span<const Printable> values) {
    std::string result;
    for (std::string_view rest = pattern; !rest.empty();) {
        // Doubled braces must be tested before a place is looked for: "{{0}}" gives "{0}". A lone
        // "}" is copied as it is.
        const bool isDoubledBrace = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubledBrace || rest[0] != '{') {
            result += rest[0];
            rest.remove_prefix(isDoubledBrace ? 2 : 1);
            continue;
        }
        // The first "}" ends the place, so a format inside it cannot contain one. The filled text
        // is not scanned again, so braces in a value stay as they are.
        const size_t close = rest.find('}');
        const auto text = close == rest.npos ? std::nullopt : FillPlace(rest.substr(1, close - 1), values);
        if (!text) throw Error(fmt::format("cannot fill the pattern \"{}\" with {} values", pattern, values.size()));
        result += *text;
        rest.remove_prefix(close + 1);
    }
    return result;
}

}  // namespace engine
