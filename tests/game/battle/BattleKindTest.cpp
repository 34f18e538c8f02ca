// A kind of battle that no actor knows of changes what the actors do by its answers alone.

#include "game/ai/actor/Battlefield.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleControllerBase.h"
#include "game/player/PlayerBattle.h"
#include "support/Enemies.h"

namespace game {
namespace {

using Kinds = support::EnemyStage;

/// Harder enemies, and a weapon that always falls short.
class Skirmish : public BattleControllerBase {
public:
    BattleType GetBattleType() const override { return BattleType::GVE; }
    void Restart() override {}

    float RequiredDamage() const override { return 1e9f; }
    float EnemyBirthHp(float rowHp) const override { return rowHp * 3; }
};

TEST_F(Kinds, OutsideABattleTheRulesAreHarmless) {
    const Ref<AIBase> soldier = Spawn();
    EXPECT_EQ(soldier->hp, 1);
    EXPECT_EQ(soldier->GetPartDamage(HitMaterial::Body), 1);
    EXPECT_FALSE(Battlefield::CurrentMission());
    EXPECT_FALSE(Battlefield::IsLastArrow());
    EXPECT_FALSE(PlayerBattle::HasResult());
    EXPECT_FALSE(PlayerBattle::GetLastArrow());
}

TEST_F(Kinds, ANewKindOfBattleAnswersForTheActors) {
    const Ref<Skirmish> skirmish = New<Skirmish>();
    skirmish->EnterBattle();
    EXPECT_EQ(BattleController::Instance().CurrentBattleType, BattleType::GVE);
    EXPECT_EQ(&RunningBattle(), skirmish.Get());

    const Ref<AIBase> soldier = Spawn();
    EXPECT_EQ(soldier->hp, soldier->AiInfo->hp * 3);
    EXPECT_LT(soldier->GetPartDamage(HitMaterial::Body), 1);
    EXPECT_FALSE(Battlefield::CurrentMission());

    skirmish->IsResult = true;
    EXPECT_TRUE(PlayerBattle::HasResult());
}

}  // namespace
}  // namespace game
