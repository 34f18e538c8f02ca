/*
 * Checks how an offer's line or a file's award turns into the tip that shows a reward: its type,
 * its count and, for some goods, the good itself. The conversions return a value, so the tests
 * compare fields directly and open no window.
 */
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/profile/ProfileGoods.h"
#include "game/data/tables/CampaignTables.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/shop/PurchaseItem.h"
#include "game/shop/RewardTipController.h"
#include "support/Game.h"

namespace game {
namespace {

using Tip = RewardTipController::RewardTipInfo;
using Type = RewardTipController::RewardType;

class RewardTips : public support::GameTest {};

TEST_F(RewardTips, AnOffersLineShowsAsItsGoodWithItsFactorAndBonusRoundedToEven) {
    const Player& player = *Player::player;
    // One line of 10 serves all cases, since the factor and the bonus go into the tip and not into
    // the line.
    const Ref<PurchaseItemInfo> diamonds = New<PurchaseItemInfo>(player.diamond, 10);
    struct Case {
        float factor, percent;
        int64_t count;
    };
    // 10 x 1.5 = 15, and 15 x 1.5 = 22.5 goes to 22; 15 x 1.25 = 18.75 to 19; 10 x 0.55 is cut to 5 first.
    for (const Case& each : {Case{1.5f, 0.5f, 22}, Case{1.5f, 0.25f, 19}, Case{0.55f, 0.5f, 8}, Case{1, 0, 10}}) {
        const Tip tip = Tip::Of(*diamonds, each.factor, each.percent);
        EXPECT_EQ(tip.type, Type::Diamond);
        // Halves go to the even neighbour: 22.5 drops to 22, while 5 x 1.5 = 7.5 rises to 8.
        // Without the cut to 5 first, 5.5 x 1.5 = 8.25 would give 8 as well.
        EXPECT_EQ(tip.count, each.count) << each.factor << " and " << each.percent;
    }

    const Ref<IGoodObject> head = New<HeadFrame>(3);
    const Ref<IGoodObject> weapon = WeaponSystem::Instance().currentWeapon;
    // A good without a reward type of its own, which falls back to Coin.
    const Ref<IGoodObject> unknown = New<VipPlus>();
    for (const auto& [good, type, keepsGood] : {std::tuple{Ref<IGoodObject>(player.gold), Type::Coin, false},
                                                {player.pvpGold, Type::PVPGold, false},
                                                {head, Type::HeadFrame, true},
                                                {weapon, Type::Weapon, true},
                                                {unknown, Type::Coin, false}}) {
        const Tip tip = Tip::Of(*New<PurchaseItemInfo>(good, 4), 7);
        EXPECT_EQ(tip.type, type);
        EXPECT_EQ(tip.count, 7) << "the count given, not the line's";
        // The head frame and the weapon travel with the tip, because the type alone does not tell
        // which one it is. Currencies and the fallback leave the good out.
        EXPECT_EQ(tip.info == good, keepsGood) << static_cast<int>(type);
    }
}

TEST_F(RewardTips, AFilesAwardIsGoldUnlessItIsDiamonds) {
    FileData file;
    file.awardNum = 120;
    for (const auto& [award, type] : {std::pair{PurchaseType::Diamond, Type::Diamond},
                                      {PurchaseType::Gold, Type::Coin},
                                      {PurchaseType::PVPGold, Type::Coin}}) {
        file.awardType = award;
        const Tip tip = Tip::Of(file);
        // Arena gold becomes Coin here, whereas an offer's line gives it a type of its own.
        EXPECT_EQ(tip.type, type) << ToString(award);
        EXPECT_EQ(tip.count, 120);
    }
}

}  // namespace
}  // namespace game
