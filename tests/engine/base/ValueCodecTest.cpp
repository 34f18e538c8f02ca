/*
 * Checks how colors, curves, rectangles and dates are read from JSON and written back, together
 * with color parsing and curve evaluation. Read parses a JSON text into a value; RoundTripped goes
 * through dumped text and back, so precision lost in printing would show as well.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

template <class T>
T Read(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

template <class T>
T RoundTripped(const T& value) {
    return Read<T>(ToJson(value).Dump());
}

TEST(Color, ReadsHexNamesAndChannels) {
    EXPECT_EQ(Color::Parse("#FF800040"), Color::FromBytes(255, 128, 0, 64));
    EXPECT_EQ(Color::Parse("#1af").HexRgba(), "11AAFFFF");
    // Channels are clamped for hex output: 2 becomes FF, -1 becomes 00, and 0.2 * 255 = 51 is 33.
    EXPECT_EQ((Color{2, -1, 0.2f}).HexRgb(), "FF0033");
    for (const char* text : {"", "ff0000", "#12345", "#ggg"}) EXPECT_FALSE(Color::TryParse(text)) << text;

    EXPECT_EQ(Read<Color>(R"("Red")"), Color::kRed);
    EXPECT_EQ(Read<Color>("[0, 0, 1]"), Color::kBlue);
    EXPECT_THROW(Read<Color>("[0, 1]"), Error);
}

TEST(Curve, FollowsItsKeysAndHoldsBeyondThem) {
    const auto line = Read<Curve>("[[1, 10], [3, 20]]");
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(line.Evaluate(0), 10);
    EXPECT_EQ(line.Evaluate(9), 20);
    // With both slopes zero the curve is 3t² - 2t³, so at 0.25 it gives 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_FLOAT_EQ(Read<Curve>("[[0, 0, 0], [1, 1, 0]]").Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Read<Curve>(R"([[0, 2, "step"], [1, 5]])").Evaluate(0.99f), 2);
    EXPECT_EQ(Read<Curve>("4").Evaluate(7), 4);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_THROW(Read<Curve>("[[1, 0], [0, 1]]"), Error);
}

TEST(Curve, MadeCurvesHoldTheKeysAddedOneByOne) {
    const auto byKeys = [](std::vector<Keyframe> keys) {
        Curve curve;
        for (const Keyframe& key : keys) curve.AddKey(key);
        return curve;
    };
    EXPECT_EQ(Curve::Constant(1.5f), byKeys({{0, 1.5f}}));
    EXPECT_EQ(Curve::Linear(0, 1, 1, 0), byKeys({{0, 1, -1, -1}, {1, 0, -1, -1}}));
    // Keys given out of order, or at one time, land where adding them would put them.
    EXPECT_EQ(Curve::Linear(2, 4, 1, 2), byKeys({{2, 4, 2, 2}, {1, 2, 2, 2}}));
    // Two keys at one time leave no interval to divide by, so the slope is 0.
    EXPECT_EQ(Curve::Linear(1, 4, 1, 2), byKeys({{1, 4, 0, 0}, {1, 2, 0, 0}}));
    EXPECT_EQ(Curve({{3, 1}, {1, 2}, {2, 3}}), byKeys({{3, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(Curve({{1, 2}, {1, 3}, {2, 3}}).Keys(), (std::vector<Keyframe>{{1, 2}, {1, 3}, {2, 3}}));
}

TEST(Curve, SmoothSlopesNeverOvershoot) {
    // Slopes averaged from the neighbouring keys would carry the curve above 1 between 0.1 and
    // 0.8.
    const auto curve = Read<Curve>("[[0, 0], [0.1, 0.95], [0.8, 1], [1, 0]]");
    for (float time = 0; time <= 1; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 1) << time;
}

TEST(ValueCodecs, ReadBackWhatTheyWrite) {
    // JSON has no number for infinity, so the infinite slope needs a written form of its own.
    const Curve curve({{0, 1, 2, kInfinity}, {1, 0.1f, -3, 0}});
    const Color color{0.1f, 0.2f, 3, 0.4f};
    EXPECT_EQ(RoundTripped(curve), curve);
    EXPECT_EQ(RoundTripped(color), color);
    EXPECT_EQ(RoundTripped(Rect{1, 2, 3, 4}), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(ToJson(DateTime(2024, 3, 5, 14)), Json("2024-03-05 14:00:00"));
    EXPECT_EQ(RoundTripped(DateTime::Min()), DateTime::Min());
}

}  // namespace
}  // namespace engine
