/*
 * Opens the shop's pop-up windows in the running game and reads their texts, positions and saved
 * state through the driver. Purchases are scripted before the buy button is tapped, then given a
 * second and a settle so that the answer and any following window are there. Each test starts with
 * the first five missions complete.
 */
#include "engine/io/Preferences.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/ShopTables.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/shop/OfferPopUps.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/PurchaseSystem.h"
#include "game/shop/ShopTipWindows.h"
#include "game/shop/SpeacialSystem.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace game {
namespace {

using standin::Outcome;
using standin::Topic;

class ShopOfferPopUps : public support::GameTest {
protected:
    void SetUp() override {
        Launch();
        for (const int id : {100101, 100102, 100103, 100104, 100105}) {
            ChapterController::Instance().FindMission(id)->StoreStation(MissionStation::Complete);
        }
    }

    static bool IsOpen(WinName name) { return Windows().IsOpen(name); }
};

TEST_F(ShopOfferPopUps, TheSuperGiftIsBoughtOnceAndARefusalKeepsTheWindow) {
    // The gift is chosen before the window opens, and the texts below belong to this one.
    Player::player->SetSpeacialGiftID(600002);
    Open(WinName::SpecialPopWin);
    Shot("SpecialPopWin");
    EXPECT_TRUE(SpecialPopWin::isShow);
    EXPECT_EQ(drive::TextOf("leftCount"), "350");
    EXPECT_EQ(drive::TextOf("badge"), "×2 value");
    EXPECT_EQ(drive::TextOf("price"), "$1.99");

    standin::Prompt::Script(Topic::Purchase, Outcome::Cancel);
    Tap("buyBtn");
    driver->Wait(1);
    Settle();
    EXPECT_EQ(Player::player->data->diamond, 0);
    // After a cancel nothing is paid and the window stays, so the same button can be tapped again.
    EXPECT_TRUE(IsOpen(WinName::SpecialPopWin));

    standin::Prompt::Script(Topic::Purchase, Outcome::Succeed);
    Tap("buyBtn");
    driver->Wait(1);
    Settle();
    // The balance was 0, so it now equals the 350 that the window promised.
    EXPECT_EQ(Player::player->data->diamond, 350);
    EXPECT_TRUE(Player::player->data->SpecialGiftSoldOut);
    EXPECT_TRUE(IsOpen(WinName::RewardTipWindowUI));
    Shot("SpecialPopWin-bought");
    // One step back closes two windows: the reward tips on top and the gift beneath. isShow has to
    // follow, as it is kept apart from the window's own state.
    PressBack();
    EXPECT_FALSE(IsOpen(WinName::SpecialPopWin)) << "the reward tips close the gift";
    EXPECT_FALSE(SpecialPopWin::isShow);
}

TEST_F(ShopOfferPopUps, ThePictureOfAnAmountIsTheNearestPack) {
    // The diamond packs hold 10 (free), 80, 450, 950, 2000, 5200 and 11000.
    const auto pictureOf = [](int64_t amount) {
        // The offer can be null, which the next line turns into id 0.
        const Ref<PurchaseItem> offer = SpecialPopWin::PictureOffer(PurchaseItemType::Diamond, amount);
        return offer ? offer->ID : 0;
    };
    // 500 is 50 away from 450 and 450 away from 950, so the smaller pack wins.
    EXPECT_EQ(pictureOf(500), 100002);
    // 700 lies 250 from both 450 and 950.
    EXPECT_EQ(pictureOf(700), 100003) << "a tie goes to the bigger pack";
    EXPECT_EQ(pictureOf(20000), 100006);
    // Nearness alone is not enough: 10 is just 5 away, but an amount below the smallest pack gets
    // no picture.
    EXPECT_EQ(pictureOf(5), 0) << "every pack holds more";
}

TEST_F(ShopOfferPopUps, ReceivedGoodsAndTips) {
    const Ref<SealInfo> seal = SealSystem::Instance().GetSealInfo(Table<Seal>().Where()->ID);
    Open(ShowGoodsFormShopWindowUIArgs{.type = SpecialType::Seal, .seal = seal, .count = 3});
    Shot("ShowGoodsFormShopWindowUI");
    EXPECT_EQ(drive::TextOf("sealCount"), "X3");
    PressBack();

    Open(SubscriptionTipsUIArgs{E_SubscriptionState::recover, "bowshot.vip7free.week"});
    Shot("SubscriptionTipsUI");
    // Opening the window in the recover state has already stored this value; no button was tapped.
    EXPECT_EQ(LocalFileMgr::GetInt("SubState"), 2);
    EXPECT_FALSE(drive::IsVisible("GoWebBtn"));
    // The path names the window, so that no other window's Close is hit.
    Tap("SubscriptionTipsUI/Close");

    Open(TipPopWinArgs{TipPopType::RankUI});
    Shot("TipPopWin-rank");
    Tap("Right_btn");
    driver->Wait(1);
    const Ref<TipPopWin> tips = Windows().ViewOf<TipPopWin>(WinName::TipPopWin);
    // After the slide the details stand at 0 and the ranks exactly one width of their own to the
    // left, out of the way.
    EXPECT_EQ(tips->Details_trans->AnchoredPosition().x, 0);
    EXPECT_EQ(tips->Rank_trans->AnchoredPosition().x, -tips->Rank_trans->Width());
    Shot("TipPopWin-details");
    PressBack();

    Open(TipPopWinArgs{TipPopType::CheckPassUI});
    Shot("TipPopWin-pass");
    EXPECT_EQ(drive::TextOf("Price"), "$4.99");
}

}  // namespace
}  // namespace game
