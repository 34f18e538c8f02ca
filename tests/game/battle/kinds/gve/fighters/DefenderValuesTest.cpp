// A fighter's defence values: the price of its hits on a monster, by the part struck, its weapon's kind and the
// monster's paralysis, read from the defence's combat figures.

#include "game/ai/actor/AIInfo.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/GVETables.h"
#include "game/gve/GVETarget.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

class DefenderValues : public support::GameTest {
protected:
    // Takes a pointer to a text column and parses that column of the combat row. Expected values
    // are therefore worked out from the table and follow it when its numbers change.
    static float Figure(std::string Constant::* column) {
        return Util::ToFloat((*Constant::Of(ConstantGroup::GVECombat)).*column);
    }
};

TEST_F(DefenderValues, AHitCostsTheWeaponsDamageByItsKindThePartStruckAndTheMonstersParalysis) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currentWeapon;
    ASSERT_TRUE(weapon);
    // With a damage of zero every product below would be zero, and the comparisons would prove
    // nothing.
    ASSERT_GT(weapon->GetDamage(), 0);
    // Built without equipment or magicka, so the results depend on the weapon and the table's
    // figures alone.
    const auto values = New<GVEDefenderBattleRoleInfo>(nullptr, weapon, OrderedMap<EquipmentType, Ref<EquipmentInfo>>{},
                                                       List<Ref<PlayerMagicka>>{}, "", nullptr);
    const auto monster = New<GVEAIBase>(New<AIInfo>(), nullptr);
    const auto states = New<SpecialStateElement>(monster);
    // The states must be among the monster's elements, since `DamageTo` is handed the monster and
    // not this object.
    monster->elements.Add(states);
    // `every` multiplies each hit, while `head` comes on top for the head. With a damage of 100, a
    // kind factor of 1.2, `every` 0.5 and `head` 2, the body costs 60 and the head 120.
    const float every = Figure(&Constant::value2), head = Figure(&Constant::value1);

    struct Case {
        WeaponType type;
        float factor;
    };
    // Three kinds have a column of their own; Special and knife use 1, which leaves the damage as
    // it is.
    for (const Case& kind :
         {Case{WeaponType::CompositeArch, Figure(&Constant::value3)},
          Case{WeaponType::HandArch, Figure(&Constant::value4)}, Case{WeaponType::Hidden, Figure(&Constant::value5)},
          Case{WeaponType::Special, 1}, Case{WeaponType::knife, 1}}) {
        SCOPED_TRACE(ToString(kind.type));
        // `values` was made before this change, so `DamageTo` has to read the weapon's kind at
        // each call.
        weapon->type = kind.type;
        const float body = weapon->GetDamage() * kind.factor * every;
        EXPECT_FLOAT_EQ(values->DamageTo(monster, nullptr, HitMaterial::Body), body);
        EXPECT_FALSE(values->isCritical) << "no critical chance without magicka";
        EXPECT_FLOAT_EQ(values->DamageTo(monster, nullptr, HitMaterial::Head), body * head);
        EXPECT_FLOAT_EQ(values->DamageTo(monster, New<DamageArrow>(nullptr, 1), HitMaterial::Leg), body)
            << "a hit record carries no shot bonuses, and limbs count as the body";
    }
    // The loop leaves the weapon as a knife, so the kind is set back to one with a table factor.
    weapon->type = WeaponType::CompositeArch;
    const float body = weapon->GetDamage() * Figure(&Constant::value3) * every;
    states->AddTimerState(SpecialStateID::Shock, 10);
    // Shock adds its share on top of the full price: with `value7` at 0.2, a body hit of 60
    // becomes 72.
    EXPECT_FLOAT_EQ(values->DamageTo(monster, nullptr, HitMaterial::Body), body * (1 + Figure(&Constant::value7)));
    EXPECT_EQ(values->GetMaxHp(), 1);
    EXPECT_FLOAT_EQ(values->GetShotInterval(), weapon->GetShotInterval()) << "no magicka shortens it";
}

TEST_F(DefenderValues, AMonsterSlowedByHalfWalksAtHalfSpeedWithAQuarterStrideAndTargetsAndMonstersCarryNoWeapon) {
    const auto row = New<MagickaMonsterData>();
    row->speed = 3;
    row->animationSpeed = 1.5f;
    row->damage = 10;
    const auto monster = New<GVEAIBase>(New<AIInfo>(), nullptr);
    const auto states = New<SpecialStateElement>(monster);
    monster->elements.Add(states);
    const auto values = New<GVEAIBattleRoleInfo>(monster, row);
    EXPECT_FLOAT_EQ(values->GetMoveSpeed(), 3);
    // The stride scale is speed over animation speed: 3 / 1.5 = 2.
    EXPECT_FLOAT_EQ(values->GetMoveScale(), 2);
    states->AddTimerState(SpecialStateID::SlowSpeed, 10, {Value(0.5f)});
    EXPECT_FLOAT_EQ(values->GetMoveSpeed(), 1.5f);
    // The slow counts twice here. The halved speed gives 1.5 / 1.5 = 1, and the slow's 0.5
    // multiplies that again, so 2 falls to a quarter.
    EXPECT_FLOAT_EQ(values->GetMoveScale(), 0.5f);
    states->AddTimerState(SpecialStateID::AddAttackPercent, 10, {Value(0.2f)});
    // 10 raised by a share of 0.2 is 12.
    EXPECT_FLOAT_EQ(values->GetDamage(), 12);

    const Ref<IBattlePropertyGeter> monsterFigures = values, crystalFigures = New<GVETargetBattleRoleInfo>(500);
    for (const Ref<IBattlePropertyGeter>& figures : {monsterFigures, crystalFigures}) {
        // One comparison covers seven figures: the sum is zero when each of them is zero.
        EXPECT_EQ(figures->GetReloadTime() + figures->GetShotInterval() + figures->GetRange() +
                      figures->GetStability() + figures->GetFullBowTime() + figures->GetArrowSpeed() +
                      figures->GetMaxArrow(),
                  0);
        EXPECT_EQ(figures->GetHurtDamage(monster, nullptr, HitMaterial::Head), 0);
    }
}

}  // namespace
}  // namespace game
