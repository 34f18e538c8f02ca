// A fighter's defence values: the price of its hits on a monster, by the part struck, its weapon's kind and the
// monster's paralysis, read from the defence's combat figures.

#include "game/ai/actor/AIInfo.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/gve/GVEAIBase.h"
#include "game/player/arrows/HitRecords.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/stats/GVEDefenderBattleRoleInfo.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

// Expected prices are built from the same table the fighter's values are read from, so new balance
// figures leave the test valid.
class DefenderValues : public support::GameTest {
protected:
    // Takes a pointer to a text column, so a call names the column and gets its number. The
    // GVECombat row has to exist, as it is dereferenced at once.
    static float Figure(std::string Constant::* column) {
        return Util::ToFloat((*Constant::Of(ConstantGroup::GVECombat)).*column);
    }
};

TEST_F(DefenderValues, AHitCostsTheWeaponsDamageByItsKindThePartStruckAndTheMonstersParalysis) {
    // This same object goes into the values, so writing its type below changes the next price
    // without building new values.
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().currentWeapon;
    ASSERT_TRUE(weapon);
    // With zero damage each product would be 0 and the comparisons would hold whatever the
    // factors.
    ASSERT_GT(weapon->GetDamage(), 0);
    const auto values = New<GVEDefenderBattleRoleInfo>(nullptr, weapon, OrderedMap<EquipmentType, Ref<EquipmentInfo>>{},
                                                       List<Ref<PlayerMagicka>>{}, "", nullptr);
    const auto monster = New<GVEAIBase>(New<AIInfo>(), nullptr);
    // The element joins the monster empty, so the hits in the loop are priced without paralysis.
    const auto states = New<SpecialStateElement>(monster);
    monster->elements.Add(states);
    // value2 scales each hit, and value1 comes on top of it for the head alone.
    const float every = Figure(&Constant::value2), head = Figure(&Constant::value1);

    struct Case {
        WeaponType type;
        float factor;
    };
    // Special and knife have no column of their own, hence the factor 1.
    for (const Case& kind :
         {Case{WeaponType::CompositeArch, Figure(&Constant::value3)},
          Case{WeaponType::HandArch, Figure(&Constant::value4)}, Case{WeaponType::Hidden, Figure(&Constant::value5)},
          Case{WeaponType::Special, 1}, Case{WeaponType::knife, 1}}) {
        SCOPED_TRACE(ToString(kind.type));
        weapon->type = kind.type;
        const float body = weapon->GetDamage() * kind.factor * every;
        EXPECT_FLOAT_EQ(values->GetHurtDamage(monster, nullptr, HitMaterial::Body), body);
        EXPECT_FALSE(values->isCritical) << "no critical chance without magicka";
        EXPECT_FLOAT_EQ(values->GetHurtDamage(monster, nullptr, HitMaterial::Head), body * head);
        EXPECT_FLOAT_EQ(values->GetHurtDamage(monster, New<DamageArrow>(nullptr, 1), HitMaterial::Leg), body)
            << "a hit record carries no shot bonuses, and limbs count as the body";
    }
    // The loop left the type at knife, so it is set again. Paralysis adds a share to the whole
    // price: a value7 of 0.5 would make it 1.5 times the body's.
    weapon->type = WeaponType::CompositeArch;
    const float body = weapon->GetDamage() * Figure(&Constant::value3) * every;
    states->AddTimerState(SpecialStateID::Shock, 10);
    EXPECT_FLOAT_EQ(values->GetHurtDamage(monster, nullptr, HitMaterial::Body), body * (1 + Figure(&Constant::value7)));
    EXPECT_EQ(values->GetMaxHp(), 1);
    EXPECT_FLOAT_EQ(values->GetShotInterval(), weapon->GetShotInterval()) << "no magicka shortens it";
}

}  // namespace
}  // namespace game
