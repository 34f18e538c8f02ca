/*
 * Checks the text helpers, from printing and parsing numbers to cutting and comparing strings. The
 * TryParse functions answer with an empty result where the input does not fit, while Format and
 * ParseInt throw an Error. Strings are UTF-8, yet widths and positions count characters and not
 * bytes.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

ENUM(Quiver, Empty, Full);

TEST(Text, PrintsValues) {
    const struct {
        Printable value;
        const char* format;
        const char* expected;
    } cases[] = {
        {0.3f * 100, "", "30"},
        {1.0f / 3, "", "0.3333333"},
        {0.1 + 0.2, "", "0.3"},
        {-0.0f, "", "0"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {0.0001f, "", "0.0001"},
        {-1.5e-5f, "", "-1.5E-05"},
        {std::nan(""), "F1", "NaN"},
        {true, "", "True"},
        {Quiver::Full, "", "Full"},
        {7, "d2", "07"},
        {-7, "D3", "-007"},
        {2.675f, "F", "2.68"},
        {9.96f, "F1", "10.0"},
        {0.5f, "F0", "1"},
        {-0.004f, "0.00", "0.00"},
        {0.005f, "0.00", "0.01"},
        {1234567, "n", "1,234,567.00"},
        {std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {0.256f, "P0", "26%"},
        {255, "X4", "00FF"},
        {4.5f, "00", "05"},
        {2.0f, "0.#", "2"},
        {1234.56, "#,##0.#", "1,234.6"},
        {0.125f, "0.0%", "12.5%"},
        {DateTime(2024, 3, 5, 0, 7, 0), "", "3/5/2024 12:07:00 AM"},
    };
    // Rounding starts from the shortened decimal digits, not the stored binary value: 2.675f lies
    // slightly below 2.675, yet "F" gives 2.68. A result that rounds to zero loses its minus sign,
    // as -0.004f does.
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected);
}

TEST(Text, FillsPatterns) {
    // Doubled braces print one brace. A width of 3 pads on the left and -2 on the right, and 弓
    // fills one place though it takes three bytes.
    EXPECT_EQ(Format("{1}:{0:d2} {{{1,3}}} {2,-2}|", 5, "弓", 'x'), "弓:05 {  弓} x |");
    EXPECT_EQ(Format("{0:HH:mm}", DateTime(2024, 1, 1, 9, 5)), "09:05");
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
    EXPECT_EQ(Format("plain"), "plain");
    for (const char* pattern : {"{1}", "{0", "{x}", "{-1}", "{0:q}"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Text, ParsesWholeTextsOnly) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    EXPECT_EQ(TryParseInt64("-638000000000000000"), -638000000000000000);
    EXPECT_EQ(TryParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(TryParseDouble("-.5E2"), -50);
    EXPECT_EQ(TryParseBool(" TRUE"), true);
    // 2147483648 is one past the largest int; group commas, accepted for floats above, are refused
    // here.
    for (const char* text : {"", "1.5", "1,000", "12x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"", "1.2.3", "nan", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_THROW(ParseInt("x"), Error);
}

TEST(Text, CutsAndJoins) {
    EXPECT_EQ(Join(Split("|a||b|", '|'), "/"), "/a//b/");
    EXPECT_EQ(Join(SplitNonEmpty("|a||b|", '|'), "/"), "a/b");
    EXPECT_EQ(Split("", ',').size(), 1u);
    // Inserted text is not searched again, or this replacement would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Trim(" \t\n"), "");
    EXPECT_EQ(Trim("__a_b_", "_"), "a_b");
}

TEST(Text, WorksInCharacters) {
    EXPECT_EQ(ToUpper("élan лук 弓🏹"), "ÉLAN ЛУК 弓🏹");
    EXPECT_TRUE(EqualsIgnoringCase("Лук", "лУК"));
    // Byte by byte between ASCII texts, by characters as soon as either has another.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"Base.Hit", "bASE.hIT", true},
        {"Hit", "Hi", false},
        {"", "", true},
        {"@[`{", "@[`{", true},
        {"[", "{", false},
        {"hıt", "HIT", true},
        {"HIT", "hıt", true},
        {"straße", "STRASSE", false},
    };
    // "[" and "{" differ in just the bit that separates "A" from "a", so ignoring that bit for
    // non-letters would make them equal.
    for (const auto& [a, b, equal] : cases) EXPECT_EQ(EqualsIgnoringCase(a, b), equal) << a << " " << b;
    EXPECT_EQ(Substring("a弓🏹b", 1, 2), "弓🏹");
    EXPECT_EQ(Substring("ab", 5, 2), "");
    // A character cut off after two of its three bytes decodes to one replacement character.
    EXPECT_EQ(DecodeUtf8("a\xE5\xBC"), U"a\uFFFD");
}

}  // namespace
}  // namespace engine
