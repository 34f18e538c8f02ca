/*
 * Checks what the battle seals and passive skills do to a hit, by comparing the price the
 * sufferer's stats give with a sum worked out here independently. A table pairs effects and their
 * numbers with the modifiers they should add, and one test runs every row on a new pair of
 * fighters. The remaining tests send hits, deaths, events and played time through the game to
 * follow effects that keep state: stacks, countdowns, marks, poison and shields. Order matters
 * throughout, since a seal reacts to what happens after it is worn and most expectations depend on
 * what earlier steps left behind.
 */
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "support/Fighters.h"

namespace game {
namespace {

using support::Fighter;

/// What a hit's modifiers add up to, beside the plain hit's: each 0 for none.
struct Figures {
    // Added to the factor for the body part struck, so it can be negative: -0.1 leaves 0.9 of the
    // piercing damage.
    float limb = 0;
    // Multiplies the piercing damage after defence has been subtracted, in a factor of its own
    // beside `limb`.
    float power = 0;
    // A flat amount added after the critical, share, limb and power factors, so only `hurt` scales
    // it.
    float powerValue = 0;
    // Grows the attacker's damage before defence is subtracted, so 0.4 here is worth more than the
    // same 0.4 in `power` whenever some defence counts.
    float attack = 0;
    /// The share of the sufferer's defence that the hit ignores, and what its defence grows by.
    float ignored = 0;
    // Applied to the static defence before that is rounded up; 1 doubles it.
    float defence = 0;
    // Scales what is left of the attack after defence, inside the floor at zero.
    float nextHurt = 0;
    // The last factor, taken over the whole sum including `powerValue`; negative values soften the
    // hit.
    float hurt = 0;
    bool critical = false;
    // Added to the critical multiplier from the constants, and read only when `critical` is set.
    float criticalBonus = 0;
};

/// The price of a hit by those figures, summed as the stats sum them.
float Expected(const Fighter& attacker, const Fighter& sufferer, HitMaterial material, const Figures& figures) {
    // The stats are read at the time of the call, so a change that already shows in GetDamage must
    // not be repeated in the figures.
    const float attack = attacker.stats->GetDamage() * (1 + figures.attack);
    const float defence = std::ceil(sufferer.stats->GetStaticDefense() * (1 + figures.defence));
    // Defence above the attack gives zero, not a negative hit; `powerValue` is still dealt in that
    // case.
    const float piercing = Max(0.0f, (1 + figures.nextHurt) * (attack - defence * (1 - figures.ignored)));
    // Anything but the head counts half. With attack 100, defence 20 and a limb figure of 0.3, a
    // head hit comes to 1 * 1.3 * 80 = 104; a leg at -0.1 comes to 0.5 * 0.9 * 80 = 36.
    const float share = material == HitMaterial::Head ? 1 : 0.5f;
    const float critical =
        figures.critical ? Util::ToFloat(Constant::Of(ConstantGroup::PVPScoring)->value9) + figures.criticalBonus : 1;
    // Rounding up happens here and on the defence, nowhere else. The tests compare prices with
    // EXPECT_EQ, so moving a rounding or reordering the factors can break them by a single unit.
    return std::ceil((1 + figures.hurt) *
                     (figures.powerValue + critical * share * (1 + figures.limb) * (1 + figures.power) * piercing));
}

using Setup = std::function<void(Fighter& attacker, Fighter& sufferer)>;
using Figured = std::function<Figures(const Fighter& attacker, const Fighter& sufferer)>;

// One row of the table: what is worn, by whom, the state the fighters are put in, the part struck
// and the figures expected.
struct PricedHit {
    std::string name;
    /// A seal's effects, or a passive skill's class when `passive` is set.
    std::string effects;
    // The effect's parameters, joined by underscores. Effects joined by a bar in one row all read
    // this same string.
    std::string numbers;
    bool onSufferer = false;
    HitMaterial material = HitMaterial::Body;
    // Runs after the effect is put on and before the price is taken; left empty when the fighters
    // need no special state.
    Setup setup;
    // Called after `setup`, so it can work from the fighters' current stats.
    Figured figures;
    bool passive = false;
};

// Wraps fixed figures for rows that don't depend on the fighters. Rows whose flat power comes from
// a fighter's own stats supply a lambda instead.
Figured Plainly(Figures figures) {
    return [figures](const Fighter&, const Fighter&) { return figures; };
}

// Conditional effects mostly come in pairs, one row that meets the condition and one that misses
// it and expects the plain price. In "0.3_-0.1" the head takes the first number and a limb the
// second. Some figures are products: a shield of 10 at 2 gives 20 flat power, and three doses of
// poison at 0.1 give 0.3 power.
List<PricedHit> PricedHits() {
    using enum HitMaterial;
    using enum SpecialStateID;
    // The same state serves two effects from opposite sides: the blood shield looks for it on the
    // attacker, cruelty on the victim.
    const Setup attackerAngry = [](Fighter& attacker, Fighter&) { attacker.States().AddState(BloodAnger, 1); };
    const Setup victimAngry = [](Fighter&, Fighter& sufferer) { sufferer.States().AddState(BloodAnger, 1); };
    return {
        {"more power on every hit", "Seal_AddDamage", "0.1_0.3", false, Body, {}, Plainly({.power = 0.3f})},
        {"more on the head", "Seal_HeadShot", "0.3_-0.1", false, Head, {}, Plainly({.limb = 0.3f})},
        {"less off it", "Seal_HeadShot", "0.3_-0.1", false, LegL, {}, Plainly({.limb = -0.1f})},
        {"torment spares the head", "Seal_Torment", "0.2", false, Head, {}, Plainly({})},
        {"torment hurts the limbs", "Seal_Torment", "0.2", false, ArmR, {}, Plainly({.limb = 0.2f})},
        {"a steely head", "Seal_Steely", "-0.25", true, Head, {}, Plainly({.limb = -0.25f})},
        {"blood shield against the angry", "Seal_BloodShield", "-0.2", true, Body, attackerAngry,
         Plainly({.hurt = -0.2f})},
        {"blood shield against the calm", "Seal_BloodShield", "-0.2", true, Body, {}, Plainly({})},
        {"cruelty to the angry", "Seal_Cruel", "0.2_0.5", false, Body, victimAngry,
         Plainly({.power = 0.2f, .ignored = 0.5f})},
        {"a sure critical hit that pierces",
         "Seal_CriticalChance",
         "1_20",
         false,
         Body,
         {},
         Plainly({.ignored = 0.2f, .critical = true})},
        {"a critical hit that strikes harder",
         "Seal_CriticalChance|Seal_CriticalHit",
         "1_0",
         false,
         Body,
         {},
         // Both read the same numbers: a sure chance, and one more on the critical multiplier.
         Plainly({.critical = true, .criticalBonus = 1})},
        {"beat back by defence",
         "Seal_BeatBack",
         "0.5",
         false,
         Body,
         {},
         [](const Fighter& attacker, const Fighter&) {
             // The flat power comes from the striker's own defence, not the sufferer's.
             return Figures{.powerValue = attacker.stats->GetDefense() * 0.5f};
         }},
        {"a shield that strikes", "Seal_ShieldDamage", "2", false, Body,
         [](Fighter& attacker, Fighter&) { attacker.Shield().ChangeMaxValue(10, ShieldMaxType::Skill); },
         Plainly({.powerValue = 20})},
        {"tearing a marked victim", "Seal_Tear", "0.4", false, Body,
         [](Fighter& attacker, Fighter& sufferer) { attacker.Eagle().MarkRole(&sufferer); }, Plainly({.attack = 0.4f})},
        {"tearing an unmarked one", "Seal_Tear", "0.4", false, Body, {}, Plainly({})},
        {"disturbing a marked attacker", "Seal_Disturb", "-0.3", true, Body,
         [](Fighter& attacker, Fighter& sufferer) { sufferer.Eagle().MarkRole(&attacker); }, Plainly({.hurt = -0.3f})},
        {"a stamped attacker's blow", "Seal_BombDef", "-0.5", true, Body,
         [](Fighter& attacker, Fighter& sufferer) { attacker.States().AddBombState(&sufferer); },
         Plainly({.hurt = -0.5f})},
        {"a head shot on one's own stamp", "Seal_BombAttack", "1", false, Head,
         [](Fighter& attacker, Fighter& sufferer) { sufferer.States().AddBombState(&attacker); },
         [](const Fighter& attacker, const Fighter&) {
             // The seal's number is 1, and the stamp's constant is added to it before both
             // multiply the attacker's damage.
             const float stamp = Util::ToFloat(Constant::Of(ConstantGroup::PVPScoring)->value11);
             return Figures{.powerValue = (1 + stamp) * attacker.stats->GetDamage()};
         }},
        {"a body shot on one's own stamp", "Seal_BombAttack", "1", false, Body,
         [](Fighter& attacker, Fighter& sufferer) { sufferer.States().AddBombState(&attacker); }, Plainly({})},
        {"striking from hiding", "Seal_TeleportingAttack", "0.5", false, Body,
         [](Fighter& attacker, Fighter&) { attacker.States().AddTimerState(Invisible, 5); }, Plainly({.power = 0.5f})},
        {"by the poison's stack", "Seal_PoisonAttack", "0.1", false, Body,
         [](Fighter& attacker, Fighter& sufferer) {
             // All three doses name the attacker as their source, and the effect pays 0.1 for each
             // of them.
             for (int dose = 0; dose < 3; ++dose) sufferer.States().AddPoisonState(&attacker, 5, 1);
         },
         Plainly({.power = 0.3f})},
        {"a block that softens", "Seal_BlockCore", "0_-0.5", true, Body,
         [](Fighter&, Fighter& sufferer) { sufferer.stats->isBlock = true; }, Plainly({.hurt = -0.5f})},
        {"defence when low", "Seal_Front", "0.5_1", true, Body, [](Fighter&, Fighter& sufferer) { sufferer.hp = 1; },
         Plainly({.defence = 1})},
        {"the passive's head shot",
         "PassiveSkill_AddDamage",
         "0.15_0",
         false,
         Head,
         {},
         Plainly({.limb = 0.15f}),
         true},
        {"the passive from hiding", "PassiveSkill_Teleporting", "0.25", false, Body,
         [](Fighter& attacker, Fighter&) { attacker.States().AddTimerState(Invisible, 5); }, Plainly({.power = 0.25f}),
         true},
        {"a sure critical passive",
         "PassiveSkill_CriticalHit",
         "1",
         false,
         Head,
         {},
         Plainly({.critical = true}),
         true},
    };
}

// Gives every test an attacker and a sufferer, already entered, with the random draws fixed at
// 0.5.
class BattleSeals : public support::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        Draws(0.5);
        Fresh();
    }
    /// Two new fighters in place of every earlier one.
    void Fresh() {
        // Disposing comes before clearing so that earlier fighters stop hearing the shared events;
        // otherwise a previous row's seals could still react during the next.
        for (const auto& fighter : fighters) fighter->Dispose();
        fighters.Clear();
        attacker = Enter();
        sufferer = Enter();
    }
    // Asks for a price without resolving a hit. The arrow matters only to tests where the shot
    // itself carries a bonus; left out, an empty reference is passed.
    float Price(HitMaterial material, const Ref<IArrow>& arrow = {}) const {
        return sufferer->stats->GetHurtDamage(attacker, arrow, material);
    }

    Ref<Fighter> attacker, sufferer;
};

TEST_F(BattleSeals, EachChangesThePriceOfAHitByItsFigures) {
    for (const PricedHit& row : PricedHits()) {
        SCOPED_TRACE(row.name);
        Fresh();
        Fighter& wearer = row.onSufferer ? *sufferer : *attacker;
        // The effect goes on first, so it is already in place when `setup` adds states, shields or
        // marks.
        row.passive ? wearer.WearPassive(row.effects, row.numbers) : wearer.WearSeal(row.effects, row.numbers);
        if (row.setup) row.setup(*attacker, *sufferer);
        EXPECT_EQ(Price(row.material), Expected(*attacker, *sufferer, row.material, row.figures(*attacker, *sufferer)));
    }
}

TEST_F(BattleSeals, AShotCarriesWhatABlockOrAHeadKillPrimedAndTakesItAway) {
    attacker->WearSeal("Seal_BlockAttack", "0.5");
    // Two blocks before one shot leave a single primed state, so the price rises by 0.5 and not by
    // 1.
    Events::Event_PVP_BlockSuccess.Dispatch(attacker);
    Events::Event_PVP_BlockSuccess.Dispatch(attacker);
    EXPECT_EQ(attacker->States().GetStateList(SpecialStateID::NextArrowHurtPercent).Count(), 1);
    const auto primed = attacker->Shoot();
    EXPECT_EQ(Price(HitMaterial::Body, primed), Expected(*attacker, *sufferer, HitMaterial::Body, {.nextHurt = 0.5f}));
    EXPECT_FALSE(attacker->States().ContentState(SpecialStateID::NextArrowHurtPercent));
    // The second shot finds nothing primed and is priced as a plain one.
    EXPECT_EQ(Price(HitMaterial::Body, attacker->Shoot()), Expected(*attacker, *sufferer, HitMaterial::Body, {}));

    attacker->WearSeal("Seal_Grimness", "0.25");
    const Ref<Fighter> third = Enter();
    // Kill is called on the victim and given the killer. Unlike blocks, head kills add up: two at
    // 0.25 make the 0.5 expected on the next shot.
    third->Kill(attacker, HitMaterial::Head);
    sufferer->Kill(attacker, HitMaterial::Head);
    // The sufferer was one of the two kills and has to be alive again to be the target of the
    // priced shot.
    sufferer->Reborn();
    EXPECT_EQ(attacker->States().GetStateList(SpecialStateID::NextArrowDamagePercent).Count(), 2);
    EXPECT_EQ(Price(HitMaterial::Body, attacker->Shoot()),
              Expected(*attacker, *sufferer, HitMaterial::Body, {.attack = 0.5f}));
    EXPECT_FALSE(attacker->States().ContentState(SpecialStateID::NextArrowDamagePercent));
}

TEST_F(BattleSeals, LandedHitsStackDamageUntilDeathAndTwoSealsStackApart) {
    attacker->WearSeal("Seal_HitDamage", "0.02");
    attacker->WearSeal("Seal_HitDamage", "0.02");
    const float plain = attacker->stats->GetDamage();
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    // Two seals with two hits each add 4 * 0.02 = 0.08. Compounding the seals would give 1.04 *
    // 1.04 = 1.0816, which this comparison would reject.
    EXPECT_FLOAT_EQ(attacker->stats->GetDamage(), plain * 1.08f);
    const auto cells = attacker->GetElement<SealElement>()->items;
    EXPECT_EQ(cells[0].As<SealBase>()->TriggerCount(), 2);

    // A hit that the full block turns away counts for nothing.
    sufferer->States().AddTimerState(SpecialStateID::FullBlock, 5);
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<ArrowBase>()));
    EXPECT_EQ(cells[0].As<SealBase>()->TriggerCount(), 2);

    // The wearer's own death clears the stacks, bringing the damage back to where it stood before
    // the first hit.
    attacker->Kill(sufferer);
    EXPECT_FLOAT_EQ(attacker->stats->GetDamage(), plain);
    EXPECT_FALSE(cells[0].As<SealBase>()->TriggerEffect());
}

TEST_F(BattleSeals, TimedDefencesRunTheirCountdownAndEnduranceGrowsUntilRebirth) {
    sufferer->WearSeal("Seal_Sheter", "1_3");
    const float plain = sufferer->stats->GetDefense();
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    Play(1);
    // The second hit, one second in, restarts the three-second countdown. After 2.9 more seconds
    // 0.1 is left; without the restart the effect would have ended already, and with added time
    // about 2.1 would remain.
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    const auto shelter = sufferer->GetElement<SealElement>()->items[0].As<SealBase>();
    Play(2.9f);
    EXPECT_TRUE(shelter->TriggerEffect());
    EXPECT_GT(sufferer->stats->GetDefense(), plain);
    EXPECT_NEAR(shelter->TriggerRemianTimer(), 0.1f, 0.05f);
    Play(0.2f);
    EXPECT_FALSE(shelter->TriggerEffect());
    EXPECT_EQ(sufferer->stats->GetDefense(), plain);

    attacker->WearSeal("Seal_Endure", "10_0.05_0");
    const auto endure = attacker->GetElement<SealElement>()->items[0].As<SealBase>();
    const float fresh = attacker->stats->GetDamage();
    Events::StartTask.Dispatch();
    // One step of 0.05 comes every 10 seconds, so 25 seconds give two steps, 1.1 times the damage,
    // and 5 seconds towards the third.
    Play(25);
    EXPECT_EQ(endure->TriggerCount(), 2);
    EXPECT_FLOAT_EQ(attacker->stats->GetDamage(), fresh * 1.1f);
    attacker->Kill(sufferer);
    // Six more seconds complete the third step although the wearer is dead: death neither stops
    // the count nor drops the 5 seconds already gathered. Only the rebirth below resets it.
    Play(6);
    EXPECT_EQ(endure->TriggerCount(), 3);
    attacker->Reborn();
    EXPECT_EQ(endure->TriggerCount(), 0);
}

TEST_F(BattleSeals, HealsAreCappedAndBloodAngerRefusesThem) {
    attacker->WearSeal("Seal_AddHp", "0.1");
    const float full = attacker->MaxHp();
    // One point short of full, so the heal would overshoot if it were not capped.
    attacker->hp = full - 1;
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    EXPECT_EQ(attacker->hp, full);
    attacker->hp = full / 2;
    attacker->States().AddState(SpecialStateID::BloodAnger, 1);
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    EXPECT_EQ(attacker->hp, full / 2);
}

TEST_F(BattleSeals, PoisonSpreadsFromHitsButNeverFromItsOwnTicks) {
    attacker->WearSeal("Seal_PoisonCore", "1");
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    const auto poison = sufferer->States().GetState(attacker, SpecialStateID::Poison).As<PoisonSpeicalState>();
    ASSERT_TRUE(poison);
    EXPECT_EQ(poison->num, 1);
    // The same seal is worn and the same victim struck, but a poison arrow must not add a dose, or
    // each tick would feed the next.
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<PoisonArrow>(attacker, 1)));
    EXPECT_EQ(poison->num, 1);
    // The tick's damage is the source's damage and the victim's health by the poison's tuning.
    const List<float> tuning = Util::ToFloatArray(Constant::Of(ConstantGroup::Poison)->value1);
    EXPECT_FLOAT_EQ(poison->damage, attacker->stats->GetDamage() * tuning[1] + sufferer->MaxHp() * tuning[0]);
}

TEST_F(BattleSeals, ARegeneratingShieldWaitsWhileFullAndKeepsItsTime) {
    attacker->WearSeal("Seal_ShieldAdd", "0.1");
    attacker->Shield().ChangeMaxValue(100, ShieldMaxType::Skill);
    // Time spent at full strength must not be saved up. After the loss of 50, 1.5 seconds bring
    // back one tenth of the maximum, 50 + 10 = 60, and the last wait fills the shield no further
    // than 100.
    Play(3);
    EXPECT_EQ(attacker->Shield().ShieldValue(), 100);
    attacker->Shield().ChangeValue(-50);
    Play(1.5f);
    EXPECT_EQ(attacker->Shield().ShieldValue(), 60);
    Play(5);
    EXPECT_EQ(attacker->Shield().ShieldValue(), 100);
}

TEST_F(BattleSeals, AHitMayHideTheArcherAndEveryHitShowsHimAgain) {
    attacker->WearSeal("Seal_TeleportingCore|Seal_TeleportingDefence", "1_4");
    const auto core = attacker->GetElement<SealElement>()->items[0].As<SealBase>();
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    EXPECT_TRUE(attacker->States().ContentState(SpecialStateID::Invisible));
    EXPECT_EQ(core->TriggerCount(), -1);
    // With the draw raised to 1 the second hit does not hide the archer again, so the loss of
    // invisibility can be seen by itself.
    Draws(1);
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    EXPECT_FALSE(attacker->States().ContentState(SpecialStateID::Invisible));
    EXPECT_FALSE(core->TriggerEffect());
    const auto defence = attacker->States().GetState(SpecialStateID::TeleportDefence).As<TimerSpeicalState>();
    ASSERT_TRUE(defence);
    // Coming out of hiding starts the defence with the second number of "1_4"; no time is played
    // in between, so the timer is still whole.
    EXPECT_EQ(defence->timer, 4);
}

TEST_F(BattleSeals, ASealOfNoEffectEndsTheSetAndEffectsHearOnlyTheirOwner) {
    const auto data = New<Seal>();
    // This seal stands first, so the valid one worn after it is not built either and the element
    // stays empty.
    data->battleSeal = "0";
    attacker->stats->equipedSeal.Add(New<SealInfo>(data));
    attacker->WearSeal("Seal_AddDamage", "0.5");
    EXPECT_TRUE(attacker->GetElement<SealElement>()->items.IsEmpty());

    sufferer->WearSeal("Seal_DieIgnoreRemoveEagle|Seal_HitDamage", "1");
    HitPipeline::Resolve(Hit::Dealt(sufferer, attacker, HitMaterial::Body, New<DamageArrow>(attacker, 1)));
    const auto seals = sufferer->GetElement<SealElement>();
    // The wearer was struck here, not striking, so his hit counter must stay at zero.
    EXPECT_EQ(seals->items[1].As<SealBase>()->TriggerCount(), 0);
    // Only the stalker keeps his eagle's marks through a death.
    const RoleHit self{.attacker = sufferer};
    EXPECT_EQ(seals->Sum(&IChangeDieIgnoreRemoveEagle::GetChangedValue, self), 0);
    // The sum turns from 0 to 1 on this value alone, with the same seal and the same hit.
    sufferer->stats->rote = 3;
    EXPECT_EQ(seals->Sum(&IChangeDieIgnoreRemoveEagle::GetChangedValue, self), 1);
    sufferer->Eagle().MarkRole(attacker);
    sufferer->Kill(attacker);
    EXPECT_TRUE(sufferer->Eagle().IsMarked(attacker));

    // Disposed with their combatant, they hear nothing more.
    sufferer->Dispose();
    sufferer->Reborn();
    HitPipeline::Resolve(Hit::Dealt(attacker, sufferer, HitMaterial::Body, New<DamageArrow>(sufferer, 1)));
    EXPECT_EQ(seals->items[1].As<SealBase>()->TriggerCount(), 0);
}

}  // namespace
}  // namespace game
