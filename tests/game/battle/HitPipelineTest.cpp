/*
 * Checks how a hit travels through the stages of a pipeline, where handlers change its damage,
 * turn it away or deal it. Price and Priced run a hit only as far as Guard and leave the victim as
 * it was; Resolve runs every stage. The first tests join handlers to a bare combatant's own
 * pipeline or to the shared one, and the later ones strike real actors through Hurt, GetHurtDamage
 * and a rocket. The shared pipeline and the random source outlive a single hit, so what a test
 * puts there has to be taken away again.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/BattleStatic.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/fx/EnemyMissiles.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Enemies.h"
#include "support/Throws.h"

namespace game {
namespace {

/// A combatant that keeps its hit points and nothing else.
struct Dummy : Object, IRole {
    // A positive value is damage, taken off with no floor at zero, so the tests can read the exact
    // cost from hp.
    void ChangeHp(float value) override { hp -= value; }
    Ref<Entity> view() const override { return nullptr; }
    void InitBirthProperty() override {}
    Ref<IRoleView> roleView() override { return nullptr; }
    void AddHp(int) override {}
    void Dispose() override {}
};

/// Stands for whatever joins a combatant's hits: a buff, a seal, a talent.
struct Modifier : Object {
    float share = 0.5f;
    // Joined at Defence, it halves what the earlier stages have made of the damage: 7.5 becomes
    // 3.75.
    void Scale(Hit& hit) { hit.damage *= share; }
};

// Keeps the interface's defaults until a test sets isDouble and fac.
struct Shot : Object, IArrow {};

TEST(HitPipeline, ACriticalChanceThatPricingLeftIsRolledOnceAsTheHitLands) {
    int draws = 0;
    double fraction = 0.3;
    // The source counts its calls and returns whatever fraction holds at that moment, so the test
    // picks the outcome: 0.3 falls under the chance of 0.5 and is critical, 0.7 does not.
    Random::SetSource([&] {
        ++draws;
        return fraction;
    });
    const auto victim = New<Dummy>();
    victim->hp = 100;
    const auto owner = New<Object>();
    victim->hitPipeline.Join(HitStage::Defence, {owner, [](Hit& hit) {
                                                     hit.damage = 10;
                                                     hit.critical = Hit::CriticalChance{.chance = 0.5f, .damage = 25};
                                                 }});
    victim->hitPipeline.Join(HitStage::Health, {owner, [](Hit& hit) {
                                                    // The first call settles the chance and, when it
                                                    // succeeds, puts the critical damage of 25 in place
                                                    // of 10; the second must find it settled and draw
                                                    // nothing.
                                                    hit.Land();
                                                    hit.Land();
                                                    hit.victim->ChangeHp(hit.damage);
                                                }});

    // A price leaves the chance open, so it gives the ordinary 10 and uses up no random number.
    // The two hits dealt afterwards cost 25 and then 10: 100, 75, 65.
    EXPECT_FLOAT_EQ(HitPipeline::Price({.victim = victim}), 10);
    EXPECT_EQ(draws, 0);
    HitPipeline::Resolve({.victim = victim});
    EXPECT_EQ(draws, 1) << "once, however often it is asked";
    EXPECT_FLOAT_EQ(victim->hp, 75);
    fraction = 0.7;
    // The hit has a name here because Resolve writes into it, and isCritical is read from it
    // afterwards.
    Hit missed{.victim = victim};
    HitPipeline::Resolve(missed);
    EXPECT_FLOAT_EQ(victim->hp, 65);
    EXPECT_FALSE(missed.isCritical);
    Hit plain = Hit::Fixed(victim, 4);
    EXPECT_FALSE(plain.Land()) << "no chance, no draw";
    EXPECT_EQ(draws, 2);
    // The source refers to this test's local variables, so it must be removed before they go out
    // of scope.
    Random::SetSource({});
}

TEST(HitPipeline, StagesRunInTheirOrderWhateverTheOrderOfJoiningAndTheVictimsOwnComeFirst) {
    const auto victim = New<Dummy>();
    victim->hp = 1;
    std::vector<std::string> ran;
    const auto note = [&](std::string name) {
        return HitPipeline::Handler(victim, [&ran, name] { ran.push_back(name); });
    };
    List<HitStage> stages = EnumValues<HitStage>();
    // Joining in reverse means that the expected order can come only from the stages and not from
    // the order of joining.
    std::reverse(stages.begin(), stages.end());
    for (const HitStage stage : stages) victim->hitPipeline.Join(stage, note(ToString(stage)));
    // This owner lives to the end of the test, so the shared handler's disappearance at the end is
    // the work of EndBattle and not of an owner that has gone.
    const auto owner = New<Object>();
    HitPipeline::Shared().Join(HitStage::Part, {owner, [&ran] { ran.push_back("shared Part"); }});

    HitPipeline::Resolve(Hit::Fixed(victim, 1));
    EXPECT_EQ(ran, (std::vector<std::string>{"Part", "shared Part", "Attack", "Defence", "Guard", "Impact", "Battle",
                                             "Health", "Events", "Death"}));

    ran.clear();
    // A price ends after Guard: Impact, Battle, Health, Events and Death, where a hit takes
    // effect, are left out.
    HitPipeline::Price(Hit::Fixed(victim, 1));
    EXPECT_EQ(ran, (std::vector<std::string>{"Part", "shared Part", "Attack", "Defence", "Guard"}));

    // What joined every hit of one battle sees none of the next.
    BattleScope::EndBattle();
    EXPECT_TRUE(HitPipeline::Shared().IsEmpty(HitStage::Part));
}

TEST(HitPipeline, TheFactorMultipliesTheAttackersBonusesBeforeTheVictimsDefences) {
    const auto victim = New<Dummy>();
    victim->hp = 10;
    // The factor is only noted at Part and is applied between Attack and Defence: (1 + 0.5) * 3 =
    // 4.5, halved by the buff to 2.25. Applied at once, it would give (1 * 3 + 0.5) / 2 = 1.75.
    victim->hitPipeline.Join(HitStage::Part, {victim, [](Hit& hit) {
                                                  hit.damage = 1;
                                                  hit.factor = 3;
                                              }});
    victim->hitPipeline.Join(HitStage::Attack, {victim, [](Hit& hit) { hit.damage += 0.5f; }});
    victim->hitPipeline.Join(HitStage::Health, {victim, [](Hit& hit) { hit.victim->ChangeHp(hit.damage); }});
    auto buff = New<Modifier>();
    victim->hitPipeline.Join(HitStage::Defence, {buff, &Modifier::Scale});

    EXPECT_FLOAT_EQ(HitPipeline::Price({.victim = victim}), 2.25f);
    EXPECT_FLOAT_EQ(victim->hp, 10);
    HitPipeline::Resolve({.victim = victim});
    EXPECT_FLOAT_EQ(victim->hp, 7.75f);

    // A buff that has ended takes no further part.
    buff = nullptr;
    // Joining does not keep the owner alive. With the last reference to the buff gone its handler
    // is skipped, the damage stays at 4.5, and the stage counts as empty.
    EXPECT_FLOAT_EQ(HitPipeline::Price({.victim = victim}), 4.5f);
    EXPECT_TRUE(victim->hitPipeline.IsEmpty(HitStage::Defence));
}

TEST(HitPipeline, AHitTurnedAwayGoesNoFurtherNotEvenInItsOwnStage) {
    const auto victim = New<Dummy>();
    victim->hp = 1;
    int reached = 0;
    victim->hitPipeline.Join(HitStage::Guard, {victim, [](Hit& hit) {
                                                   hit.isBlocked = true;
                                                   hit.Stop();
                                               }});
    // Joined to the same stage after the handler that stops the hit, so it shows that Stop also
    // ends the stage in progress.
    victim->hitPipeline.Join(HitStage::Guard, {victim, [&reached] { ++reached; }});
    victim->hitPipeline.Join(HitStage::Health, {victim, [&reached] { ++reached; }});
    Hit hit = Hit::Fixed(victim, 5);
    HitPipeline::Resolve(hit);
    EXPECT_TRUE(hit.isBlocked && hit.stopped);
    EXPECT_EQ(reached, 0);
    EXPECT_THROWS(HitPipeline::Resolve(Hit{}), "victim");
}

TEST(HitPipeline, WhatAGuardDecidesToDoHappensOnlyWhenTheHitIsDealtAndBeforeItShows) {
    const auto victim = New<Dummy>();
    victim->hp = 10;
    std::vector<std::string> ran;
    // A block that counts, and turns away every other hit.
    int blocks = 0;
    victim->hitPipeline.Join(HitStage::Guard, {victim, [&](Hit& hit) {
                                                   ran.push_back(hit.priced ? "priced" : "guarded");
                                                   // An odd count lets the hit through. The count rises
                                                   // only in the effect given to Then, so pricing can
                                                   // ask the guard repeatedly without using up a block.
                                                   if (blocks % 2 == 1) return;
                                                   hit.Then({victim, [&] {
                                                                 ++blocks;
                                                                 ran.push_back("counted");
                                                             }});
                                                   hit.Stop();
                                               }});
    victim->hitPipeline.Join(HitStage::Impact, {victim, [&ran] { ran.push_back("shown"); }});
    victim->hitPipeline.Join(HitStage::Health, {victim, [](Hit& hit) { hit.victim->ChangeHp(hit.damage); }});

    // Traced: two prices see zero blocks and are turned away, the first blow is blocked and
    // counted, and then a price of 4 and a blow of 4 pass, taking hp from 10 to 6. Impact runs
    // only for that last blow.
    EXPECT_EQ(HitPipeline::Price(Hit::Fixed(victim, 4)), 0) << "a hit turned away costs nothing";
    EXPECT_EQ(HitPipeline::Priced(Hit::Fixed(victim, 4)).stopped, true);
    EXPECT_EQ(blocks, 0);
    Hit first = Hit::Fixed(victim, 4);
    HitPipeline::Resolve(first);
    // Effects run even though the hit was stopped, and are cleared from it once they have run.
    EXPECT_TRUE(first.effects.IsEmpty());
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(victim->hp, 10);
    EXPECT_EQ(HitPipeline::Price(Hit::Fixed(victim, 4)), 4);
    HitPipeline::Resolve(Hit::Fixed(victim, 4));
    EXPECT_EQ(victim->hp, 6);
    EXPECT_EQ(ran, (std::vector<std::string>{"priced", "priced", "guarded", "counted", "priced", "guarded", "shown"}));
}

TEST(HitPipeline, AHitMeetsTheHandlersThatWereThereWhenItsStageBeganWhoeverJoinsOrLeavesMeanwhile) {
    const auto victim = New<Dummy>();
    victim->hp = 10;
    std::vector<std::string> ran;
    // The handlers are named because Leave has to be given the same handler that Join was.
    const HitPipeline::Handler later(victim, [&ran] { ran.push_back("later"); });
    const HitPipeline::Handler leaver(victim, [&ran] { ran.push_back("leaver"); });
    const HitPipeline::Handler first(victim, [&](Hit& hit) {
        ran.push_back("first");
        // Ends the recursion: the blow of 2 deals one of 1 from inside, which returns here. Priced
        // hits return as well, so that a price alters no list.
        if (hit.priced || hit.damage < 2) return;
        victim->hitPipeline.Leave(HitStage::Defence, leaver);
        victim->hitPipeline.Join(HitStage::Defence, later);
        // A hit dealt from inside the stage meets the changed list.
        HitPipeline::Resolve(Hit::Fixed(victim, 1));
    });
    victim->hitPipeline.Join(HitStage::Defence, first);
    victim->hitPipeline.Join(HitStage::Defence, leaver);

    // A copy of the pipeline keeps its own handlers.
    const HitPipeline before = victim->hitPipeline;
    // The outer blow runs first, which swaps leaver for later and deals the inner blow; that one
    // meets first and later. The outer blow then goes on with the list it began with and still
    // reaches leaver.
    HitPipeline::Resolve(Hit::Fixed(victim, 2));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "first", "later", "leaver"}));
    ran.clear();
    HitPipeline::Price(Hit::Fixed(victim, 1));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "later"}));
    victim->hitPipeline = before;
    ran.clear();
    HitPipeline::Price(Hit::Fixed(victim, 1));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "leaver"}));
}

using Actor = support::EnemyStage;

TEST_F(Actor, ADefenceOnAnEnemyCountsAfterTheArrowsFactorAndLeavesWithItsOwner) {
    const Ref<AIBase> actor = Spawn();
    const Ref<Shot> shot = New<Shot>();
    shot->isDouble = true;
    shot->fac = 3;
    actor->ShowVulnerabilityMark(true, 0.5f);
    auto buff = New<Modifier>();
    actor->hitPipeline.Join(HitStage::Defence, {buff, &Modifier::Scale});
    // The mark's 0.5 is added before the factor and the buff's half comes after it: (2 + 0.5) * 3
    // = 7.5, then 3.75.
    EXPECT_FLOAT_EQ(actor->GetHurtDamage(HitMaterial::Body, shot), 3.75f);
    buff = nullptr;
    EXPECT_FLOAT_EQ(actor->GetHurtDamage(HitMaterial::Body, shot), 7.5f);
}

TEST_F(Actor, ArmourTurnsABodyHitAwayUnlessTheTalentPiercesItAndThenNoBonusCounts) {
    const auto immune = New<ImmuneBase>(Record(), nullptr);
    immune->hp = immune->preHP = 3;
    int blocked = 0;
    Events::Event_ArrowBeBlocked.Register({immune, [&] { ++blocked; }});
    // As the double-damage buff leaves the arrow it loads.
    const Ref<Shot> shot = New<Shot>();
    shot->isDouble = true;
    shot->fac = 2;

    immune->Hurt(Ref<IRole>(), nullptr, shot, {});
    EXPECT_EQ(immune->hp, 3);
    EXPECT_EQ(blocked, 1);
    ASSERT_TRUE(Player::player->talent->AddOwnSkill(TalentName::BrokenArrow));
    immune->Hurt(Ref<IRole>(), nullptr, shot, {});
    // The piercing hit costs a single point although the arrow is double with factor 2; the same
    // arrow costs an ordinary enemy 4.
    EXPECT_EQ(immune->hp, 2);
    EXPECT_EQ(Spawn()->GetHurtDamage(HitMaterial::Body, shot), 4);
}

TEST_F(Actor, ARocketThatReachesAnActorKillsItAsAHit) {
    const Ref<AIBase> shooter = Spawn();
    const Ref<AIBase> bystander = Spawn(R"("camp": "Neutral", "createPoint": "3_0_18")");
    shooter->AiCtrl->FightingCtrl->SetTarget(bystander);
    const Ref<Rocket> rocket = Entity::Create("Rocket")->AddComponent<Rocket>();
    // The rocket starts at the bystander's own place, 1.8 above its origin, so two frames are
    // enough for it to strike.
    rocket->entity->SetPosition(bystander->view()->Position() + kUp * 1.8f);
    int deaths = 0;
    Events::Event_AiDead.Register({bystander, [&] { ++deaths; }});
    rocket->Init(shooter);
    support::RunFrames(2);
    EXPECT_TRUE(bystander->isDead);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Actor, ALethalHitIsLethalOnceAndTheDeadTakeNoMore) {
    const Ref<AIBase> actor = Spawn();
    int deaths = 0, hurts = 0, lethal = 0;
    Events::Event_AiDead.Register({actor, [&] { ++deaths; }});
    Events::Event_AiHurt.Register({actor, [&] { ++hurts; }});
    HitPipeline::Shared().Join(HitStage::Death, {actor, [&](Hit& hit) { lethal += hit.isLethal; }});
    // The first blow kills. The other two must raise no event, reach Death with no lethal hit, and
    // leave hp at 0 and not below.
    for (int blow = 0; blow < 3; ++blow) actor->Hurt(1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hurts, 1);
    EXPECT_EQ(lethal, 1);
    EXPECT_EQ(actor->hp, 0);
}

}  // namespace
}  // namespace game
