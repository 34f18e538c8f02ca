// Whether an arrow stays in the enemy it strikes is the battle's rule, whatever the enemy.

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/battle/BattleControllerBase.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Content.h"
#include "support/Enemies.h"

namespace game {
namespace {

struct Quiver : Object, IArrowContainer {
    int returned = 0;
    void ReturnArrow(const Ref<IArrow>&) override { ++returned; }
    void RemoveAllArrow() override {}
};

/// A battle of no ground and no aspects whose arrows never stay in the enemies.
class Volley : public BattleControllerWith<IBattleCtrl> {
public:
    BattleType GetBattleType() const override { return BattleType::GVE; }
    static constexpr BattleRules kRules{.arrowsLodgeInEnemies = false};
    const BattleRules& Rules() const override { return kRules; }

private:
    void RestartAttempt() override {}
};

class ArrowLodging : public support::EnemyStage {
protected:
    static Ref<Entity> Chest(const Ref<AIBase>& soldier) { return soldier->view()->FindDescendant("Chest"); }

    /// Strikes the soldier's chest with an arrow of the quiver.
    Ref<ArrowBase> StrikeChest(const Ref<AIBase>& soldier) {
        const Ref<ArrowBase> arrow = support::Build("{ArrowBase: ~, Rigidbody: {useGravity: false}}")->Get<ArrowBase>();
        arrow->Container = quiver;
        const Ref<HumanParticalBase> chest = Chest(soldier)->Get<HumanParticalBase>();
        RaycastHit hit;
        hit.point = chest->entity->Position();
        chest->OnHit(arrow, hit);
        return arrow;
    }

    Ref<Quiver> quiver = New<Quiver>();
};

TEST_F(ArrowLodging, OutsideABattleAnArrowStaysInTheEnemyItStrikes) {
    const Ref<AIBase> soldier = Spawn();
    const Ref<ArrowBase> arrow = StrikeChest(soldier);
    EXPECT_TRUE(arrow->isToBody);
    EXPECT_EQ(arrow->entity->Parent(), Chest(soldier));
    EXPECT_EQ(quiver->returned, 0);
}

TEST_F(ArrowLodging, WhereArrowsDoNotStayTheyGoBackAtOnceAndStillHurt) {
    New<Volley>()->EnterBattle();
    const Ref<AIBase> soldier = Spawn();
    const float whole = soldier->hp;
    const Ref<ArrowBase> arrow = StrikeChest(soldier);
    EXPECT_NE(arrow->entity->Parent(), Chest(soldier));
    EXPECT_EQ(quiver->returned, 1);
    EXPECT_LT(soldier->hp, whole);

    ASSERT_TRUE(soldier->isDead);
    StrikeChest(soldier);
    EXPECT_EQ(quiver->returned, 2) << "also from a body already dead";
}

}  // namespace
}  // namespace game
