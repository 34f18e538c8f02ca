// The worn magicka's effects in a defence battle: what each answers of a hit, and what each does on kills, hits,
// shots and the crystal's health.

#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/tables/Constant.h"
#include "game/data/tables/MagickaTables.h"
#include "game/gve/DefenceField.h"
#include "game/gve/magicka/PlayerMagicka.h"
#include "game/gve/magicka/effects/MagickaBase.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/stats/PropertyQueries.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {
namespace {

using support::RunSeconds;
using testing_defence::kTough;

// Wears effects on the player or a defender and asks for their answers in two ways: by summing one
// question over the worn effects, or by dispatching a battle event by hand and looking at what
// changed.
class MagickaEffects : public testing_defence::DefenceField {
protected:
    /// The wearer's element with one effect whose stats at level 1 are `stats`.
    static Ref<MagickaElement> Wear(const std::string& effect, std::initializer_list<float> stats,
                                    const Ref<IRole>& wearer = Me()) {
        const auto kind = New<MagickaData>();
        kind->battleSeal = effect;
        // The two arrays run in parallel, so one index sets a stat's power and its curve. There
        // are four places, so a call may give at most four stats.
        float* powers[] = {&kind->property1Power, &kind->property2Power, &kind->property3Power, &kind->property4Power};
        int* curves[] = {&kind->property1Type, &kind->property2Type, &kind->property3Type, &kind->property4Type};
        int index = 0;
        for (const float stat : stats) {
            *curves[index] = 1;  // the level itself: 1 at level 1
            *powers[index++] = stat;
        }
        kind->maxLevel = 10;
        // A wearer has one element, and a second Wear adds to it. Effects therefore pile up within
        // a test, and references returned earlier see the later ones too.
        Ref<MagickaElement> element = wearer->GetElement<MagickaElement>();
        if (!element) {
            element = New<MagickaElement>(wearer);
            wearer->elements.Add(element);
        }
        element->Add(MagickaBase::ClassOf(effect), New<PlayerMagicka>(kind, 1));
        return element;
    }
    // The hit comes from the player and has no arrow. The monster may be null where the effect
    // asked does not look at it.
    static RoleHit HitOn(const Ref<IRole>& monster, HitMaterial part = HitMaterial::Body) {
        return {.sufferer = monster, .attacker = Me(), .arrow = nullptr, .hitMaterial = part};
    }
};

TEST_F(MagickaEffects, TheAnsweringEffectsGiveTheirShareOnlyForTheHitsTheyName) {
    // One monster at full health and one a single point short, the smallest difference that tells
    // the two conditions apart.
    const Ref<GVEAIBase> whole = Monster({0, 0, 0}), hurt = Monster({3, 0, 0});
    whole->hp = whole->MaxHp;
    hurt->hp = hurt->MaxHp - 1;
    // Sums one question over all worn effects, so effects that answer the same question have to be
    // cleared between checks: with the first still worn, the second would read 0.07 instead of
    // 0.05.
    const auto attack = [](const Ref<MagickaElement>& e, const RoleHit& hit) {
        return e->Sum(&IChangedAttackDynamicDamagePercent::GetAttackDynamicDamagePercent, hit);
    };
    EXPECT_FLOAT_EQ(attack(Wear("Magicka_BaseDamage", {0.02f}), HitOn(hurt)), 0.02f);
    Me()->GetElement<MagickaElement>()->items.Clear();
    const auto cause = Wear("Magicka_Cause", {0.05f});
    EXPECT_FLOAT_EQ(attack(cause, HitOn(whole)), 0.05f);
    EXPECT_FLOAT_EQ(attack(cause, HitOn(hurt)), 0) << "only on an unhurt monster";
    cause->items.Clear();
    const auto serious = Wear("Magicka_Serious", {0.03f});
    EXPECT_FLOAT_EQ(attack(serious, HitOn(whole)), 0);
    EXPECT_FLOAT_EQ(attack(serious, HitOn(hurt)), 0.03f);
    serious->items.Clear();

    // From here on nothing is cleared, as each effect answers a different question and the sums do
    // not mix.
    const auto head = Wear("Magicka_HeadShot", {0.1f});
    EXPECT_FLOAT_EQ(head->Sum(&IChangedLimbPowerPercent::GetChangedLimbPowerPercent, HitOn(hurt, HitMaterial::Head)),
                    0.1f);
    EXPECT_FLOAT_EQ(head->Sum(&IChangedLimbPowerPercent::GetChangedLimbPowerPercent, HitOn(hurt)), 0);
    // One effect answers two questions, the critical chance from its first stat and the defence
    // from its second.
    const auto lucky = Wear("Magicka_Lucky", {0.02f, 0.05f});
    EXPECT_FLOAT_EQ(lucky->Sum(&IChangedCriticalChanceValue::GetChangedCriticalChanceValue, HitOn(hurt)), 0.02f);
    EXPECT_FLOAT_EQ(lucky->Sum(&IChangedDefenseValue::GetChangedDefenseValue, HitOn(hurt)), 0.05f);
    const auto weak = Wear("Magicka_Weakness", {0.04f});
    EXPECT_FLOAT_EQ(weak->Sum(&IChangedPowerValue::GetChangedPowerValue, HitOn(hurt)), 0);
    // The same hit is asked about before and after the stun, so the effect has to look at the
    // monster's state when asked and not when put on.
    hurt->GetElement<SpecialStateElement>()->AddTimerState(SpecialStateID::Shock, 5);
    EXPECT_FLOAT_EQ(weak->Sum(&IChangedPowerValue::GetChangedPowerValue, HitOn(hurt)), 0.04f) << "a stunned monster";
    // These questions do not depend on a hit, so the sum takes none.
    EXPECT_FLOAT_EQ(Wear("Magicka_FastFire", {0.02f})->Sum(&IChangedShotIntervalPercent::GetChangedShotIntervalPercent),
                    0.02f);
    EXPECT_FLOAT_EQ(Wear("Magicka_Charge", {0.03f})->Sum(&IChangedReduceSkillCDPercent::ChangedReduceSkillCDPercent),
                    0.03f);
}

TEST_F(MagickaEffects, AnEffectKeepsTheNumbersOfTheLevelItBeganTheBattleAt) {
    const auto element = Wear("Magicka_BaseDamage", {0.02f});
    // The effect just worn is the last of the element's items.
    const auto worn = element->items.Last().As<MagickaBase>();
    ASSERT_TRUE(worn);
    // The level is raised after the effect began. As the curve is the level itself, reading it
    // afresh would give 0.02 * 3 = 0.06; the expected 0.02 shows that the numbers were taken at
    // the start.
    worn->magickaInfo()->level = 3;
    EXPECT_FLOAT_EQ(
        element->Sum(&IChangedAttackDynamicDamagePercent::GetAttackDynamicDamagePercent, HitOn(Monster({0, 0, 0}))),
        0.02f);
}

TEST_F(MagickaEffects, TheWearersStatesLastAsLongAsTheEffect) {
    const auto element = Wear("Magicka_DeclarationOfDeath", {0.01f});
    // Goes onto the same element as the first effect, so the one Dispose below has to end both
    // states.
    Wear("Magicka_SoulHarvest", {0.05f});
    EXPECT_TRUE(SpecialStateElement::Holds(Me(), SpecialStateID::DeclarationOfDeath));
    EXPECT_TRUE(SpecialStateElement::Holds(Me(), SpecialStateID::SoulNum));
    element->Dispose();
    EXPECT_FALSE(SpecialStateElement::Holds(Me(), SpecialStateID::DeclarationOfDeath));
    EXPECT_FALSE(SpecialStateElement::Holds(Me(), SpecialStateID::SoulNum));

    ASSERT_FALSE(Units()->defenderList.IsEmpty());
    const Ref<IRole> defender = Units()->defenderList[0];
    // Worn by a defender, the effect writes its stat into that fighter's battle values, where it
    // is read below.
    Wear("Magicka_IgnoreReload", {0.3f}, defender);
    EXPECT_FLOAT_EQ(GVEDefenderBattleRoleInfo::Of(defender)->ignoreReload, 0.3f) << "a defender skips reloads";
}

TEST_F(MagickaEffects, AKillBombsItsNeighboursAndABombsOwnKillsSetOffNothing) {
    Wear("Magicka_Bomb", {1, 5, 40});
    // The three stand at 3 and 9 to one side and 3 to the other of the kill, so a radius of 5
    // takes in near and frail but not far.
    const Ref<GVEAIBase> dead = Monster({0, 0, 0}), near = Monster({3, 0, 0}), far = Monster({9, 0, 0});
    const Ref<GVEAIBase> frail = Monster({-3, 0, 0});
    // Ten points are less than the 40 of the bomb, so the blast itself kills this one.
    frail->hp = 10;
    // Health is noted before the event, and the damage is checked as a difference, whatever the
    // monsters start with.
    const float nearHp = near->hp, farHp = far->hp;
    // A composite bow's bombs hit harder.
    const bool composite = GVEDefenderBattleRoleInfo::Of(Me())->weaponInfo->type == WeaponType::CompositeArch;
    // The extra factor comes from the table and applies only to a composite bow, so the test holds
    // for whichever weapon the player carries.
    const float blast = 40 * (composite ? Util::ToFloat(Constant::Of(ConstantGroup::GVECombat)->value8) : 1);
    // The kill is only announced: dead gives the place of the blast, and the player is named as
    // the killer.
    Events::Event_GVE_OnAIDieNotChangeScore.Dispatch(Me(), dead, HitMaterial::Body, nullptr);
    EXPECT_FLOAT_EQ(nearHp - near->hp, blast);
    EXPECT_FLOAT_EQ(farHp - far->hp, 0) << "beyond the radius";
    EXPECT_TRUE(frail->isDead);
    EXPECT_FLOAT_EQ(nearHp - near->hp, blast) << "the bomb's own kill bombs nothing further";
    // The killer is now a defender, or nobody if the field has none. Either way it is not the
    // wearer, so near loses nothing more.
    Events::Event_GVE_OnAIDieNotChangeScore.Dispatch(
        Units()->defenderList.IsEmpty() ? Ref<IRole>() : Ref<IRole>(Units()->defenderList[0]), dead, HitMaterial::Body,
        nullptr);
    EXPECT_FLOAT_EQ(nearHp - near->hp, blast) << "another's kill is not the wearer's";
}

TEST_F(MagickaEffects, GroupsBurnOrStunAroundAKillAndTheirLooksGoNewestFirst) {
    // Both groups answer the same kill, so one event has to leave near burning and stunned.
    Wear("Magicka_LightGroup", {1, 5, 10, 3});
    Wear("Magicka_ShockGroup", {1, 5, 2});
    const Ref<GVEAIBase> dead = Monster({0, 0, 0}), near = Monster({3, 0, 0});
    // The bursts are children of the effect transform. Counting them just before the event leaves
    // out whatever the field already shows there.
    const auto shown = [] { return BattleController::Instance().effectTransform->Children().Count(); };
    const int before = shown();
    Events::Event_GVE_OnAIDieNotChangeScore.Dispatch(Me(), dead, HitMaterial::Body, nullptr);
    EXPECT_TRUE(SpecialStateElement::Holds(near, SpecialStateID::Burn));
    EXPECT_TRUE(SpecialStateElement::Holds(near, SpecialStateID::Shock));
    EXPECT_EQ(shown(), before + 2) << "each group shows its burst";
    // Long enough for both bursts to be removed, which brings the count back to where it was.
    RunSeconds(2.2f);
    EXPECT_EQ(shown(), before) << "and takes it away at its next tick";
}

TEST_F(MagickaEffects, AnOrdinaryHitMayBurnOrStunAndAKillMayChargeTheSkill) {
    // With these stats the outcome has to be certain, as a single hit is sent and both states are
    // expected from it.
    Wear("Magicka_Light", {1, 10, 3});
    Wear("Magicka_Shock", {1, 2});
    Wear("Magicka_SoulCharge", {1, 0.2f});
    const Ref<GVEAIBase> hurt = Monster({0, 0, 0});
    // The hurt event names the sufferer first and the attacker second, while the death events name
    // the killer first. Swapping the two would make the player the one who is hit.
    Events::Event_PVP_OnAfterRoleHurt.Dispatch(hurt, Me(), HitMaterial::Body, nullptr);
    EXPECT_TRUE(SpecialStateElement::Holds(hurt, SpecialStateID::Burn));
    EXPECT_TRUE(SpecialStateElement::Holds(hurt, SpecialStateID::Shock));
    float charged = 0;
    const auto listener = New<Object>();
    // The callback adds to a local, so it must not be called once this test has returned. It sums
    // the shares, so a second charge from one kill would show as 0.4.
    Events::Event_GVE_AddSkillPercent.Register({listener, [&charged](float share, Ref<IRole>) { charged += share; }});
    Events::Event_GVE_OnAIDieNew.Dispatch(Me(), hurt, HitMaterial::Body, nullptr);
    EXPECT_FLOAT_EQ(charged, 0.2f);
}

TEST_F(MagickaEffects, ProficientArmsEveryFifthArrowAndLastStandOnlyGrows) {
    // With a first stat of 3, three shots pass without effect. The fourth puts the state on the
    // wearer, the fifth arrow carries it, and firing that arrow takes it off again.
    Wear("Magicka_Proficient", {3, 0.5f});
    for (int arrow = 1; arrow <= 3; ++arrow) {
        Events::Event_GVE_AfterArrowFire.Dispatch(Me());
        EXPECT_FALSE(SpecialStateElement::Holds(Me(), SpecialStateID::NextArrowDamagePercent)) << arrow;
    }
    Events::Event_GVE_AfterArrowFire.Dispatch(Me());
    EXPECT_TRUE(SpecialStateElement::Holds(Me(), SpecialStateID::NextArrowDamagePercent)) << "the fifth is armed";
    Events::Event_GVE_AfterArrowFire.Dispatch(Me());
    EXPECT_FALSE(SpecialStateElement::Holds(Me(), SpecialStateID::NextArrowDamagePercent)) << "for one arrow only";

    // The first stat is the share of health lost for a layer, the second what a layer gives.
    const auto stand = Wear("Magicka_FightToWinOrDie", {0.1f, 0.05f});
    const float most = Units()->gveTarget->battleRoleInfo->GetMaxHp();
    const auto answer = [&] {
        return stand->Sum(&IChangedAttackDynamicDamagePercent::GetAttackDynamicDamagePercent, HitOn(nullptr));
    };
    // The event carries points, not a share, hence the product with the maximum. A quarter lost
    // holds two whole steps of a tenth, and 2 * 0.05 = 0.1.
    Events::Event_GVE_TargetHpChanged.Dispatch(most * 0.75f);
    EXPECT_FLOAT_EQ(answer(), 0.1f) << "two layers at three quarters";
    // At 95 percent the loss no longer fills one step, so counting afresh would give 0. The layers
    // are kept at the most reached.
    Events::Event_GVE_TargetHpChanged.Dispatch(most * 0.95f);
    EXPECT_FLOAT_EQ(answer(), 0.1f) << "healing keeps them";
}

TEST_F(MagickaEffects, FocusChargesAfterItsSecondsAndTheGuardsWatchTheCrystalOnceASecond) {
    Wear("Magicka_Focus", {5, 0.5f});
    // Stops half a second short of the five, then runs to six in all, which leaves room for the
    // effect to act on a later tick.
    RunSeconds(4.5f);
    EXPECT_FALSE(SpecialStateElement::Holds(Me(), SpecialStateID::NextArrowPower));
    RunSeconds(1.5f);
    EXPECT_TRUE(SpecialStateElement::Holds(Me(), SpecialStateID::NextArrowPower));

    const auto guard = Wear("Magicka_CrystalDef", {4, 0.2f});
    const auto answer = [&] {
        return guard->Sum(&IChangedAttackDynamicDamagePercent::GetAttackDynamicDamagePercent, HitOn(nullptr));
    };
    // Clears the field so that no monster can be near the crystal. The loop runs over a snapshot
    // because a death may change the list itself.
    for (const Ref<AIBase>& ai : Units()->curAIList.Snapshot())
        if (const auto monster = ai.As<GVEAIBase>()) monster->ForceDie();
    // The crystal is watched once a second, so 1.2 seconds covers at least one look after each
    // change.
    RunSeconds(1.2f);
    // Kept as the base for the later checks, which compare against it rather than against a bare
    // 0.2.
    const float quiet = answer();
    EXPECT_GE(quiet, 0.2f) << "nobody near the crystal";
    const Ref<GVEAIBase> close = Monster({0, 0, 0});
    // One unit from the crystal is well within the 4 given as the first stat.
    close->view()->SetPosition(Units()->gveTarget->view()->Position() + Vec3(1, 0, 0));
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(answer(), quiet - 0.2f) << "one monster at the crystal ends the guard";

    // Joins the same element, so answer now sums both effects: the guard still gives nothing, and
    // the new one gives 0.1 for each monster near the crystal.
    Wear("Magicka_CrystalRisk", {4, 0.1f});
    Monster({0, 0, 0})->view()->SetPosition(Units()->gveTarget->view()->Position() + Vec3(-1, 0, 0));
    RunSeconds(1.2f);
    // The guard's 0.2 is gone and two monsters bring 2 * 0.1, so the sum is back at the base. A
    // small tolerance takes up the rounding of the float steps.
    EXPECT_NEAR(answer(), quiet - 0.2f + 0.2f, 1e-5) << "two monsters at the crystal, a tenth each";
}

}  // namespace
}  // namespace game
