/*
 * Takes the file of balance records through its life: made when missing, extended by appends, read
 * back, and begun anew once its content is no longer valid JSON.
 */
#include "engine/io/Files.h"
#include "game/devtools/GVETest.h"
#include "support/Game.h"

namespace game {
namespace {

class GVEBalanceTest : public support::GameTest {};

TEST_F(GVEBalanceTest, KeepsEveryRecordAcrossReadsAndStartsAfreshFromADamagedFile) {
    GVETest& test = GVETest::Instance();
    ASSERT_FALSE(Files::Exists(test.path));
    test.Read();
    EXPECT_TRUE(Files::Exists(test.path)) << "a missing file is made";
    EXPECT_TRUE(test.testData.data.empty());

    test.Append({{.levelID = 1, .role = 1001, .isWon = true, .score = 40, .crystalHP = "57%", .bossHP = "0"}});
    // Reading between the appends makes the second one build on records from the file, which must
    // keep the first.
    test.Read();
    test.Append({{.levelID = 2, .crystalHP = "0", .bossHP = "100%"}});
    ASSERT_EQ(test.testData.data.Count(), 2);
    EXPECT_EQ(test.testData.data[0].crystalHP, "57%");
    const std::string text = Files::ReadText(test.path);
    // Fields left unset, such as weaponType and damage, are written with their zeros.
    EXPECT_TRUE(text.starts_with(R"({"data":[{"levelID":1,"weaponType":0,"damage":0,"role":1001,)")) << text;
    EXPECT_NE(text.find(R"("crystalHP":"0","bossHP":"100%")"), std::string::npos) << text;

    Files::Write(test.path, "{not json");
    test.Read();
    EXPECT_TRUE(test.testData.data.empty());
    test.Append({{.levelID = 3}});
    test.Read();
    ASSERT_EQ(test.testData.data.Count(), 1) << "the next save holds the new records only";
    EXPECT_EQ(test.testData.data[0].levelID, 3);
}

}  // namespace
}  // namespace game
