/*
 * Checks how weapons are bought, upgraded, discounted and suggested, working on the shared
 * WeaponSystem and the player's profile. The fixture starts a profile before a test's body; a test
 * then sets up what it needs, acts, and reads back the purse, the part levels or the task count. A
 * restart is played by moving the wall clock and starting the profile again, after which the tests
 * look weapons up anew. Play runs game updates together with frames between a step and its check.
 */
#include "game/app/GameHooks.h"
#include "game/core/events/Events.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/StartingIds.h"
#include "game/data/tables/WeaponTables.h"
#include "game/progression/weapons/BreakLevels.h"
#include "game/progression/weapons/RecommandWeaponController.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Frames.h"
#include "support/Profile.h"

namespace game {
namespace {

using enum WeaponPartName;

constexpr int kDiamondBow = 140101;
constexpr int kSecondChapterBow = 110201;

class Weapons : public testing::Test {
protected:
    // The handler is registered once the profile stands, and counts upgrade-task events in
    // taskProgress, so that a test can tell an upgrade that began from one that was refused.
    void SetUp() override {
        support::StartProfile();
        Events::Event_UpWeaponTask.Register([this] { ++taskProgress; });
    }

    static WeaponSystem& All() { return WeaponSystem::Instance(); }
    static int64_t Gold() { return Player::player->gold->OwnCount(); }
    static int64_t Diamonds() { return Player::player->diamond->OwnCount(); }
    static void SetMoney(int64_t gold, int64_t diamonds) {
        Player::player->Write(&PlayerData::gold, gold);
        Player::player->Write(&PlayerData::diamond, diamonds);
    }
    static void Play(int frames = 6) {
        for (int frame = 0; frame < frames; ++frame) {
            GameHooks::OnGameUpdate();
            support::RunFrames();
        }
    }
    // Starts the profile again as for a player who left and came back. Zero minutes tests the save
    // alone, with no time gone by.
    static void ReturnAfter(double minutes) {
        WallClock::Set(DateTime::Now().AddMinutes(minutes));
        support::StartProfile();
    }
    /// An equipped bow whose arrows are a minute away from level 2.
    static Ref<WeaponPartInfo> StartTimedUpgrade() {
        const Ref<WeaponInfo> bow = All().GetWeapon(kSecondChapterBow);
        bow->GetWeapon();
        All().EquipWeapon(bow);
        // The gold pays for the upgrade; the 10 diamonds are the purse from which the skipping
        // test counts down.
        SetMoney(1000, 10);
        bow->UpdatePart(Arrow, PurchaseType::Gold);
        Play();
        return bow->partInfo[Arrow]->nextLevel();
    }

    int taskProgress = 0;
};

TEST_F(Weapons, ANewPlayerHoldsTheFirstBowWithoutOwningItUntilItIsBought) {
    EXPECT_EQ(All().currentWeapon->weaponID, starting::kWeapon);
    EXPECT_FALSE(All().currentWeapon->IsOwned());
    EXPECT_TRUE(All().currentEquipKnife->IsOwned());

    SetMoney(150, 0);
    ASSERT_TRUE(All().currentWeapon->BuyGood(PurchaseType::Gold, 1));
    EXPECT_FALSE(All().currentWeapon->BuyGood(PurchaseType::Gold, 1));
    ReturnAfter(1);
    // The purse of 150 falls by 100 once, and the restart in between shows that the purchase was
    // stored.
    EXPECT_EQ(Gold(), 50);
    EXPECT_TRUE(All().currentWeapon->IsOwned());
    EXPECT_EQ(All().currentWeapon->partInfo.Count(), 7);
}

TEST_F(Weapons, DiscountsRoundHalfToEvenAndAnUnlistedCurrencyBuysNothing) {
    const Ref<WeaponInfo> bow = All().GetWeapon(kDiamondBow);
    SetMoney(1000, 2);
    EXPECT_FALSE(bow->BuyGood(PurchaseType::Gold, 1));

    // The price becomes 5 diamonds at half off, which is 2.5. Half to even makes that 2, exactly
    // the purse; rounded up to 3 it could not be paid.
    bow->purchases = {{PurchaseType::Diamond, 5}};
    bow->SetTemporaryDiscount(0.5f);
    All().SelectWeapon(bow);
    EXPECT_TRUE(All().JudgeBuyWeapon(PurchaseType::Diamond));
    EXPECT_FALSE(All().JudgeBuyWeapon(PurchaseType::Gold));
    EXPECT_TRUE(bow->BuyGood(PurchaseType::Diamond, 1));
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(Gold(), 1000);
}

TEST_F(Weapons, ATimedUpgradeSurvivesARestartAndWaitsToBeCollected) {
    StartTimedUpgrade();
    const float damage = All().currentWeapon->GetDamage();
    EXPECT_EQ(taskProgress, 1);
    EXPECT_FALSE(All().CanCollectWeaponPart());

    ReturnAfter(2);
    Play();
    // The minute has passed but the damage has not moved: a finished wait grants nothing until the
    // part is collected.
    EXPECT_EQ(All().currentWeapon->GetDamage(), damage);
    ASSERT_TRUE(All().CanCollectWeaponPart());
    All().CollectWeaponPart(Arrow);
    All().CollectWeaponPart(Arrow);
    Play();
    EXPECT_EQ(Player::player->data->weaponUpCount, 1);

    ReturnAfter(0);
    EXPECT_EQ(All().currentWeapon->partInfo[Arrow]->level, 2);
    EXPECT_GT(All().currentWeapon->GetDamage(), damage);
    EXPECT_FALSE(All().CanCollectWeaponPart());
}

TEST_F(Weapons, SkippingTheWaitCostsByStartedStepsAndIsPaidOnce) {
    const Ref<WeaponPartInfo> next = StartTimedUpgrade();
    // A step is 300 seconds, a started one is charged whole, and the least price is 1: 0 and 300
    // cost 1, 301 costs 2, and 1000 is three steps and a bit, so 4. 301 stands last because the
    // skip below pays its price.
    for (const auto [seconds, price] : {std::pair(0, 1), {300, 1}, {1000, 4}, {301, 2}}) {
        next->remainLevelUpTime = seconds;
        EXPECT_EQ(next->GetUpdatePrice(), price) << seconds;
    }
    next->BuyUpdateRemoveTimer();
    next->BuyUpdateRemoveTimer();
    Play();
    // 10 less the 2 for 301 seconds; a second payment would leave 6.
    EXPECT_EQ(Diamonds(), 8);
    EXPECT_EQ(All().currentWeapon->partInfo[Arrow], next);
}

TEST_F(Weapons, TimeSavedByAnAdvertisementSurvivesARestart) {
    const Ref<WeaponPartInfo> next = StartTimedUpgrade();
    next->ReduceCdByAd();
    ASSERT_TRUE(next->CanCollectWeaponPart());
    ReturnAfter(0);
    EXPECT_TRUE(All().CanCollectWeaponPart());
}

TEST_F(Weapons, AnUpgradeInAnUnlistedCurrencyIsNeitherGrantedNorCounted) {
    All().currentWeapon->GetWeapon();
    All().currentWeapon->UpdatePart(Arrow, PurchaseType::PVPGold);
    Play();
    EXPECT_EQ(All().currentWeapon->partInfo[Arrow]->level, 1);
    EXPECT_EQ(taskProgress, 0);
}

TEST_F(Weapons, BreakLevelsFollowTheFormulasAndAreRestoredFromTheSave) {
    All().currentWeapon->GetWeapon();
    WeaponSystem::WeaponLevelToMax(All().currentWeapon);
    ReturnAfter(0);
    const Ref<WeaponInfo> bow = All().currentWeapon;
    EXPECT_EQ(bow->partInfo[Arrow]->level, bow->levelBreak);
    EXPECT_EQ(bow->partInfo[Sight]->level, 6);
    EXPECT_EQ(bow->GetDamage(), bow->breachMaxDamage);
    EXPECT_TRUE(bow->WeaponIsMaxLevel());

    const Ref<Constant> formulas = Constant::Of(ConstantGroup::BreakLevelsAndRankCurve);
    formulas->value2 = "0_0_2.5_0";
    formulas->value3 = "1_0_0_92";
    formulas->value4 = "0.5";
    bow->breakChapter = 3;
    EXPECT_EQ(BreakLevels::GetBreakLevelCostValue(2, *bow), 200);
    EXPECT_EQ(BreakLevels::GetBreakLevelCostTimeValue(1), 3);
    EXPECT_EQ(BreakLevels::GetBreakLevelCostTimeValue(-1), -3);
}

TEST_F(Weapons, EveryWeaponReachesItsMaximaAtLevelSix) {
    for (const auto& weapon : All().weaponList) {
        // The weapon handed out is a copy with its parts raised, so the check at the end of the
        // loop finds the player's own still without added levels.
        const Ref<WeaponInfo> copy = RecommandWeaponController::Instance().RecommandChristmasWeapon(weapon->weaponID);
        EXPECT_EQ(copy->owenState, OwnState::NoOwend) << weapon->name;
        for (WeaponPropertyType stat : EnumValues<WeaponPropertyType>()) {
            EXPECT_NEAR(copy->GetWeaponProperty(stat), WeaponPropertyExtension::GetWeaponPropertyMaxValue(*copy, stat),
                        1e-3)
                << weapon->name << " " << ToString(stat);
        }
        EXPECT_EQ(weapon->GetPartInfoNormallevelAdd(), 0) << weapon->name;
    }
}

TEST_F(Weapons, TheDailyDrawKeepsTheFirstSpecialOfferUntilItIsOwned) {
    All().UpdateDiscountWeaponInfo();
    ReturnAfter(0);
    const Ref<WeaponInfo> first = All().GetSpecialDiscountWeaponInfo();
    EXPECT_EQ(first->weaponID, 320101);
    EXPECT_TRUE(first->isDicount);
    EXPECT_GT(All().GetNormalDiscountWeaponInfo(WeaponType::CompositeArch)->unlock_chapter, 1);
    EXPECT_FALSE(All().GetNormalDiscountWeaponInfo(WeaponType::knife));

    first->GetWeapon();
    All().UpdateDiscountWeaponInfo();
    EXPECT_FALSE(first->isDicount);
    EXPECT_EQ(All().GetSpecialDiscountWeaponInfo()->unlock_chapter, 1);
}

TEST_F(Weapons, OffersAfterABattleFollowTheDiamondsAndTheClock) {
    // At a price of 1000, a purse of 400 is 60% short and gets 0.5, 550 is 45% short and gets 0.4,
    // and 950 is 5% short and gets nothing.
    for (const auto [diamonds, discount] : {std::pair(400, 0.5f), {550, 0.4f}, {950, 0.0f}})
        EXPECT_FLOAT_EQ(RecommandWeaponController::WinDiscount(1000, diamonds), discount) << diamonds;
    for (const auto [secondsLeft, discount] : {std::pair(50, 0.4f), {49, 0.3f}, {24, 0.2f}})
        EXPECT_EQ(New<DailyMissionRecommandData>(All().currentWeapon, 100, secondsLeft)->currentData.discount,
                  discount);
}

TEST_F(Weapons, TheSuggestedPartHelpsMostThenIsLowestThenGainsLeast) {
    using enum WeaponPropertyType;
    const List<WeaponPartName> parts{Rest, Arrow, Body, Sight};
    EXPECT_EQ(All().PartForShortfalls(parts, {Damage, Range}), Body);
    EXPECT_EQ(All().PartForShortfalls(parts, {Damage}), Rest);
    EXPECT_EQ(All().PartForShortfalls(parts, {MaxArrow}), Arrow);
    // One level more and Rest is no longer among the lowest, so the same shortfall of damage now
    // leads to Body.
    All().currentWeapon->SetPart(All().currentWeapon->GetNextLevelPart(Rest));
    EXPECT_EQ(All().PartForShortfalls(parts, {Damage}), Body);
    EXPECT_EQ(All().PartForShortfalls({}, {Damage}), None);
}

TEST_F(Weapons, ADrawPassesThroughItsStages) {
    WeaponInfo& bow = *All().currentWeapon;
    bow.drawLength_D0 = 0.2f;
    bow.drawMaxLength = 1;
    bow.drawSpeed_V = 2;
    bow.drawLengthPercent = 0.5f;
    bow.max_height = 1;
    bow.max_distance = 100;
    bow.arrowRealSpeed = 50;
    bow.abortArcheryTime = 3;
    bow.accumulatingTime = 1;

    using enum DrawStage;
    // A length of 0.2 + 2 * time puts the first two cases at 0.4 and 0.6, on either side of the
    // 0.5 that drawLengthPercent asks for. Their weights fit 0.5 over the length squared: 0.5 /
    // 0.16 = 3.125 and 0.5 / 0.36 = 1.389. The last two times lie on either side of the
    // abortArcheryTime of 3.
    const std::tuple<float, DrawStage, float> cases[] = {{0.1f, TooShort, 3.125f},
                                                         {0.2f, Partial, 1.389f},
                                                         {1, Full, 0},
                                                         {2.5f, Strained, 0.5f},
                                                         {3.5f, Exhausted, 0.5f}};
    for (const auto& [time, stage, weight] : cases) {
        EXPECT_EQ(bow.GetArrowWeight(time).station, stage) << time;
        EXPECT_NEAR(bow.GetArrowWeight(time).weight, weight, 1e-3) << time;
    }
}

}  // namespace
}  // namespace game
