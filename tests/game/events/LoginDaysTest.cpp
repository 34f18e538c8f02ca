// The login days that starts on several days count: the days in a row, which a day away starts again, and every day
// with a login.

#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "support/Game.h"

namespace game {
namespace {

class LoginDays : public support::GameTest {
protected:
    void SetUp() override {}
};

TEST_F(LoginDays, CountTheDaysInARowAndEveryDayWithALoginOverStartsOnSeveralDays) {
    struct Start {
        const char* what;
        DateTime when;
        int inARow;
        int total;
    };
    // The special offers turn at 05:00, which the days of the logins do not.
    for (const Start& start : {
             Start{"a new player's first start", DateTime(2025, 3, 1, 12), 1, 1},
             Start{"the next day", DateTime(2025, 3, 2, 12), 2, 2},
             Start{"the day after, once the offers have turned", DateTime(2025, 3, 3, 9), 3, 3},
             Start{"the same day again", DateTime(2025, 3, 3, 20), 3, 3},
             Start{"after a day away", DateTime(2025, 3, 5, 12), 1, 4},
             Start{"the next day, before the offers turn", DateTime(2025, 3, 6, 3), 2, 5},
             Start{"the same day, once the offers have turned", DateTime(2025, 3, 6, 12), 2, 5},
             Start{"after two days away", DateTime(2025, 3, 9, 12), 1, 6},
             Start{"the next day", DateTime(2025, 3, 10, 12), 2, 7},
         }) {
        SCOPED_TRACE(fmt::format("{}, {}", start.what, start.when.Format()));
        options.date = start.when;
        Launch();
        const PlayerData& profile = *Player::player->data;
        EXPECT_EQ(profile.LoginDay, start.inARow);
        EXPECT_EQ(profile.totalLoginDay, start.total);
        EXPECT_EQ(profile.LoginTime.Date(), start.when.Date());
        driver.reset();
        host.reset();
    }
}

}  // namespace
}  // namespace game
