// One table of blows dealt on every kind of combatant that takes the arena's and the defence's hits: what each
// blow leaves of the victim's hit points and shield. The blows are dealt as the game's code deals them, so a change
// of how a hit travels must leave every figure here as it stands. Beside it, where each kind prices a blow: in its
// `Defence` stage, which rolls nothing, and its `Health` stage deals that figure, rolling the critical hit as it lands.

#include "game/ai/actor/AIInfo.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPPlayerRoleFunc.h"
#include "game/data/enums/AIModelID.h"
#include "game/gve/DefenceField.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/pvp/PVPAIMatch.h"
#include "game/pvp/PVPMatchSystem.h"
#include "support/Archer.h"
#include "support/Fighters.h"

namespace game {
namespace {

/// How a blow is dealt: a record of fixed damage, or an arrow that the victim's side prices.
enum class Blow { Damage, Poison, Share, Arrow };

// Rows are dealt one after another on the same victim, so hp and shield are running totals: a loss
// of 31 followed by a record of 7 is written as full - 38.
struct Row {
    const char* what;
    Blow blow;
    float damage;
    HitMaterial material;
    /// What the victim has left after it: hit points, then shield.
    float hp;
    // The defence's table fills this with 0 and its loop compares hp alone; the arena loops check
    // both figures.
    float shield;
};

// The figure means something different for each blow: hit points for Damage and Poison, a fraction
// for Share (0.25 is a quarter), and nothing for Arrow. The attacker may be null for a record that
// nobody dealt.
Ref<IArrow> Make(Blow blow, const Ref<IRole>& attacker, float damage) {
    switch (blow) {
        case Blow::Damage: return New<DamageArrow>(attacker, damage);
        case Blow::Poison: return New<PoisonArrow>(attacker, damage);
        case Blow::Share: return New<PercentDamageArrow>(attacker, damage);
        case Blow::Arrow: {
            // The damage argument is dropped here. The arrow carries just its owner, so whatever
            // it costs has to come from the owner's values and the victim's side.
            const auto arrow = New<ArrowBase>();
            arrow->owner = attacker;
            return arrow;
        }
    }
    // Each enumerator returns inside the switch, so control gets here only with a value outside
    // the enum.
    return nullptr;
}

/// The blow as the game deals it.
void Deal(const Ref<IRole>& victim, const Ref<IRole>& attacker, Blow blow, float damage, HitMaterial material) {
    // Each call makes a fresh arrow, and the attacker goes in twice: as the hit's own attacker and
    // inside the arrow.
    HitPipeline::Resolve(Hit::Dealt(victim, attacker, material, Make(blow, attacker, damage)));
}

/// Every draw of `Random` gives `fraction`, and is counted.
struct CountedDraws {
    // Tests compare this before and after a step rather than with a fixed total, so the number of
    // draws a blow takes may change without breaking them.
    int count = 0;
    // Above the 0.4 and 0.5 critical chances that the arena tests put on their strikers, so a draw
    // left at this value brings no critical hit there.
    double fraction = 0.99;

    CountedDraws() {
        // The source captures this object's address, so the object must stay where it was built
        // for as long as the source is set. Changing fraction later takes effect on the next draw.
        Random::SetSource([this] {
            ++count;
            return fraction;
        });
    }
    // Takes the source away before the counter it points to is gone.
    ~CountedDraws() { Random::SetSource({}); }
};

/// An arrow priced, as the kill prediction prices it, and then dealt: pricing rolls nothing and changes nothing, and
/// the figure it gave is what lands unless the critical hit it left to chance comes. `critical` is that chance drawn.
void ExpectPricedAsItLands(const Ref<IRole>& victim, const Ref<IRole>& attacker, CountedDraws& draws, double critical) {
    // The same arrow is priced first and dealt afterwards, so both figures come from one blow. The
    // hit points are read at the start, which lets a test call this again on a victim already
    // hurt.
    const Ref<IArrow> arrow = Make(Blow::Arrow, attacker, 0);
    const float full = victim->hp;
    const int before = draws.count;
    const Hit priced = HitPipeline::Priced(Hit::Dealt(victim, attacker, HitMaterial::Body, arrow));
    EXPECT_EQ(draws.count, before) << "pricing rolls nothing";
    EXPECT_FLOAT_EQ(victim->hp, full);
    // Fatal because the optional is read below. It returns from this helper alone, and the calling
    // test carries on.
    ASSERT_TRUE(priced.critical) << "the defences leave the critical hit to chance";
    EXPECT_GT(priced.damage, 0);
    EXPECT_FALSE(priced.isCritical);

    // Set after the pricing has been checked. The value stays in draws when the helper returns.
    draws.fraction = critical;
    HitPipeline::Resolve(Hit::Dealt(victim, attacker, HitMaterial::Body, arrow));
    // The comparison is strict, and the critical figure replaces the plain one instead of adding
    // to it. With a chance of 0.4, a draw of 0.1 lands priced.critical->damage and a draw of 0.99
    // lands priced.damage.
    const bool comes = critical < priced.critical->chance;
    EXPECT_FLOAT_EQ(victim->hp, full - (comes ? priced.critical->damage : priced.damage)) << critical;
    EXPECT_GT(draws.count, before) << "the critical hit is rolled as the blow lands";
}

// The arena's bots

class ArenaBotHits : public support::FighterTest {
protected:
    // The bot is not made here: each test calls Bot() itself, once the AI and NPC infos are set
    // up.
    void SetUp() override {
        FighterTest::SetUp();
        Draws(0.5);
        PVPAIMatch::InitPVPAIInfos();
        PVPMatchSystem::Instance().InitNpcInfo();
        player = Enter();
    }
    void TearDown() override {
        // Null when a test ended before calling Bot(). The bot is let go while the base fixture is
        // still standing.
        if (bot) bot->Dispose();
        FighterTest::TearDown();
    }
    // Goes through AIInfo from a hand-filled item. The result is kept in the member so that
    // TearDown disposes of it; a second call in one test would replace the first bot, which would
    // then not be disposed of.
    Ref<PVPAttacker> Bot() {
        const auto item = New<AIItem>();
        item->ID = 5;
        item->type = AISubType::PVPAttacker;
        item->model = AIModelID::PVPAttacker;
        bot = New<AIInfo>()->ChangeData(item)->CreatAI(nullptr).As<PVPAttacker>();
        return bot;
    }

    Ref<support::Fighter> player;
    Ref<PVPAttacker> bot;
};

TEST_F(ArenaBotHits, EachBlowLeavesTheFiguresItLeft) {
    Bot();
    bot->pvpShiledElement->ChangeMaxValue(50, ShieldMaxType::Skill);
    const float full = bot->hp;
    // The 50 points of shield go first: 30 leaves 20, then 50.4 uses up those 20 and the rest
    // costs a whole 31 hit points. A record costs the same on the head as on the body (7 takes 38
    // - 31), while an arrow costs 43 on the body and 85 on the head.
    const Row rows[] = {
        {"a record on the shield", Blow::Damage, 30, HitMaterial::Body, full, 20},
        {"a record through the shield", Blow::Damage, 50.4f, HitMaterial::Body, full - 31, 0},
        {"a record on the head", Blow::Damage, 7, HitMaterial::Head, full - 38, 0},
        {"an arrow on the body", Blow::Arrow, 0, HitMaterial::Body, full - 81, 0},
        {"an arrow on the head", Blow::Arrow, 0, HitMaterial::Head, full - 166, 0},
        {"poison", Blow::Poison, 5, HitMaterial::Body, full - 171, 0},
    };
    // One wrong figure shifts the rows after it as well, so the first failure reported is the one
    // to look at.
    for (const Row& row : rows) {
        Deal(bot, player, row.blow, row.damage, row.material);
        EXPECT_FLOAT_EQ(bot->hp, row.hp) << row.what;
        EXPECT_FLOAT_EQ(bot->pvpShiledElement->ShieldValue(), row.shield) << row.what;
    }
    bot->GetElement<SpecialStateElement>()->AddState(SpecialStateID::FullBlock, 1);
    Deal(bot, player, Blow::Arrow, 0, HitMaterial::Body);
    EXPECT_FLOAT_EQ(bot->hp, full - 171) << "a full block turns an arrow away";
    Deal(bot, player, Blow::Damage, 4, HitMaterial::Body);
    EXPECT_FLOAT_EQ(bot->hp, full - 175) << "but not a record";
    // Far more than the bot has left, dealt with the full block added above: hit points end at
    // exactly 0 and not below.
    Deal(bot, player, Blow::Damage, 1e6f, HitMaterial::Head);
    EXPECT_TRUE(bot->isDead);
    EXPECT_FLOAT_EQ(bot->hp, 0);
}

TEST_F(ArenaBotHits, ItsStatsPriceABlowInItsDefenceAndItsHealthDealsThatFigure) {
    Bot();
    player->WearSeal("Seal_CriticalChance", "0.4_0");
    CountedDraws draws;
    // A stopped hit still carries its figures: damage and the critical chance are filled in
    // although the blow is marked as not to land. That is why the lines below can read them.
    const Hit priced = HitPipeline::Priced(Hit::Dealt(bot, player, HitMaterial::Body, Make(Blow::Arrow, player, 0)));
    EXPECT_TRUE(priced.stopped) << "no shot at a bot is foreseen";
    ASSERT_TRUE(priced.critical);
    EXPECT_FLOAT_EQ(priced.critical->chance, 0.4f);
    EXPECT_GT(priced.critical->damage, priced.damage);

    // A draw of 0.99 is not below the chance of 0.4, so the plain figure lands; the 0.1 of the
    // second call is below it, so the critical one does. The bot is not healed in between.
    ExpectPricedAsItLands(bot, player, draws, 0.99);
    EXPECT_FALSE(player->stats->isCritical);
    ExpectPricedAsItLands(bot, player, draws, 0.1);
    EXPECT_TRUE(player->stats->isCritical) << "the striker's record keeps the roll";
    EXPECT_FLOAT_EQ(player->stats->CriticalChance, 0.4f);
}

TEST_F(ArenaBotHits, ABlockThatLetsTheBlowThroughPricesItAsABlockedOne) {
    Bot();
    const auto bots = PVPBattleRoleInfo::Of(bot);
    // The lambda is called on the spot, just to fill in the seal's data before SealInfo is built
    // from it.
    bots->equipedSeal.Add(New<SealInfo>([] {
        const auto data = New<Seal>();
        data->battleSeal = "Seal_BlockCore";
        data->attributeValue = "1_0.5";
        return data;
    }()));
    // An element already on the bot was built before the seal joined the list, so it is swapped
    // for one built afterwards. The old one is disposed of before it leaves the list.
    if (const Ref<SealElement> worn = bot->GetElement<SealElement>()) {
        worn->Dispose();
        bot->elements.Remove(worn);
    }
    bot->elements.Add(New<SealElement>(bot));
    CountedDraws draws;
    const Ref<IArrow> arrow = Make(Blow::Arrow, player, 0);
    // Taken before the blow is dealt, while no block has happened yet, so it is the unblocked
    // price to compare with.
    const float plain = HitPipeline::Priced(Hit::Dealt(bot, player, HitMaterial::Body, arrow)).damage;
    const float full = bot->hp;
    HitPipeline::Resolve(Hit::Dealt(bot, player, HitMaterial::Body, arrow));
    ASSERT_TRUE(bots->isBlock);
    // isBlock is still set once the blow has landed, so asking the stats again now gives the
    // blocked price of the same arrow. Asked before the blow, it would not be the figure that
    // landed.
    const float blocked = bots->GetHurtDamage(player, arrow, HitMaterial::Body);
    EXPECT_GT(blocked, plain) << "the seal makes a blocked hit cost more";
    EXPECT_FLOAT_EQ(bot->hp, full - blocked) << "as the stats price a blocked hit";
}

// The player in the arena

struct Striker : Object, IRole {
    // Just enough of a role to be named as the attacker of records. It has no view and ignores
    // changes to its hit points; the test that prices an arrow uses a support::Fighter, which can
    // wear a seal.
    Striker() { battleRoleInfo = New<PVPBattleRoleInfo>(); }
    void ChangeHp(float) override {}
    Ref<Entity> view() const override { return nullptr; }
    void InitBirthProperty() override {}
    Ref<IRoleView> roleView() override { return nullptr; }
    void AddHp(int) override {}
    void Dispose() override {}
};

class ArenaPlayerHits : public support::ArcherTest {
protected:
    // The elements are put on by hand, and InitBirthProperty runs after all of them are in the
    // list. Tests read their full hit points after this.
    void SetUp() override {
        ArcherTest::SetUp();
        BattleController::Instance().SetCurrentController(game::Battle<BattlePVPController>());
        Arm(kBow);
        shield = New<PVPShieldElement>(role);
        states = New<SpecialStateElement>(role);
        role->elements.Add(shield);
        role->elements.Add(states);
        role->elements.Add(New<EquipmentElement>(role));
        role->InitBirthProperty();
    }
    Ref<PVPShieldElement> shield;
    Ref<SpecialStateElement> states;
    Ref<Striker> bot = New<Striker>();
};

TEST_F(ArenaPlayerHits, EachBlowLeavesTheFiguresItLeft) {
    shield->ChangeMaxValue(20, ShieldMaxType::Skill);
    const float full = role->hp;
    // Fractions are dropped here: 12.5 takes 12 of the 20 points of shield and leaves 8, then 30.2
    // uses those 8 and costs 22 hit points.
    const Row rows[] = {
        {"a record on the shield", Blow::Damage, 12.5f, HitMaterial::Body, full, 8},
        {"a record through the shield", Blow::Damage, 30.2f, HitMaterial::Body, full - 22, 0},
        {"a record on the head", Blow::Damage, 6, HitMaterial::Head, full - 28, 0},
        {"poison", Blow::Poison, 5, HitMaterial::Body, full - 33, 0},
    };
    for (const Row& row : rows) {
        // A blow leaves this flag set, and a record dealt while it is up costs nothing. Without
        // the reset, the rows after the first would not count.
        PVPBattleRoleInfo::Of(role)->IsInvincibleAfterHurt = false;
        Deal(role, bot, row.blow, row.damage, row.material);
        EXPECT_FLOAT_EQ(role->hp, row.hp) << row.what;
        EXPECT_FLOAT_EQ(shield->ShieldValue(), row.shield) << row.what;
    }
    // The last row was poison, dealt with the flag cleared, so poison too starts the time in which
    // a record does not count.
    Deal(role, bot, Blow::Damage, 9, HitMaterial::Body);
    EXPECT_FLOAT_EQ(role->hp, full - 33) << "a blow soon after another does not count";
    Deal(role, bot, Blow::Poison, 2, HitMaterial::Body);
    EXPECT_FLOAT_EQ(role->hp, full - 35) << "but poison does";
    // Cleared so that the full block alone can account for the share costing nothing.
    PVPBattleRoleInfo::Of(role)->IsInvincibleAfterHurt = false;
    states->AddState(SpecialStateID::FullBlock, 1);
    Deal(role, bot, Blow::Share, 0.5f, HitMaterial::Body);
    EXPECT_FLOAT_EQ(role->hp, full - 35) << "a full block turns a share away";
    Deal(role, bot, Blow::Damage, 1e6f, HitMaterial::Head);
    EXPECT_TRUE(role->isDead);
}

TEST_F(ArenaPlayerHits, TheMatchsFormulaPricesABlowInThePlayersDefenceAndItsHealthDealsThatFigure) {
    const Ref<support::Fighter> striker = New<support::Fighter>();
    striker->WearSeal("Seal_CriticalChance", "0.5_0");
    CountedDraws draws;
    ExpectPricedAsItLands(role, striker, draws, 0.99);
    // The first blow would otherwise shield the player from the second, and the critical figure
    // would not land.
    PVPBattleRoleInfo::Of(role)->IsInvincibleAfterHurt = false;
    ExpectPricedAsItLands(role, striker, draws, 0.2);
    EXPECT_TRUE(striker->stats->isCritical);
    // The striker is local to this test and unknown to the fixture, so it is disposed of here. A
    // fatal check inside the helper does not skip this line.
    striker->Dispose();
}

// The defence

class DefenceHits : public testing_defence::DefenceField {
protected:
    void TearDown() override {
        // The table test sets a source directly, without a CountedDraws to take it away again.
        Random::SetSource({});
        DefenceField::TearDown();
    }
};

TEST_F(DefenceHits, EachBlowLeavesTheFiguresItLeft) {
    Random::SetSource([] { return 0.99; });
    const Ref<GVEAIBase> monster = Monster({0, 0, 0});
    const float full = monster->hp;
    // A share is reckoned from the maximum, not from what is left, and the maximum is cut to a
    // whole number first: 1001.6 would give 1001 * 0.25 = 250.25.
    const float most = monster->battleRoleInfo->GetMaxHp();
    const Ref<Role> me = Me();
    // Both arrow prices are asked for before any blow and then used as expected figures, so the
    // table holds whatever the player's values are.
    const float arrow = monster->GetHurtDamage(HitMaterial::Body, Make(Blow::Arrow, me, 0));
    ASSERT_GT(arrow, 0) << "the player's values price an arrow";
    const float head = monster->GetHurtDamage(HitMaterial::Head, Make(Blow::Arrow, me, 0));
    // Fractions survive here, unlike in the arena: 40 and then 5.5 come to 45.5.
    const Row rows[] = {
        {"a record", Blow::Damage, 40, HitMaterial::Body, full - 40, 0},
        {"a record on the head", Blow::Damage, 5.5f, HitMaterial::Head, full - 45.5f, 0},
        {"a share of its health", Blow::Share, 0.25f, HitMaterial::Body, full - 45.5f - std::trunc(most) * 0.25f, 0},
        {"an arrow", Blow::Arrow, 0, HitMaterial::Body, full - 45.5f - std::trunc(most) * 0.25f - arrow, 0},
        {"an arrow on the head", Blow::Arrow, 0, HitMaterial::Head,
         full - 45.5f - std::trunc(most) * 0.25f - arrow - head, 0},
    };
    for (const Row& row : rows) {
        Deal(monster, me, row.blow, row.damage, row.material);
        EXPECT_FLOAT_EQ(monster->hp, row.hp) << row.what;
    }
    Deal(monster, nullptr, Blow::Damage, 3, HitMaterial::Body);
    // rows[4] is the last row, the arrow on the head, so this goes on from the final total of the
    // table.
    EXPECT_FLOAT_EQ(monster->hp, rows[4].hp - 3) << "a blow of nobody's";
    const float mine = me->hp;
    Deal(me, monster, Blow::Damage, 20, HitMaterial::Body);
    EXPECT_FLOAT_EQ(me->hp, mine) << "a monster's blow on the player";
    // Skipped when the field has no defender. The hit points are set to 50 so that a record of 10,
    // if it counted, would show as 40.
    if (const Ref<AIBase> defender = Units()->defenderList.IsEmpty() ? nullptr : Units()->defenderList.First()) {
        defender->hp = 50;
        Deal(defender, monster, Blow::Damage, 10, HitMaterial::Body);
        EXPECT_FLOAT_EQ(defender->hp, 50) << "a defender takes no record";
    }
    Deal(monster, me, Blow::Damage, 1e7f, HitMaterial::Body);
    EXPECT_TRUE(monster->isDead);

    const Ref<GVETarget> crystal = Units()->gveTarget;
    const float standing = crystal->hp;
    Deal(crystal, monster, Blow::Damage, 30, HitMaterial::Body);
    EXPECT_FLOAT_EQ(crystal->hp, standing - 30) << "the crystal takes a record";
    // Neither blow is checked alone; the line after both shows that the pair cost nothing.
    Deal(crystal, monster, Blow::Share, 0.5f, HitMaterial::Body);
    Deal(crystal, me, Blow::Arrow, 0, HitMaterial::Body);
    EXPECT_FLOAT_EQ(crystal->hp, standing - 30) << "and nothing else";
}

TEST_F(DefenceHits, TheShootersValuesPriceAnArrowInTheMonstersDefenceAndItsHealthDealsThatFigure) {
    CountedDraws draws;
    const Ref<GVEAIBase> monster = Monster({0, 0, 0});
    const Ref<Role> me = Me();
    ExpectPricedAsItLands(monster, me, draws, 0.99);
    EXPECT_FALSE(monster->critical);
    EXPECT_TRUE(HitPipeline::Priced(Hit::Dealt(monster, me, HitMaterial::Body, Make(Blow::Arrow, me, 0))).stopped)
        << "no shot at a monster is foreseen";
    // On the head as well, the pipeline's figure is the one the monster gives when asked directly.
    EXPECT_FLOAT_EQ(HitPipeline::Priced(Hit::Dealt(monster, me, HitMaterial::Head, Make(Blow::Arrow, me, 0))).damage,
                    monster->GetHurtDamage(HitMaterial::Head, Make(Blow::Arrow, me, 0)));

    Deal(monster, me, Blow::Damage, 1e7f, HitMaterial::Body);
    // Counted after the killing blow, so that any draws it made are left out.
    const int before = draws.count;
    Deal(monster, me, Blow::Arrow, 0, HitMaterial::Body);
    EXPECT_EQ(draws.count, before) << "an arrow on the dead rolls nothing";
}

}  // namespace
}  // namespace game
