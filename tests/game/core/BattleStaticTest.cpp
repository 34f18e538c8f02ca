/*
 * Checks that values declared for an attempt, a battle or a run return to their first values when
 * that span or a longer one ends, and that they read and write like plain values. The statics in
 * Kept outlive a single test, so each test calls EndRun after its last write to hand the next one
 * the first values again.
 */
#include "game/core/BattleStatic.h"

namespace game {
namespace {

/// One value of each span, and first values that are not those of a bare declaration.
struct Kept {
    static inline AttemptStatic<int> hits{2};
    static inline BattleStatic<bool> armed{true};
    static inline RunStatic<List<int>> seen{List<int>{7}};

    static void Spoil() {
        hits += 3;
        armed = false;
        seen.Add(8);
    }
};

TEST(BattleStatics, EachEndReturnsItsSpanAndTheShorterOnesToTheirFirstValues) {
    struct Case {
        void (*end)();
        bool hitsBack, armedBack, seenBack;
    };
    for (const Case& each :
         {Case{&BattleScope::EndAttempt, true, false, false}, Case{&BattleScope::EndBattle, true, true, false},
          Case{&BattleScope::EndRun, true, true, true}}) {
        // Under EndAttempt, hits goes from 2 to 5 and back to 2, while armed stays false and seen
        // stays {7, 8}.
        Kept::Spoil();
        each.end();
        EXPECT_EQ(Kept::hits == 2, each.hitsBack);
        EXPECT_EQ(Kept::armed == true, each.armedBack);
        EXPECT_EQ(Kept::seen == List<int>{7}, each.seenBack);
        BattleScope::EndRun();
    }
}

TEST(BattleStatics, ReadAndWriteAsTheirValuesWhileACopyStaysOffTheList) {
    ++Kept::hits;
    // The lambda returns by value, so copied is an object of its own: EndRun puts hits back to 2
    // and copied still reads 3.
    const auto copied = [] { return Kept::hits; }();
    EXPECT_EQ(copied, 3);
    Kept::hits = Kept::hits * 2;
    EXPECT_EQ(Kept::hits.Get(), 6);
    EXPECT_TRUE(Kept::armed && !!Kept::armed);
    Kept::seen.Clear();
    EXPECT_TRUE(Kept::seen.IsEmpty());
    BattleScope::EndRun();
    EXPECT_EQ(Kept::hits, 2);
    EXPECT_EQ(copied, 3);
    EXPECT_EQ(Kept::seen.Count(), 1);
}

}  // namespace
}  // namespace game
