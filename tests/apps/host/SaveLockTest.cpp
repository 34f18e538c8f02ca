/*
 * Checks that a second host on a data folder already in use is refused with a readable message,
 * and that the first game keeps working. The fixture's game holds the folder while SecondGameSays
 * tries to start another host with the same options.
 */
#include <gmock/gmock.h>

#include "apps/host/Host.h"
#include "engine/io/Paths.h"
#include "game/app/GamePlay.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "support/Game.h"

namespace host {
namespace {

using game::LanguageController;
using game::LanguageEnum;
using game::Player;
using game::PlayerData;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class OneGamePerSave : public support::GameTest {
protected:
    /// What a second game on the same data folder says as it stops.
    std::string SecondGameSays() {
        // A host that does start is destroyed at the end of the try block; the test is then marked
        // as failed and gets an empty text.
        try {
            Host second(options);
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        ADD_FAILURE() << "a second game started on " << engine::Paths::Data();
        return "";
    }
};

TEST_F(OneGamePerSave, ASecondGameIsRefusedInEnglishAndThePlayersLanguageWhileTheFirstGoesOn) {
    const std::string english = SecondGameSays();
    EXPECT_THAT(english, AllOf(HasSubstr("another Bowshot game is running"), HasSubstr(engine::Paths::Data())));
    EXPECT_EQ(std::ranges::count(english, '\n'), 0) << english;

    // GetContent follows the current language, so the literal German word proves that the added
    // text really is German. Switching back must remove it again.
    LanguageController::Instance().ChangeLanguage(LanguageEnum::Germany);
    driver->Wait(0.1f);
    EXPECT_THAT(SecondGameSays(),
                AllOf(HasSubstr("another Bowshot game is running"),
                      HasSubstr(LanguageController::Instance().GetContent("save_in_use")), HasSubstr("Spielstand")));
    LanguageController::Instance().ChangeLanguage(LanguageEnum::English);
    driver->Wait(0.1f);
    EXPECT_THAT(SecondGameSays(), Not(HasSubstr("Spielstand")));

    // The first game keeps its folder and its save.
    Player::player->Write(&PlayerData::gold, 4321);
    driver->Wait(0.5f);
    EXPECT_EQ(Player::player->data->gold, 4321);
    EXPECT_TRUE(game::GamePlay::isInited);
}

}  // namespace
}  // namespace host
