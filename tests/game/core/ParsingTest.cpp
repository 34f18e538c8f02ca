/*
 * Checks the parsers that turn text into numbers, dates, enumerations, vectors, placements and
 * query values. Much malformed input gives a neutral value such as 0, white or DateTime::Min, but
 * some functions, among them Vector3Parse and GameUtil::ToEnum, throw instead, so a caller has to
 * know which kind it uses.
 */
#include "game/core/util/GameUtil.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/enums/TalentEnums.h"

namespace game {
namespace {

TEST(Parsing, MalformedScalarsAreNeutral) {
    EXPECT_EQ(Util::ToInt(" -7 "), -7);
    // 2147483648 is one more than an int holds and gives 0 instead of wrapping round. Grouping
    // commas are refused here, though ToFloat accepts them.
    for (const char* text : {"", "1.0", "1,000", "2147483648", "7a"}) EXPECT_EQ(Util::ToInt(text), 0) << text;
    EXPECT_EQ(Util::ToLong("2147483648"), 2147483648);
    EXPECT_EQ(Util::ToFloat("1,000.5"), 1000.5f);
    EXPECT_EQ(Util::ToFloat("abc"), 0);
    EXPECT_TRUE(Util::ToBool(" TRUE "));
    EXPECT_FALSE(Util::ToBool("1"));
    // The month comes first, so this is 5 March.
    EXPECT_EQ(Util::ToDateTime("3/5/2024"), DateTime(2024, 3, 5));
    EXPECT_EQ(Util::ToDateTime("yesterday"), DateTime::Min());
}

TEST(Parsing, EnumerationsComeByNameOrNumber) {
    using Reward = CheakPassRewardType;
    for (const char* text : {"Gold", "gold", "5"}) EXPECT_EQ(Util::ToEnum<Reward>(text), Reward::gold) << text;
    EXPECT_EQ(Util::ToEnum<Reward>("12"), static_cast<Reward>(12));
    EXPECT_EQ(Util::ToEnum<Reward>("Gems"), Reward::none);

    EXPECT_EQ(GameUtil::ToEnum<Reward>("gold"), Reward::gold);
    // This version wants the exact spelling, whereas Util::ToEnum ignores case and answers an
    // unknown name with none.
    EXPECT_THROW(GameUtil::ToEnum<Reward>("Gold"), Error);
    EXPECT_EQ(GameUtil::GetItem<TalentName>()[6], "ValduMaster");
}

TEST(Parsing, CompositesTakeWhatPartsThereAre) {
    EXPECT_EQ(Util::ToVector(""), Vec4(0));
    // An empty or missing part counts as 0, and a fifth one is dropped.
    EXPECT_EQ(Util::ToVector("1__3"), Vec4(1, 0, 3, 0));
    EXPECT_EQ(Util::ToVector("1_2_3_4_5"), Vec4(1, 2, 3, 4));
    EXPECT_EQ(Util::ToColor(""), Color::kWhite);
    EXPECT_EQ(Util::ToColor("1_0_0_0.5"), Color::kRed.WithAlpha(0.5f));
    // Empty text gives the rotation that turns nothing, with w = 1 written last, and not four
    // zeros.
    EXPECT_EQ(Util::ToDatestring(Util::ToQuaternion("")), "0_0_0_1");
    EXPECT_EQ(Util::ToDatestring(Util::ToQuaternion("0.1_0.2_0.3_0.9")), "0.1_0.2_0.3_0.9");
    // Empty text gives a list of one zero, so the result's count does not tell whether there was
    // any text.
    EXPECT_EQ(Util::ToFloatArray(""), List<float>{0});
    EXPECT_EQ(Util::Vector3Parse("1, 2, 3"), Vec3(1, 2, 3));
    EXPECT_THROW(Util::Vector3Parse("1,2"), Error);
}

TEST(Parsing, APlacementReadsAndWritesByRows) {
    // Rows are split at # and cells at _, in the order position, rotation, scale. The fourth cell
    // is not given and is written back as 0.
    const Util::PointMatrix placement = Util::ToMatrix4x4("1.5_2_-3#0_90_0#1_1_1");
    EXPECT_EQ(Util::ToPostion(placement), Vec3(1.5f, 2, -3));
    EXPECT_EQ(Util::ToRotation(placement), Vec3(0, 90, 0));
    EXPECT_EQ(Util::ToDataString(placement, '*'), "1.5_2_-3_0*0_90_0_0*1_1_1_0");
    // With one row given, the scale is 0 and not 1.
    EXPECT_EQ(Util::ToLocalscale(Util::ToMatrix4x4("1_2_3")), Vec3(0));
}

TEST(Parsing, QueriesIgnoreCaseAndKeepRepeats) {
    // The query ends at the #, so b=4 does not count. A name without a value gives empty text,
    // which differs from the nullopt of an absent name.
    const char* url = "http://host/path?a=1&B=2&A=3&flag#b=4";
    EXPECT_EQ(Util::GetHttpArgs(url, "a"), "1,3");
    EXPECT_EQ(Util::GetHttpArgs(url, "b"), "2");
    EXPECT_EQ(Util::GetHttpArgs(url, "flag"), "");
    EXPECT_EQ(Util::GetHttpArgs(url, "c"), std::nullopt);
    EXPECT_EQ(Util::GetHttpArgs("http://host/a=1", "a"), std::nullopt);
}

TEST(Parsing, TailsAndAsciiBytes) {
    // The number counts parts from the end: 2 keeps c/d, 0 keeps nothing, and 3 is more than a/b
    // has.
    EXPECT_EQ(GameUtil::GetStr("a/b/c/d", '/', 2), "c/d");
    EXPECT_EQ(GameUtil::GetStr("a/b", '/', 0), "");
    EXPECT_THROW(GameUtil::GetStr("a/b", '/', 3), Error);
    // The character becomes one question mark, not one for each of its UTF-8 bytes.
    EXPECT_EQ(GameUtil::ToBytes("a弓b"), "a?b");
}

}  // namespace
}  // namespace game
