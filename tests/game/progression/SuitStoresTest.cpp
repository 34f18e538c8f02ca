/*
 * Walks through the suit store from a refused purchase to a bought, worn and upgraded suit, and
 * checks the stat bars and time texts behind those screens by plain numbers. The long test is one
 * chain: each stage relies on the currency, the open windows and the selection that the stage
 * before it left in the shared Player and EquipmentSystem.
 */
#include "apps/drive/Sight.h"
#include "game/data/profile/Player.h"
#include "game/progression/PlayerLevels.h"
#include "game/progression/equipment/EquipmentMaterial.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/progression/ui/EquipmentStore.h"
#include "game/progression/ui/PropertyRows.h"
#include "game/progression/ui/SuitStore.h"
#include "support/Game.h"

namespace game {
namespace {

constexpr int kAttacker = 2;

class SuitStores : public support::GameTest {
protected:
    static EquipmentSystem& Suits() { return EquipmentSystem::Instance(); }
    static int64_t PvpGold() { return Player::player->pvpGold->OwnCount(); }
    static int64_t Diamonds() { return Player::player->diamond->OwnCount(); }

    void ShowSuit(int roleID) {
        Suits().SelectRole(Suits().GetRoleSuitInfo(roleID));
        Settle();
    }
};

TEST(StatBars, DrawTheirPartsToScale) {
    struct Case {
        BarParts parts;
        float current, change, changeX;
    };
    // In the joined cases an empty stat still draws 37 and a full one 397, so half gives 37 + 180
    // = 217. changeX lies 123 below current, as in 217 - 123 = 94. The gain from 500 to 501 of
    // 1000 is drawn 10 long, and a stat without a gain gets 0.
    for (const Case& c : List<Case>{{JoinedBar(0.1f, 0, 5, 100), 37, 20, -86},
                                    {JoinedBar(0.1f, 100, 100, 100), 397, 0, 274},
                                    {JoinedBar(0.1f, 500, 501, 1000), 217, 10, 94},
                                    {LossBar(40, 50, 100), 141, 36, 17.2f}}) {
        EXPECT_FLOAT_EQ(c.parts.current, c.current);
        EXPECT_FLOAT_EQ(c.parts.change, c.change);
        EXPECT_FLOAT_EQ(c.parts.changeX, c.changeX);
    }
}

TEST_F(SuitStores, LevelUpTimesShowHoursOnlyAboveAnHour) {
    // The input is in minutes with a fraction: 90.5 is 1 hour, 30 minutes and half a minute. Zero
    // gives an empty text, not "0s".
    EXPECT_EQ(BuyingEquipmentsUI::LevelUpTimeText(90.5f), "1h 30m 30s");
    EXPECT_EQ(BuyingEquipmentsUI::LevelUpTimeText(45.25f), "45m 15s");
    EXPECT_EQ(BuyingEquipmentsUI::LevelUpTimeText(0), "");
}

TEST_F(SuitStores, BuyWearAndUpgradeASuit) {
    // The second suit is sold from the second arena level on.
    Player::player->PVPLevel->AddLevel(1, AddMode::PVP);
    Settle();
    Open(BuyEquipmentsTypeUIArgs{.worn = true});
    EXPECT_TRUE(UI3DManager::Instance().CheckModelIsPVPplayer());
    ShowSuit(kAttacker);
    Shot("suit-store");
    const Ref<RoleSuitInfo> attacker = Suits().GetRoleSuitInfo(kAttacker);

    // Too little PVP gold buys nothing.
    const int64_t start = PvpGold();
    // Guards the premise: with 1500 or more at the start the purchase would go through and the
    // refusal would not be tested.
    ASSERT_LT(start, 1500);
    Tap("buyBtn/PVGoldBtn");
    Tap("BuyWeaponWindowUI/Confirm");
    Settle();
    EXPECT_FALSE(attacker->isHad());
    EXPECT_EQ(PvpGold(), start);
    // The refused purchase may leave windows open, so all are closed and the store is opened and
    // pointed at the suit again.
    Windows().CloseAllShownWin(false);
    Open(WinName::BuyEquipmentsTypeUI);
    ShowSuit(kAttacker);

    Player::player->pvpGold->GetObjDirect(5000);
    Tap("buyBtn/PVGoldBtn");
    Tap("BuyWeaponWindowUI/Confirm");
    EXPECT_TRUE(attacker->isHad());
    EXPECT_EQ(PvpGold(), start + 5000 - 1500);
    EXPECT_TRUE(Windows().IsOpen(WinName::BuyRoleShowUI));
    Shot("suit-bought");
    Tap("BuyRoleShowUI/Frame");

    Tap("useBtn/Button");
    EXPECT_EQ(Suits().currentRole, attacker);
    Tap("upLevelBtn/Button");
    ASSERT_TRUE(Windows().IsOpen(WinName::BuyingEquipmentsUI));
    Shot("equipment-store");
    const Ref<EquipmentInfo> piece = Suits().currShowEquipment;
    // The piece on show glows on the character, and stops when another is chosen.
    const auto pulses = [](const Ref<EquipmentInfo>& shown) {
        return std::ranges::any_of(shown->UI3DModelMaterial,
                                   [](const auto& part) { return part && part->IsPulsing(); });
    };
    EXPECT_TRUE(pulses(piece));
    Tap("Items/2");
    EXPECT_FALSE(pulses(piece));
    EXPECT_TRUE(pulses(Suits().currShowEquipment));
    Tap("Items/1");
    // Brings the first piece back on show, so that the upgrade below applies to the piece whose
    // level was noted.
    Tap("Items/0");
    const int level = piece->level;
    Tap("UpLevelObj/Button");
    Shot("pay-upgrade");
    Tap("BuyEquipmentWindowUI/Confirm");
    // Paying either raises the level at once or starts a wait, and both are accepted here. In the
    // second case diamonds end the wait, so the last check holds on both paths.
    EXPECT_TRUE(piece->AlreadyPayForEquipment() || piece->level == level + 1);
    if (piece->AlreadyPayForEquipment()) {
        Player::player->diamond->GetObjDirect(500);
        // Read after the grant, so that the 500 diamonds just given cannot hide the charge.
        const int64_t before = Diamonds();
        Tap("ImmediateObj/Button");
        Tap("BuyEquipmentWindowUI/Confirm");
        support::RunSeconds(1);
        EXPECT_LT(Diamonds(), before);
    }
    EXPECT_EQ(piece->level, level + 1);
}

}  // namespace
}  // namespace game
