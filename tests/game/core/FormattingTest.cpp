/*
 * Checks how balances, counts, levels, tenths, names, pairs, dates and chest qualities turn into
 * text, numbers and colours, mostly at the edges where a result changes its form. The tests do not
 * build on one another, but the one on unix times sets the shared WallClock and its zone.
 */
#include <bit>

#include "game/core/time/TimeOfDay.h"
#include "game/core/util/Formatting.h"
#include "game/core/util/Qualities.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/tables/ShopTables.h"

namespace game {
namespace {

TEST(Formatting, BalancesKeepFourDigitsAndCountsAreGrouped) {
    // Shortening starts at a million and drops digits without rounding: 999,999,999 becomes
    // 999999K, and one more becomes 1000M. Negative balances are written out whole.
    const std::pair<int64_t, const char*> balances[] = {
        {999'999, "999999"},          {1'000'000, "1000K"},    {999'999'999, "999999K"}, {1'000'000'000, "1000M"},
        {2'500'000'000'000, "2500B"}, {INT64_MAX, "9223372T"}, {-5'000'000, "-5000000"},
    };
    for (const auto& [balance, text] : balances) EXPECT_EQ(Util::SpiteDot(balance), text);
    // A plain int is grouped by thousands where an int64_t is shortened, so the type of the
    // argument picks the format. INT32_MIN is the edge case because its positive counterpart does
    // not fit in 32 bits.
    EXPECT_EQ(Util::SpiteDot(1234567), "1,234,567");
    EXPECT_EQ(Util::SpiteDot(INT32_MIN), "-2,147,483,648");
}

TEST(Formatting, LevelsAreRomanUpToTen) {
    EXPECT_EQ(Util::GetLevelName(0), "0");
    EXPECT_EQ(Util::GetLevelName(10), "X");
    EXPECT_EQ(Util::GetLevelName(11), "11");
}

TEST(Formatting, TenthsAreWrittenAsTheFormatterWritesThem) {
    // Exact halves go to the even tenth; a negative that rounds to nothing keeps its sign.
    const std::pair<float, const char*> cases[] = {
        {0.25f, "0.2"},   {0.75f, "0.8"},      {0.05f, "0.1"},   {-0.0f, "-0.0"},
        {-0.01f, "-0.0"}, {999.95f, "1000.0"}, {12.35f, "12.4"}, {3e9f, "3000000000.0"},
    };
    // 0.05f and 12.35f are not exact halves: the nearest floats lie slightly above them, so they
    // round up to 0.1 and 12.4.
    for (const auto& [value, text] : cases) EXPECT_EQ(Util::Tenths(value), text) << value;
    // Every bit pattern in steps, of both signs, up to beyond any cool-down.
    for (uint32_t bits = 0; bits < 0x4A000000u; bits += 4099) {
        // The patterns run from 0 up to 2,097,152.0. The odd step keeps changing the low bits, so
        // the values are not just round ones.
        const float value = std::bit_cast<float>(bits);
        // An assertion that stops at the first mismatch, since a fault here could otherwise be
        // printed for hundreds of thousands of values.
        ASSERT_EQ(Util::Tenths(value), fmt::format("{:.1f}", value)) << value;
        ASSERT_EQ(Util::Tenths(-value), fmt::format("{:.1f}", -value)) << -value;
    }
    for (const float huge : {1e30f, std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(Util::Tenths(huge), fmt::format("{:.1f}", huge));
    }
}

TEST(Formatting, NamesAreCutByWidth) {
    // The kept width stays below the limit rather than reaching it, so a limit of 3 leaves two
    // letters. A Chinese character counts as two: 弓箭 has width 4, is cut under 3 and fits whole
    // under 5.
    EXPECT_EQ(Util::CutStringByte("abcdef", 3), "ab");
    EXPECT_EQ(Util::CutStringByte("ab", 3), "ab");
    EXPECT_EQ(Util::CutStringByte("弓箭", 3), "弓");
    EXPECT_EQ(Util::CutStringByte("弓箭", 5), "弓箭");
}

TEST(Formatting, PairsBecomeAnObjectInTheirOrder) {
    EXPECT_EQ(Util::GetPairJson({{"z", 1}, {"a", "x\""}, {"ok", true}}), R"({"z":1,"a":"x\"","ok":true})");
    // A repeated key is refused instead of letting one value replace the other.
    EXPECT_THROW(Util::GetPairJson({{"a", 1}, {"a", 2}}), Error);
}

TEST(Formatting, UnixTimesFollowTheLocalZone) {
    // With the zone at +8, the epoch falls at 08:00 local time. The two directions use different
    // units: 08:00:02 becomes 2000 milliseconds, while the way back takes 2 seconds.
    WallClock::Set(DateTime(2025, 3, 1), TimeSpan::FromHours(8));
    EXPECT_EQ(Util::ConvertDateTimeToUnixTime(DateTime(1970, 1, 1, 8, 0, 2)), 2000);
    EXPECT_EQ(Util::ConvertUnixTimeToDateTime(2), DateTime(1970, 1, 1, 8, 0, 2));
}

TEST(Formatting, CalendarDaysIgnoreTheTime) {
    // These moments are just over 25 hours apart, yet two calendar days, because 2024 has a 29
    // February between them.
    EXPECT_EQ(Util::GetTimeOfDay(DateTime(2024, 3, 1, 0, 5)) - Util::GetTimeOfDay(DateTime(2024, 2, 28, 23, 0)), 2);
    EXPECT_LT((TimeOfDay{2023, 12, 31}), (TimeOfDay{2024, 1, 1}));
}

TEST(Formatting, AChestTakesTheColourOfItsCertainQuality) {
    auto chest = New<ChestData>();
    // A chance of one half is not certain, so the chest keeps plain white and a fully transparent
    // background.
    chest->green = 0.5f;
    EXPECT_EQ(Util::GetSilkColor(chest), Color::kWhite);
    EXPECT_EQ(Util::GetSilkBGColor(chest), Color::kWhite.WithAlpha(0));
    chest->purple = chest->red = 1;
    EXPECT_EQ(Util::GetSilkColor(chest), Color::FromBytes(212, 121, 255));
    EXPECT_EQ(Util::GetSilkBGColor(chest), Color::FromBytes(116, 32, 255, 136));
    EXPECT_EQ(Util::GetColor(SealQuality::dazzle), Color::kWhite);
}

}  // namespace
}  // namespace game
