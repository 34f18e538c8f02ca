/*
 * Checks the numbers behind window names and the records that describe windows, without launching
 * the game. Names are converted both ways against a fixed list. Records are looked up in the
 * shipped table and again after test content has been laid over it; the first table is kept,
 * because the second is measured against it.
 */
#include <gtest/gtest.h>

#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/pvp/ui/MatchWindowNames.h"
#include "game/ui/framework/UIConfigData.h"
#include "support/Content.h"

namespace game {
namespace {

using Record = UIConfigData::UIModelConfigData;

// Returns the first record of that name, or null when there is none. The pointer leads into the
// table's own list, so it holds only while the table lives and the list is unchanged.
const Record* RecordOf(const Ref<UIConfigData>& table, WinName name) {
    for (const Record& record : table->configData) {
        if (record.winName == name) return &record;
    }
    return nullptr;
}

TEST(WindowNames, KeepTheNumbersThatTutorialsStore) {
    // The kinds' own windows, and those that follow each of them among the shared ones.
    const std::pair<const char*, int> cases[] = {{"PVPResultUI", 76},         {"PVPPrepareUI", 77},
                                                 {"PVPSeasonAwardUI", 78},    {"GambleHudUI", 98},
                                                 {"GambleTipsUI", 100},       {"PVPIntroducePremiumPopUI", 101},
                                                 {"GambleReadyUI", 105},      {"QTEUI", 106},
                                                 {"GVEHUDUI", 119},           {"GVEChallengePopUI", 120},
                                                 {"GVEResultUI", 122},        {"GVEEnterGamePopWin", 123},
                                                 {"GVEPrepareUI", 128},       {"UPGVESkillWindowUI", 129},
                                                 {"GiftActivityPopWin", 155}, {"GVEGiftPopWin", 182}};
    for (const auto& [name, number] : cases) {
        // Both directions matter: PVPResultUI must parse to 76, and 76 must print as PVPResultUI,
        // which would fail if another name took the number.
        EXPECT_EQ(static_cast<int>(ParseEnum<WinName>(name)), number) << name;
        EXPECT_EQ(ToString(WinName{number}), name);
    }
}

TEST(WindowRecords, AKindsRecordsBesideItsLayoutsJoinTheTableAndSoDoThoseOfContentLaidOverIt) {
    const Ref<UIConfigData> shipped = Assets::Load<UIConfigData>("UI/UIConfigData");
    // Asserted rather than expected, because the next line dereferences the result.
    ASSERT_TRUE(RecordOf(shipped, rangeui::GambleHudUI));
    EXPECT_TRUE(RecordOf(shipped, rangeui::GambleHudUI)->muteAudio);
    ASSERT_TRUE(RecordOf(shipped, matchui::PVPResultUI));
    EXPECT_TRUE(RecordOf(shipped, matchui::PVPResultUI)->isPVPpanel);

    // The plus sign before the path adds to the existing asset, so its list of one record should
    // extend configData instead of replacing it.
    support::AddContent({{"ui/trial.yaml", R"(
        +UI/UIConfigData:
          configData:
            - {winName: 250, panelType: Popup}
        )"}});
    // Loaded again after the content was added; the earlier table still has its old count, or the
    // comparison below could not hold.
    const Ref<UIConfigData> table = Assets::Load<UIConfigData>("UI/UIConfigData");
    ASSERT_TRUE(RecordOf(table, WinName{250}));
    EXPECT_TRUE(RecordOf(table, WinName{250})->IsPopup());
    for (const WinName kept : {WinName::MainUI, rangeui::GambleHudUI, matchui::PVPPrepareUI}) {
        EXPECT_TRUE(RecordOf(table, kept)) << ToString(kept);
    }
    EXPECT_EQ(table->configData.Count(), shipped->configData.Count() + 1);

    // A plus aimed at an asset that does not exist is reported as a problem with the content.
    const std::vector<std::string> problems =
        support::ContentProblems({{"ui/stray.yaml", "+UI/NoSuchTable: {configData: []}"}});
    // Checked first, since the next line reads the first entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("which is no asset"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace game
