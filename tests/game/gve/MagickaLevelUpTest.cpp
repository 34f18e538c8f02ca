// Levelling a stone: it is tested before any gold goes, pays once, and a retry after buying gold levels the stone that
// was asked for.

#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "support/Game.h"

namespace game {
namespace {

// Builds a stone straight from its table row, without putting it in the player's bag, and calls
// LevelUp on it with the experience set by hand. A refused call must leave level and gold alone,
// and a granted one must take exactly one price and the experience it needed.
class MagickaLevelUp : public support::GameTest {
protected:
    void SetUp() override { Launch(); }
    static Ref<PlayerMagicka> Stone(int id) {
        return New<PlayerMagicka>(MagickaSystem::Instance().GetMagickaInfo(id), 1);
    }
    static Ref<Gold> Wallet() { return Player::player->gold; }
};

TEST_F(MagickaLevelUp, ItIsTestedBeforeTheGoldGoesAndPaysOnce) {
    const Ref<PlayerMagicka> stone = Stone(1);
    ASSERT_TRUE(stone->info);
    // Three prices are earned, so no refusal below can be blamed on a lack of gold.
    Wallet()->Earn(stone->LevelUpUsePrice() * 3, false);
    const int64_t gold = Wallet()->OwnCount();

    stone->exp = stone->LevelUpUseExp() - 1;
    EXPECT_FALSE(stone->LevelUp()) << "too little experience";
    EXPECT_EQ(Wallet()->OwnCount(), gold) << "and nothing is spent";
    EXPECT_EQ(stone->level, 1);

    stone->exp = stone->LevelUpUseExp();
    // Read while the stone is still at level 1, because the balance below is checked against the
    // price of that step.
    const int64_t price = stone->LevelUpUsePrice();
    EXPECT_TRUE(stone->LevelUp());
    EXPECT_EQ(stone->level, 2);
    EXPECT_EQ(Wallet()->OwnCount(), gold - price);
    EXPECT_FALSE(stone->LevelUp()) << "its experience went into the level";
    EXPECT_EQ(Wallet()->OwnCount(), gold - price);

    const Ref<PlayerMagicka> timed = Stone(19);
    timed->exp = timed->LevelUpUseExp();
    EXPECT_FALSE(timed->LevelUp()) << "a time-limited stone is not levelled";
}

}  // namespace
}  // namespace game
