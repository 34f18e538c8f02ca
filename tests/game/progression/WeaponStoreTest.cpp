/*
 * Checks how the weapon store turns a weapon's data into what the player sees: price buttons,
 * locks, discounts, membership notes, holiday blocks and bar lengths. Most tests edit a shared
 * WeaponInfo, open the store afresh through Show and then ask which named widgets are visible and
 * what they say. The order matters, since the edits have to be in place before the window opens.
 * The holiday tests start the game themselves, on a chosen date.
 */
#include "apps/drive/Sight.h"
#include "game/campaign/ChapterController.h"
#include "game/core/language/LanguageController.h"
#include "game/data/profile/Player.h"
#include "game/progression/ui/PropertyRows.h"
#include "game/progression/ui/WeaponStore.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

TEST(StoreBars, AGainKeepsItsFloorAndSitsAfterTheSeam) {
    struct Case {
        float small, big, max;
        BarParts expected;
    };
    // The expected lengths fit a bar of 360 whose first tenth is always filled: at 50 of 100 that
    // is 360 * (0.1 + 0.9 * 0.5) = 198, less the seam of 3, which gives 195. A gain of 0.5 would
    // be 1.8 long and is raised to 10, and 120 of 100 counts as full, 360 - 3 = 357.
    const Case cases[] = {
        // The current part keeps a tenth of the bar; the gain is 18 long and begins 3 after it.
        {0, 5, 100, {33, 18, -90.8f}},
        // A small gain is drawn 10 long.
        {50, 50.5f, 100, {195, 10, 71.2f}},
        // A full bar leaves no room for a gain.
        {120, 130, 100, {357, 0, 233.2f}},
    };
    for (const Case& c : cases) {
        const BarParts parts = BuyingBar(0.1f, c.small, c.big, c.max);
        EXPECT_NEAR(parts.current, c.expected.current, 1e-3) << c.small;
        EXPECT_NEAR(parts.change, c.expected.change, 1e-3) << c.small;
        EXPECT_NEAR(parts.changeX, c.expected.changeX, 1e-3) << c.small;
    }
}

class WeaponStore : public support::GameTest {
protected:
    static constexpr int kFirstBow = 130101;
    static constexpr int kSecondBow = 110101;

    static WeaponSystem& Weapons() { return WeaponSystem::Instance(); }

    /// Opens the store afresh with that weapon on show, and perhaps only one currency.
    void Show(const Ref<WeaponInfo>& weapon, std::optional<PurchaseType> currency = {}) {
        // A window that is still open would show the weapon as it was before the test's latest
        // edits, so it is closed first.
        if (Windows().IsOpen(WinName::BuyingWeaponsUI)) PressBack();
        Open(
            BuyingWeaponsUIArgs{.family = weapon->type, .weapon = weapon, .fromEquipped = false, .currency = currency});
        // A fatal assertion in a helper leaves just the helper, and the calling test runs on.
        ASSERT_EQ(Weapons().currShowWeapon, weapon);
    }
    static bool Shows(const std::string& name) { return drive::IsVisible(name); }
};

TEST_F(WeaponStore, ThePriceBlockFollowsLockDiscountAndCurrencyLimit) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(kSecondBow);
    // The weapon's own prices and limits are replaced, so that the discount alone shapes the
    // result: 1000 less a quarter is 750, and 10 less a quarter is 7.5, shown as 8.
    bow->purchases = {{PurchaseType::Gold, 1000}, {PurchaseType::Diamond, 10}, {PurchaseType::PVPGold, 5}};
    bow->specialObtain = 0;
    bow->member = 0;
    bow->dicount = 0.25f;
    bow->unlock_chapter = 1;
    Show(bow);
    // The price comes with the old one below it; 7.5 diamonds round half to even.
    EXPECT_EQ(drive::TextOf("GoldButton/Content/CurrentPriceText"), "750 1000");
    EXPECT_EQ(drive::TextOf("DiamondButton/Content/CurrentPriceText"), "8 10");
    EXPECT_EQ(drive::TextOf("BuyButtonsItem/DiscountObj"), "25%");
    Shot("store-discount");

    Show(bow, PurchaseType::Gold);
    EXPECT_TRUE(Shows("GoldButton"));
    EXPECT_FALSE(Shows("DiamondButton"));
    EXPECT_FALSE(Shows("PvpGoldButton"));
    // The limit to diamonds takes away the gold button but leaves the PVP gold one, whereas the
    // limit to gold leaves gold alone.
    Show(bow, PurchaseType::Diamond);
    EXPECT_FALSE(Shows("GoldButton"));
    EXPECT_TRUE(Shows("DiamondButton"));
    EXPECT_TRUE(Shows("PvpGoldButton"));

    // A chapter not yet reached locks the gold price, and from the third on hides every price.
    bow->unlock_chapter = Campaign().GetNearestChapter()->index + 1;
    // Locked here means that the gold button stays visible beside the lock. With the chapter set
    // to 3 below, the whole buy block goes.
    Show(bow);
    EXPECT_TRUE(Shows("LockObj"));
    EXPECT_TRUE(Shows("GoldButton"));
    bow->unlock_chapter = 3;
    Show(bow);
    EXPECT_TRUE(Shows("lockBTn"));
    EXPECT_FALSE(Shows("BuyObj"));
    Shot("store-locked");
}

TEST_F(WeaponStore, MembersOnlyAndSourcedWeaponsSayWhy) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(kSecondBow);
    bow->unlock_chapter = 1;
    bow->dicount = 1;
    bow->specialObtain = 1;
    Show(bow);
    EXPECT_EQ(drive::TextOf("Speacial_Text"), Tr("DevilWar_UI53"));
    EXPECT_FALSE(Shows("BuyObj"));

    // The special source is cleared before membership is tried, so that the missing buy block has
    // a single cause.
    bow->specialObtain = 0;
    bow->member = 1;
    Show(bow);
    EXPECT_TRUE(Shows("PremiumButton"));
    EXPECT_FALSE(Shows("BuyObj"));
    // The weapon is unchanged; with the player now a member, the same data shows the prices again,
    // with a tip in place of the premium button.
    Player::player->VIPChange(true, VipMode::Month, false);
    Show(bow);
    EXPECT_TRUE(Shows("PremiumTip"));
    EXPECT_TRUE(Shows("GoldButton"));
}

TEST_F(WeaponStore, APercentReadsTheTurkishWay) {
    EXPECT_EQ(Format(WeaponTypeItem::GetPerectStr(), 30), "30%");
    // The pattern is fetched again after the switch, because it depends on the language at the
    // time of the call. The Turkish one puts the sign first and ends in a space.
    LanguageController::Instance().currentLanguage = LanguageEnum::Turkish;
    EXPECT_EQ(Format(WeaponTypeItem::GetPerectStr(), 30), "%30 ");
}

TEST_F(WeaponStore, TheLentBowBoughtAtTheEntranceShowsAsEquipped) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(kFirstBow);
    Player::player->gold->GetObjDirect(1000);
    Open(WinName::SubpageUI);
    Open(WinName::WeaponTypeUI);
    Shot("weapon-types");
    // The weapon is selected through the system rather than by a tap, and the type window has to
    // follow that selection before its gold button is used.
    Weapons().SelectWeapon(bow);
    Settle();
    Tap("WeaponTypeUI/GoldButton");
    Tap("BuyWeaponWindowUI/Confirm");
    EXPECT_TRUE(bow->IsOwned());
    EXPECT_TRUE(Shows("WeaponTypeUI/EquippedObj"));
    EXPECT_FALSE(Shows("WeaponTypeUI/BuyObj"));
}

TEST_F(WeaponStore, TheWorkshopScrollsToThePartAndShowsTheMissionsNeeds) {
    const Ref<WeaponInfo> bow = Weapons().GetWeapon(kFirstBow);
    bow->GetWeapon();
    Open(WinName::SubpageUI);
    Open(WinName::LevelUpUI);
    Weapons().SelectWeaponPart(WeaponPartName::String);
    // Gives the row time to finish scrolling, since the position below is compared to a hundredth.
    support::RunSeconds(0.5f);
    const Ref<Widget> row = drive::RequireVisible("WeaponPartSelecterArray").First();
    const float parentWidth = row->Parent().As<Widget>()->Width();
    // The string is the fourth selector.
    EXPECT_NEAR(row->AnchoredPosition().x, parentWidth * 0.5f - 268 - 3 * 377.72f, 0.01f);
    // The mission block shows if there is a current mission, except in the PlayerGovern mode.
    EXPECT_EQ(Shows("MissionInfo"), CurrentMode()->CurrentMission() && CurrentMode()->type != ModeType::PlayerGovern);
    Shot("workshop-string");

    // Levels 2 and 3 of the arrows come at once; the fourth takes two minutes, and its price says so by the clock.
    Player::player->gold->GetObjDirect(5000);
    // Two purchases take the arrows to level 3, so the price then on show is that of the fourth
    // level, the first with a wait.
    for (int purchase = 0; purchase < 2; ++purchase) {
        Weapons().SelectWeaponPart(WeaponPartName::Arrow);
        Tap("LevelUpUI/goldBuy");
        Tap("BuyWeaponPartWindowUI/Confirm");
        support::RunSeconds(2);
    }
    Weapons().SelectWeaponPart(WeaponPartName::Arrow);
    Settle();
    EXPECT_TRUE(Shows("Dinggou"));
    EXPECT_EQ(drive::TextOf("importTimeText"), "2m 0s");
}

/// The store on a day of a holiday.
class HolidayStore : public WeaponStore {
protected:
    // The date goes into the options before Launch, so that the game starts on that day.
    void LaunchOn(DateTime day) {
        options.date = day;
        Launch();
        Open(WinName::SubpageUI);
    }
    // Left empty so that the inherited set-up does not run before a date is chosen. A test of this
    // class therefore has to call LaunchOn before it touches the game.
    void SetUp() override {}
};

TEST_F(HolidayStore, AThanksgivingWeaponCountsDownAndIsExchangedForPoints) {
    LaunchOn(DateTime(2022, 11, 20, 12));
    // 1200 points cover the price of 1000. The points button stands in for the usual buy block,
    // which must be gone.
    Player::player->ThanksgivingDayIntegral->count = 1200;
    Show(Weapons().GetWeapon(340109));
    EXPECT_TRUE(Shows("ClockText"));
    EXPECT_TRUE(Shows("thanksRight"));
    EXPECT_TRUE(Shows("exchangeBtn"));
    EXPECT_EQ(drive::TextOf("exchangePrice"), "1000");
    EXPECT_FALSE(Shows("BuyObj"));
    Shot("store-thanksgiving");
}

TEST_F(HolidayStore, AChristmasWeaponLeadsToItsFestival) {
    LaunchOn(DateTime(2022, 12, 20, 12));
    Show(Weapons().GetWeapon(140112));
    EXPECT_TRUE(Shows("ClockText"));
    EXPECT_TRUE(Shows("JumpChristmas2021Btn"));
    // The two holidays share the countdown, but the Thanksgiving block must not appear for a
    // Christmas weapon.
    EXPECT_FALSE(Shows("thanksRight"));
    Shot("store-christmas");
}

}  // namespace
}  // namespace game
