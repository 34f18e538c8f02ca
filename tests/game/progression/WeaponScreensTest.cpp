/*
 * Plays through the weapon screens with taps: buying a weapon, browsing families, upgrading a part
 * and taking the victory offer. Currency is granted through Player and spent through a confirm
 * window, and the outcome is read back from the WeaponInfo and the balances. The exact balances
 * hold because the grants are the player's whole gold.
 */
#include "apps/drive/Sight.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/ui/WinRecommandWeaponWindowUI.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

class WeaponScreens : public support::GameTest {
protected:
    static constexpr int kFirstBow = 130101;

    static WeaponSystem& Weapons() { return WeaponSystem::Instance(); }
    static int64_t Gold() { return Player::player->gold->OwnCount(); }

    // Buys one level for whichever part is selected, so the caller selects the part first. The two
    // seconds let the purchase play out before the next tap.
    void Upgrade() {
        Tap("LevelUpUI/goldBuy");
        Tap("BuyWeaponPartWindowUI/Confirm");
        support::RunSeconds(2);
    }
};

TEST_F(WeaponScreens, SellAWeaponForThePriceShown) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(kFirstBow);
    Player::player->gold->GetObjDirect(150);
    Open(WinName::SubpageUI);
    Shot("hub");
    Open(WinName::WeaponTypeUI);
    Shot("types");
    Tap("WeaponTypeUI/CompositeArch");
    ASSERT_EQ(Weapons().currShowWeapon, bow);
    EXPECT_TRUE(UI3DManager::Instance().HasCurrentModel());
    Shot("store");

    Tap("BuyingWeaponsUI/GoldButton");
    Shot("confirm");
    // Backing out of the confirmation must leave the bow unowned, and the same button must then
    // work a second time.
    Tap("BuyWeaponWindowUI/Cancel");
    EXPECT_FALSE(bow->IsOwned());
    Tap("BuyingWeaponsUI/GoldButton");
    Tap("BuyWeaponWindowUI/Confirm");
    EXPECT_TRUE(bow->IsOwned());
    // 150 were granted and the bow costs 100, so 50 also shows that the cancelled attempt took
    // nothing.
    EXPECT_EQ(Gold(), 50);
}

TEST_F(WeaponScreens, TheShowcaseReturnsToTheEquippedWeapon) {
    Open(WinName::SubpageUI);
    for (const WeaponType type : {WeaponType::HandArch, WeaponType::Hidden}) {
        Open(BuyingWeaponsUIArgs{.family = type});
        EXPECT_EQ(UI3DManager::Instance().currUi3D->weaponInfo->type, type);
        support::RunSeconds(1);
        EXPECT_TRUE(UI3DManager::Instance().isI3DViewVisible());
        Shot(ToString(type));
        // Leaving the store must put the equipped bow back on the stage, whichever family was
        // browsed.
        PressBack();
        EXPECT_EQ(UI3DManager::Instance().currUi3D->weaponInfo->weaponID, kFirstBow);
    }
}

TEST_F(WeaponScreens, UpgradeAPartAndSkipItsWait) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(kFirstBow);
    // The bow is handed over without payment, so the gold spent below is for its parts alone.
    bow->GetWeapon();
    Player::player->gold->GetObjDirect(5000);
    Player::player->diamond->GetObjDirect(500);
    Open(WinName::LevelUpUI);
    Shot("workshop");
    // Levels 2 and 3 come at once; level 4 takes minutes.
    for (int purchase = 0; purchase < 3; ++purchase) {
        Weapons().SelectWeaponPart(WeaponPartName::Arrow);
        Upgrade();
        Weapons().SelectWeaponPart(WeaponPartName::Arrow);
    }
    // Three purchases give two levels so far: the third is paid for but still waiting. The gold
    // shows all three prices, 5000 - 580 = 4420.
    EXPECT_EQ(bow->partInfo[WeaponPartName::Arrow]->level, 3);
    EXPECT_EQ(Gold(), 5000 - 100 - 180 - 300);
    Shot("waiting");

    Tap("LevelUpUI/imporyingDiamBuy");
    Tap("BuyWeaponPartWindowUI/Confirm");
    support::RunSeconds(2);
    EXPECT_EQ(bow->partInfo[WeaponPartName::Arrow]->level, 4);
}

TEST_F(WeaponScreens, TheVictoryOfferChargesItsDiscountedPrice) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(140101);
    const int64_t price = Purchase::PriceIn(bow->purchases, PurchaseType::Diamond);
    Player::player->diamond->GetObjDirect(price);
    // Taken after the grant, so the difference at the end is exactly what the offer charged.
    const int64_t before = Player::player->diamond->OwnCount();
    Open(WinRecommandWeaponWindowUIArgs{bow, 0.5f});
    Shot("offer");
    Tap("WinRecommandWeaponWindowUI/DiamondBuyButton");
    Tap("BuyWeaponWindowUI/Confirm");
    EXPECT_TRUE(bow->IsOwned());
    EXPECT_EQ(before - Player::player->diamond->OwnCount(), price / 2);
}

TEST_F(WeaponScreens, TheVictoryOffersDescriptionTakesTheChapterAfterTheLastDash) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(140101);
    const auto describedAs = [&](const std::string& showchapter) {
        bow->showchapter = showchapter;
        Open(WinRecommandWeaponWindowUIArgs{bow, 0.3f});
        // The text has to be read before the window is closed on the next line.
        const std::string text = drive::TextOf("WinRecommandWeaponWindowUI/DescribeText");
        Windows().CloseWin(WinName::WinRecommandWeaponWindowUI);
        Settle();
        return text;
    };
    // The chapter picks the text one number higher: "3-4" gives 4 and text 5, and "5", having no
    // dash, gives 5 and text 6.
    EXPECT_EQ(describedAs("3-4"), Tr("Popup1", 5));
    EXPECT_EQ(describedAs("5"), Tr("Popup1", 6));
    // This depends on the call before it, which left text 6 in place. Reading the 4 in front of
    // the dash would give text 5 instead.
    EXPECT_EQ(describedAs("4-later"), Tr("Popup1", 6)) << "not a number: the description stays as it was";
}

}  // namespace
}  // namespace game
