#include <map>

#include "apps/drive/Sight.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/player/Role.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIModel.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

class Failure : public support::BattleTest {
protected:
    /// Where each shown button of the window stands.
    static std::map<std::string, Rect> ButtonPlaces() {
        const Ref<Entity> window = Windows().Get(WinName::FailedSettlementUI)->viewBase()->entity;
        std::map<std::string, Rect> places;
        for (const char* name : {"QuitButton", "SkipButton", "UpgradeButton", "RetryButton"}) {
            const Ref<Entity> button = window->FindDescendant(name);
            if (button->IsActive()) places[name] = button.As<Widget>()->ScreenRect();
        }
        return places;
    }
};

TEST_F(Failure, TheButtonsKeepTheirPlacesFromTheFirstFrame) {
    // An ad may skip a mission once the chapter's eighth has been won.
    for (int id = 100101; id <= 100108; ++id) ChapterController::Instance().FindMission(id)->SkipMission();
    Enter(100109);
    StartFight();
    ASSERT_TRUE(UIAdsController::Instance().CanPlay(RewardAdsType::EndSkipLevel));
    role->ChangeHp(role->hp);
    // The first frame that shows why the mission failed.
    const auto told = [] {
        const Ref<UIModel> window = Windows().Get(WinName::FailedSettlementUI);
        return window->isVisiable() &&
               !window->viewBase()->entity->FindDescendant("ReasonText")->Get<Label>()->GetText().empty();
    };
    ASSERT_TRUE(support::RunUntil(told, 5));
    const std::map<std::string, Rect> first = ButtonPlaces();
    Settle();
    support::RunSeconds(2);
    ASSERT_TRUE(drive::IsVisible("FailedSettlementUI/SkipButton")) << "a main mission not yet won may be skipped";
    const std::map<std::string, Rect> shown = ButtonPlaces();
    ASSERT_EQ(first.size(), shown.size()) << "a button came or went after the first frame";
    for (const auto& [name, place] : shown) {
        const Rect& before = first.at(name);
        EXPECT_EQ(place.x, before.x) << name;
        EXPECT_EQ(place.width, before.width) << name;
        EXPECT_EQ(place.y, before.y) << name;
    }
    // The back key quits here, and the window says so.
    EXPECT_TRUE(drive::ShowsText("FailedSettlementUI/QuitButton", "Esc"));
    Shot("failure");
}

}  // namespace
}  // namespace game
