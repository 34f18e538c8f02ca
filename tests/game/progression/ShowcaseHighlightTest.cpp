/*
 * Checks the glow that the showcase puts on a weapon part after an upgrade: which object lights,
 * how long it stays lit and when the completion runs. Tests start it through SetUpObj on the
 * stage, or through the workshop's windows, and then let time pass across the moment when it
 * should end. One timer serves the whole stage, so a new upgrade takes over from the one before.
 * The stage's mounts and the turntable's poses are checked as well.
 */
#include "game/data/profile/Player.h"
#include "game/progression/showcase/UI3DParent.h"
#include "game/progression/showcase/Weapon3DShow.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "support/Game.h"

namespace game {
namespace {

class ShowcaseHighlight : public support::GameTest {
protected:
    Ref<UI3DParent> stage;
    // Each completion adds its mark here, so the text tells which of them ran, how often and in
    // what order.
    std::string calls;

    void SetUp() override {
        GameTest::SetUp();
        stage = UIController::commpont()->parent3D.Lock();
    }

    Completion<> Note(char mark) {
        // The callback holds a pointer to this fixture, so it has to run while the test is still
        // alive.
        return [this, mark] { calls += mark; };
    }

    static bool IsLit(const OrderedMap<WeaponPartName, Weak<Entity>>& highlights, WeaponPartName part) {
        // The part must have an entry with a living entity, because the result of the lookup is
        // dereferenced at once.
        return highlights[part]->IsActiveSelf();
    }
};

TEST_F(ShowcaseHighlight, ALaterUpgradeTakesOverTheTimerOfTheFirst) {
    stage->SetUpObj(WeaponType::CompositeArch, WeaponPartName::Rest, Note('1'), false);
    support::RunSeconds(0.5f);
    stage->SetUpObj(WeaponType::CompositeArch, WeaponPartName::String, Note('2'), true);
    EXPECT_EQ(stage->bowStringObj->LocalScale(), Vec3(0.85f, 1, 1)) << "a special bow's string is narrower";
    // This is 1.9 seconds after the first upgrade and 1.4 after the second. The glow lasts about
    // 1.5, so the first timer would have ended by now; both parts are still lit because the second
    // took over.
    support::RunSeconds(1.4f);
    EXPECT_TRUE(IsLit(stage->bowUpDic, WeaponPartName::Rest));
    EXPECT_TRUE(IsLit(stage->bowUpDic, WeaponPartName::String));
    EXPECT_FALSE(IsLit(stage->bowUpDic, WeaponPartName::Sight));
    EXPECT_EQ(calls, "");
    support::RunSeconds(0.2f);
    EXPECT_FALSE(IsLit(stage->bowUpDic, WeaponPartName::Rest));
    EXPECT_FALSE(IsLit(stage->bowUpDic, WeaponPartName::String));
    // The first completion is dropped along with its timer, even though its part stayed lit until
    // the end.
    EXPECT_EQ(calls, "2");

    // An empty completion is accepted, and an ordinary bow sets the string back to full width
    // after the narrow one.
    stage->SetUpObj(WeaponType::CompositeArch, WeaponPartName::String, {}, false);
    EXPECT_EQ(stage->bowStringObj->LocalScale(), Vec3(1));
}

TEST_F(ShowcaseHighlight, EachKindLightsItsOwnPartsOrNone) {
    stage->SetUpObj(WeaponType::HandArch, WeaponPartName::String, Note('s'), true);
    EXPECT_TRUE(IsLit(stage->crossbowUpDic2, WeaponPartName::String));
    EXPECT_FALSE(IsLit(stage->crossbowUpDic, WeaponPartName::String));
    // The special set is used only for parts it has. The rest is not among them, so the ordinary
    // set lights instead.
    stage->SetUpObj(WeaponType::HandArch, WeaponPartName::Rest, Note('r'), true);
    EXPECT_TRUE(IsLit(stage->crossbowUpDic, WeaponPartName::Rest)) << "the special set has no rest of its own";
    stage->SetUpObj(WeaponType::Hidden, WeaponPartName::Quiver, Note('q'), false);
    EXPECT_TRUE(stage->hidddenHpPointObj->IsActiveSelf());
    EXPECT_FALSE(stage->hiddenUpObj->IsActiveSelf());
    // Stopping puts out every glow started above, and the completions s, r and q never run, as the
    // single k below proves.
    stage->StopAllEffect();
    EXPECT_FALSE(stage->hidddenHpPointObj->IsActiveSelf());
    EXPECT_FALSE(IsLit(stage->crossbowUpDic, WeaponPartName::Rest));

    stage->SetUpObj(WeaponType::knife, WeaponPartName::Body, Note('k'), false);
    support::RunSeconds(1.6f);
    EXPECT_EQ(calls, "k") << "a knife lights nothing, but is still celebrated";
    // The knife's completion has already run, so stopping now must not run it a second time.
    stage->StopAllEffect();
    EXPECT_EQ(calls, "k");
}

TEST_F(ShowcaseHighlight, TheStageHasItsMountsAndTheTurntableAPoseForEachOfItsTwoShows) {
    EXPECT_EQ(stage->BowPartPoint.Count(), 7);
    EXPECT_EQ(stage->CrossRPartPoint.Count(), 6);
    EXPECT_TRUE(stage->HiddenPartPoint.Contains(WeaponPartName::Quiver));
    EXPECT_EQ(stage->CrossLArrowPoint.Count(), 2);
    EXPECT_EQ(stage->HiddenArrowPoint.Count(), 1) << "one fan of darts";
    EXPECT_FALSE(stage->Quiver) << "the character's quiver is a part of its figure";

    const Weapon3DShow& turntable = *UIController::commpont()->weapon3DShow;
    for (const Ref<WeaponRotateAndPosition>& show :
         {turntable.buySuccessShowWeapon.Lock(), turntable.RecommandShowWeapon.Lock()}) {
        ASSERT_TRUE(show);
        EXPECT_TRUE(show->weaponCamera && show->weapon3DShowLight && show->lightTrans);
        for (const Weak<Entity>& pose : {show->CompositeArchTra, show->HandArchTra, show->HiddenTra, show->KnifeTra})
            EXPECT_TRUE(pose);
    }
    // The two shows need separate poses, so sharing one entity between them would be wrong.
    EXPECT_NE(turntable.buySuccessShowWeapon->CompositeArchTra, turntable.RecommandShowWeapon->CompositeArchTra);
    EXPECT_EQ(turntable.RecommandShowWeapon->handArchFov, 20);
}

TEST_F(ShowcaseHighlight, TheWorkshopLightsThePartJustUpgraded) {
    constexpr int kFirstBow = 130101;
    // The first call looks the weapon up and the second gives it to the player, who needs it and
    // the gold before the workshop can sell an upgrade.
    WeaponSystem::Instance().GetWeapon(kFirstBow)->GetWeapon();
    Player::player->gold->GetObjDirect(5000);
    Open(WinName::LevelUpUI);
    WeaponSystem::Instance().SelectWeaponPart(WeaponPartName::Sight);
    Tap("LevelUpUI/goldBuy");
    Tap("BuyWeaponPartWindowUI/Confirm");
    // Half a second falls inside the glow; the 1.5 seconds added below pass its end.
    support::RunSeconds(0.5f);
    EXPECT_TRUE(IsLit(stage->bowUpDic, WeaponPartName::Sight));
    EXPECT_FALSE(IsLit(stage->bowUpDic, WeaponPartName::Rest));
    Shot("workshop-highlight");
    support::RunSeconds(1.5f);
    EXPECT_FALSE(IsLit(stage->bowUpDic, WeaponPartName::Sight));
}

TEST_F(ShowcaseHighlight, TheWorkshopNarrowsTheStringsGlowOnlyOnTheBowsWhoseStringIsShort) {
    constexpr int kFirstBow = 130101, kHolidayBow = 140111;
    Open(WinName::LevelUpUI);
    // The narrow bow comes first, so the second also proves that the width goes back to 1.
    for (const auto [weaponID, width] : {std::pair(kFirstBow, 0.85f), {kHolidayBow, 1.0f}}) {
        const Ref<WeaponInfo> bow = WeaponSystem::Instance().GetWeapon(weaponID);
        bow->GetWeapon();
        WeaponSystem::Instance().EquipWeapon(bow);
        Player::player->gold->GetObjDirect(5000);
        WeaponSystem::Instance().SelectWeaponPart(WeaponPartName::String);
        Tap("LevelUpUI/goldBuy");
        Tap("BuyWeaponPartWindowUI/Confirm");
        // Level 2 shows that the purchase went through, so the width below belongs to this bow's
        // upgrade.
        EXPECT_EQ(bow->partInfo[WeaponPartName::String]->level, 2) << weaponID;
        EXPECT_EQ(stage->bowStringObj->LocalScale(), Vec3(width, 1, 1)) << weaponID;
        // The glow has to end before the next bow is upgraded.
        support::RunSeconds(2);
    }
}

}  // namespace
}  // namespace game
