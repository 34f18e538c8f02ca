/*
 * Checks integer, float, sphere and shuffle draws by their outcomes, then compares single draws
 * with the splitmix functions. The generator behind the static calls is shared state, so a seed or
 * source set in one test carries over to the next. The statistical tests rely on a large number of
 * draws rather than on a fixed seed.
 */
#include <bit>
#include <set>

#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/SplitMix.h"

namespace engine {
namespace {

std::set<int> Outcomes(int bottom, int top) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Random::Range(bottom, top));
    return seen;
}

TEST(Random, IntegersExcludeTheTop) {
    EXPECT_EQ(Outcomes(-1, 2), (std::set{-1, 0, 1}));
    EXPECT_EQ(Outcomes(4, 4), (std::set{4}));
    // With reversed bounds the first is still included and the second left out, so going from 3
    // towards 1 gives 3 and 2.
    EXPECT_EQ(Outcomes(3, 1), (std::set{2, 3}));
}

TEST(Random, ASeedFixesTheSeries) {
    Random::Seed(0);
    // The generator's published first output for this seed.
    EXPECT_EQ(Random::Value(), static_cast<float>(0xe220a8397b1dcdafp-64));
    Random::Seed(1);
    EXPECT_EQ(Random::Range(0, 1'000'000), RandomStream(1).Range(0, 1'000'000));
}

TEST(Random, AnInjectedSourceReachesBothEnds) {
    Random::SetSource([] { return 1.0; });
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0.0f, 10.0f), 10);
    Random::SetSource([] { return 0.0; });
    EXPECT_EQ(Random::Range(3, 10), 3);
    // Left in place, the constant source would feed the tests below, which need varied draws.
    Random::SetSource(nullptr);
}

TEST(Random, PointsFillTheSphereEvenly) {
    constexpr int kDraws = 4000;
    int inInnerHalf = 0;
    Vec3 sum(0);
    for (int draw = 0; draw < kDraws; ++draw) {
        const Vec3 point = Random::InsideUnitSphere();
        ASSERT_LE(Length(point), 1.0001f);
        inInnerHalf += Length(point) < 0.5f;
        sum += point;
    }
    // Half the radius encloses an eighth of the volume, so about 500 of the 4000 points belong
    // there; a radius drawn uniformly would put some 2000 in it.
    EXPECT_NEAR(inInnerHalf, kDraws / 8, 80);
    EXPECT_LT(Length(sum) / kDraws, 0.03f);
}

TEST(Random, ShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    for (int draw = 0; draw < 100; ++draw) {
        std::string letters = "abc";
        Random::Shuffle(letters);
        orders.insert(letters);
    }
    EXPECT_EQ(orders.size(), 6u);
}

// A range of one value spares the draw's work, but must give what the draw would and leave the series where it would.
TEST(Random, ARangeOfOneValueGivesWhatTheDrawWouldAndGoesOnAlike) {
    for (const float limit : {0.0f, -0.0f, 2.5f, -1e-40f}) {
        uint64_t spared = 9, drawn = 9;
        const float value = splitmix::Range(spared, limit, limit);
        const float expected = splitmix::Between(splitmix::NextFraction(drawn), limit, limit);
        // Bits are compared because 0.0f == -0.0f would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(expected)) << limit;
        EXPECT_EQ(splitmix::NextFraction(spared), splitmix::NextFraction(drawn)) << limit;
    }
    RandomStream stream(9);
    uint64_t state = 9;
    EXPECT_EQ(stream.Range(1.0f, 3.0f), splitmix::Range(state, 1.0f, 3.0f));
    EXPECT_EQ(stream.Fraction(), splitmix::NextFraction(state));
}

}  // namespace
}  // namespace engine
