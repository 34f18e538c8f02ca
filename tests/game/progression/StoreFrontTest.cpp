/*
 * Drives the purchase windows as a player would, by opening and tapping them, and then checks the
 * window state, the equipped weapon and the purchase callback. The bonus arithmetic is tested
 * apart, without a running game.
 */
#include "apps/drive/Sight.h"
#include "engine/ui/Canvas.h"
#include "game/progression/ui/AdFreeOffers.h"
#include "game/progression/ui/StoreWindows.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

class StoreFront : public support::GameTest {
protected:
    static WeaponSystem& Weapons() { return WeaponSystem::Instance(); }
    // Reads the opacity of the window's Frame, so the window must be open when this is called.
    float Alpha() const {
        return Windows()
            .ViewOf<BuySuccessWindowUI>(WinName::BuySuccessWindowUI)
            ->entity->Find("Frame")
            ->Get<CanvasGroup>()
            ->alpha;
    }
};

TEST(SkillCardPacks, TipTheirBonusDiamondsRoundedToEven) {
    EXPECT_EQ(SkillGiftPackItem::DiamondsWithBonus(300, 0.5f), 450);
    // 5 with a half more is 7.5 and goes up to 8, while 3 gives 4.5 and goes down to 4: a tie goes
    // to the even neighbour, not always upwards.
    EXPECT_EQ(SkillGiftPackItem::DiamondsWithBonus(5, 0.5f), 8);
    EXPECT_EQ(SkillGiftPackItem::DiamondsWithBonus(3, 0.5f), 4);
}

TEST_F(StoreFront, ANewWeaponFadesInAndCanBeEquippedAtOnce) {
    Open(WinName::SubpageUI);
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(140101);
    // The bow is made the player's own first, since the window announces a weapon already obtained
    // and its button equips it.
    bow->GetWeapon();
    BuySuccessWindowUI::Present(bow);
    support::RunFrames(2);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    support::RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Shot("new-weapon");
    Tap("BuySuccessWindowUI/EquipButton");
    EXPECT_EQ(Weapons().currentWeapon, bow);
    EXPECT_FALSE(Windows().IsOpen(WinName::BuySuccessWindowUI));
}

TEST_F(StoreFront, TheStartingBowAppearsWithoutTheFade) {
    Open(WinName::SubpageUI);
    BuySuccessWindowUI::Present(Weapons().GetWeapon(BuySuccessWindowUI::kStartingBow));
    support::RunFrames(2);
    // After the same two frames the other weapon's window is still at 0.
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(StoreFront, TheStoreFrontLeadsToTheGiftShopTabs) {
    Open(WinName::SubpageUI);
    Tap("SubpageUI/BtnPackages");
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyItemUI));
    Shot("store-front");
}

TEST_F(StoreFront, TheAdFreeOfferShowsItsPriceAndClosingBuysNothing) {
    // The offer's completion sets this flag, so it must stay false when the window is merely
    // closed.
    bool bought = false;
    Open(NoAdPopArgs{Completion<>([&bought] { bought = true; })});
    EXPECT_FALSE(drive::TextOf("NoAdPop/buyBtn").empty());
    Shot("ad-free");
    Tap("NoAdPop/Close");
    EXPECT_FALSE(Windows().IsOpen(WinName::NoAdPop));
    EXPECT_FALSE(bought);
}

}  // namespace
}  // namespace game
