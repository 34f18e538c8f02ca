/*
 * Pins down how the bench writes its figures and how its filter picks them by name, each with a
 * table of cases.
 */
#include <gtest/gtest.h>

#include "apps/bench/Figure.h"

namespace {

TEST(BenchFigures, AValueKeepsFourSignificantDigitsOrThreeDecimals) {
    // Whichever rule keeps more digits applies: four significant ones for 0.0123456, three
    // decimals for 1234.5678. Trailing zeros go, and tiny values get no exponent. 46.05549 must be
    // rounded once, since going through 46.0555 would give 46.056.
    const std::pair<double, const char*> cases[] = {
        {0.31234567, "0.3123"},
        {0.0123456, "0.01235"},
        {0.000123456, "0.0001235"},
        {0.5, "0.5"},
        {1.23456, "1.235"},
        {46.05549, "46.055"},
        {1234.5678, "1234.568"},
        {250000, "250000"},
        {0, "0"},
        {-0.0123456, "-0.01235"},
        {-0.0000001, "-0.0000001"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(bench::FigureText(value), text) << value;
}

TEST(BenchFigures, TheFilterIsARegularExpressionFoundAnywhereInTheName) {
    // Only anchors tie a filter to the ends of a name, and an empty filter lets every name
    // through.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"boot_ms", "^boot_ms$", true},
        {"window_boot_ms", "^boot_ms$", false},
        {"offscreen_boot_ms", "boot_ms", true},
        {"frame_ms_30", "frame_ms_(30|300)$", true},
        {"frame_ms_300_over_30", "frame_ms_(30|300)$", false},
        {"anything", "", true},
    };
    for (const auto& [name, filter, asked] : cases) EXPECT_EQ(bench::IsAskedFor(name, filter), asked) << name << filter;
}

}  // namespace
