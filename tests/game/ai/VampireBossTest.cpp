/*
 * Plays the fight against a boss who vanishes, wakes waves of armour and comes back to be shot.
 * The arena is entered first, then each wave runs in a fixed order: he hides, his suits wake, one
 * is moved next to the player, he drops his invincibility, and an arrow costs him one point. A
 * second test lets the player stand idle until the armour kills him.
 */
#include "BossArena.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/kinds/Animals.h"
#include "game/ai/bosses/BOSS_Vampire.h"
#include "game/core/events/Events.h"
#include "game/level/Stage.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

class VampireBoss : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { blocked.Add(key); }});
    }

    /// One suit of his wave walks up to the player, as a fighting suit would.
    static void BringNear(const Ref<BOSS_Vampire>& vampire) {
        // The list holds weak references, so the suit is locked and checked before it is moved. A
        // failed check leaves this helper alone, which is why the caller wraps it in
        // ASSERT_NO_FATAL_FAILURE.
        const Ref<AIBase> suit = vampire->aiList.First().Lock();
        ASSERT_TRUE(suit);
        suit->view()->SetPosition(Stage::PlayerView()->Position() + Vec3(1, 0, 1));
    }

    static bool Awake(int uid) {
        const Ref<Armour> suit = WithUID<Armour>(uid);
        // A UID with no actor yet counts as asleep, so this can be polled before the suits exist.
        return suit && suit->isActive;
    }

    Ref<Object> ear = New<Object>();
    List<std::string> blocked;
};

TEST_F(VampireBoss, ThreeWavesOfArmourEachEndWithAnArrowInHimWhereHeStands) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kVampire));
    const Ref<BOSS_Vampire> vampire = WithUID<BOSS_Vampire>(41);
    ASSERT_TRUE(vampire);
    EXPECT_EQ(vampire->hp, 3);
    EXPECT_TRUE(vampire->isStart) << "the fight begins as the battle starts";
    EXPECT_FALSE(vampire->PreChangeHp(HitMaterial::Head, nullptr));
    Strike(vampire, "Head");
    EXPECT_EQ(blocked, (List<std::string>{"scoreType_31"}));
    EXPECT_EQ(vampire->hp, 3);
    RunSeconds(0.3f);
    Shot("boss-vampire-calls");

    const List<List<int>> waves = {{1, 4}, {2, 3}, {5}};
    for (int wave = 0; wave < 3; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(RunUntil([&] { return vampire->isHide; }, 4)) << "he vanishes";
        ASSERT_TRUE(RunUntil([&] { return waves[wave].All([](int uid) { return Awake(uid); }); }, 8))
            << "his balls wake the wave";
        if (wave == 0) Shot("boss-vampire-flies");
        EXPECT_TRUE(vampire->invincible);
        ASSERT_NO_FATAL_FAILURE(BringNear(vampire));
        ASSERT_TRUE(RunUntil([&] { return !vampire->invincible; }, 4)) << "he stands where he commands";
        EXPECT_LT(Distance(vampire->view()->Position(), vampire->AiInfo->attackPoints[wave]->pos), 0.01f);
        EXPECT_EQ(vampire->aiView->HeadPoint, vampire->headPoint) << "his head is his own again";
        if (wave == 0) Shot("boss-vampire-stands");
        Strike(vampire, "Chest");
        // From 3 points, waves 0, 1 and 2 leave 2, 1 and 0, so he is dead after the loop.
        EXPECT_EQ(vampire->hp, 2 - wave);
        EXPECT_TRUE(waves[wave].All([](int uid) { return WithUID(uid)->isDead; })) << "and the wave falls with him";
        Strike(vampire, "Chest");
        EXPECT_EQ(vampire->hp, 2 - wave) << "a second arrow is blocked at once";
    }
    EXPECT_TRUE(vampire->isDead);
}

TEST_F(VampireBoss, HisArmourKillsAPlayerWhoDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(EnterNode(kVampire));
    const Ref<BOSS_Vampire> vampire = WithUID<BOSS_Vampire>(41);
    ASSERT_TRUE(RunUntil([&] { return Awake(1); }, 8));
    EXPECT_TRUE(support::RunUntil([&] { return role->isDead; }, 60));
}

}  // namespace
}  // namespace game
