/*
 * Checks behaviour that belongs to the table rows themselves, on rows built in memory with no
 * profile started. It covers reading numbered columns, extending the season calendar, keeping
 * account tokens out of the log, and choosing the default language.
 */
#include "game/core/GameDebug.h"
#include "game/data/tables/MagickaUpData.h"
#include "game/data/tables/PlayerDeviceTables.h"
#include "game/data/tables/RankTables.h"

namespace game {
namespace {

TEST(Rows, MagickaCurvesAreReadByNumber) {
    // This is 2^53 + 1, the first whole number a double cannot hold. Any detour through floating
    // point would change it.
    constexpr int64_t kBeyondFloat = 9'007'199'254'740'993;
    auto row = New<MagickaUpData>();
    const Fields columns = Fields::Of(*row);
    *columns.Find("property3")->As<float>() = 2.5f;
    *columns.Find("property70")->As<float>() = 3.5f;
    *columns.Find("property34")->As<int64_t>() = kBeyondFloat;

    EXPECT_EQ(row->GetProperty(3), 2.5f);
    EXPECT_EQ(row->GetPropertyToInt(3), 2);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Property numbers run from 1
    // to 70, and others throw.
    EXPECT_EQ(row->GetPropertyToInt(70), 4);
    EXPECT_EQ(row->GetPropertyToLong(34), kBeyondFloat);
    EXPECT_THROW(row->GetProperty(0), Error);
    EXPECT_THROW(row->GetProperty(71), Error);
}

TEST(Rows, TheSeasonCalendarGoesOnFromItsLastRow) {
    auto listedAhead = New<SeasonData>();
    listedAhead->ID = 7;
    auto last = New<SeasonData>();
    last->ID = 5;
    last->seasonStart = DateTime(2025, 1, 1);
    last->seasonEnd = DateTime(2025, 1, 30, 23, 59, 59);
    List<Ref<SeasonData>> seasons{listedAhead, last};

    SeasonData::ExtendCalendar(seasons);

    ASSERT_EQ(seasons.Count(), 100);
    EXPECT_EQ(seasons[2]->seasonName, "6");
    EXPECT_EQ(seasons[2]->seasonStart, DateTime(2025, 1, 31));
    // ID 7 is already listed, so the new rows go from 6 to 8. The skipped number still takes up
    // its 30 days, which is why season 104 ends 99 periods after season 5.
    EXPECT_EQ(seasons[3]->ID, 8);
    EXPECT_EQ(seasons.Last()->ID, 104);
    EXPECT_EQ(seasons.Last()->seasonEnd, last->seasonEnd.AddDays(99 * 30));
}

TEST(Rows, AccountTokensAreNeitherLoggedNorStored) {
    std::string log;
    Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
    GameDebug::ActiveLog(true);
    auto account = New<PlayerAccountData>();
    account->token = "old-secret";

    account->SetToken("new-secret", "login");
    // The sink refers to the local log, so it must be removed before that string goes out of
    // scope.
    Log::Redirect({});

    EXPECT_EQ(account->token, "new-secret");
    EXPECT_TRUE(Contains(log, "login"));
    EXPECT_FALSE(Contains(log, "secret"));
    EXPECT_EQ(Fields::Of(*account).Count(), 1);
}

TEST(Rows, DefaultSettingsFollowTheSystemLocale) {
    // The process's locale goes back as it was, for the tests after this one.
    const char* const before = std::getenv("LC_ALL");
    // The text is copied because the pointer from getenv may no longer be valid after setenv.
    const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    EXPECT_EQ(PlayerSettingData::DefineDefault()[0]->language, "Portuguese");
    if (kept) {
        setenv("LC_ALL", kept->c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

}  // namespace
}  // namespace game
