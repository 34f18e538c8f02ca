/*
 * Shapes balances, decimals, levels, cut texts and sign-in errors for display, and reads the app's
 * version as a number. The functions stand alone: none calls another here or keeps state between
 * calls. Translated wording comes from `Tr`, by key.
 */
#include "game/core/util/Formatting.h"

#include "game/core/AppVersion.h"
#include "game/core/Prompts.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"

namespace game::Util {

std::string SpiteDot(int64_t value) {
    constexpr int64_t kShortenFrom = 1'000'000;
    std::string_view suffix;
    // Each division drops the remainder: 1,234,567,890 becomes 1234567, still a million or more,
    // then 1234 with "M". Negative values are below the limit and stay in full.
    for (std::string_view next : {"K", "M", "B", "T"}) {
        if (value < kShortenFrom) break;
        value /= 1000;
        suffix = next;
    }
    return ToText(value).append(suffix);
}

std::string SpiteDot(int value) { return ToText(value, "n0"); }

std::string Tenths(float value) {
    // A float times ten is exact in a double, so rounding it to the nearest whole, halves to even, rounds the value
    // itself as the formatter does.
    const double tenths = std::nearbyint(std::fabs(static_cast<double>(value)) * 10);
    // Written as a negation so that NaN, which fails every comparison, also goes to the formatter;
    // the cast below then only meets values that fit.
    if (!(tenths < 1e15)) return fmt::format("{:.1f}", value);
    const auto count = static_cast<int64_t>(tenths);
    std::string text = std::signbit(value) ? "-" : "";
    text += std::to_string(count / 10);
    text += '.';
    text += static_cast<char>('0' + count % 10);
    return text;
}

std::string GetLevelName(int level) {
    static constexpr std::array kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    return level >= 1 && level <= std::ssize(kNumerals) ? kNumerals[level - 1] : ToText(level);
}

int VersionToInt() {
    std::string digits(kAppVersion);
    // The parts are joined without padding, so "1.2.10" gives 1210.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    Log::Info("VersionToInt{}", digits);
    return ToInt(digits);
}

std::string CutStringByte(std::string_view text, int width) {
    int used = 0;
    std::u32string kept;
    for (char32_t character : DecodeUtf8(text)) {
        used += character > 127 ? 2 : 1;
        // Stops on reaching `width`, not on passing it: at width 5, "abcde" is cut to "abcd", and
        // of three two-wide characters two remain.
        if (used >= width) break;
        kept += character;
    }
    return EncodeUtf8(kept);
}

std::string GetPairJson(const List<std::pair<std::string, Json>>& members) {
    Json object = Json::Object();
    for (const auto& [key, value] : members) {
        if (object.Has(key)) throw Error(Format("The JSON key \"{0}\" is given twice", key));
        object.Set(key, value);
    }
    return object.Dump();
}

void ShowNetLoginErrorTip(std::string_view error) {
    // Either code counts wherever it stands in the text; any other error is passed into the
    // message itself.
    const bool wrongAccount = Contains(error, "3002") || Contains(error, "2002");
    Prompts().Tip(wrongAccount ? Tr("download15") : Tr("download16", error));
}

}  // namespace game::Util
