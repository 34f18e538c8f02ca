/*
 * Checks that the price of a hit is exactly what the hit then costs, and that asking for it
 * changes nothing else. HitPrices builds actors of many kinds, and Agree strikes each with the
 * blows from Blows: it takes a snapshot of events and looks, prices the blow, compares, and only
 * then deals a fresh copy. Witness counts the events and Looks records the visible state. The last
 * two tests do the same for the player's role, which pays in whole points, and for the critical
 * strike, whose armed state is shared and must be switched off again.
 */
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/ai/actor/kinds/Animals.h"
#include "game/ai/actor/kinds/Bosses.h"
#include "game/ai/actor/kinds/Cars.h"
#include "game/ai/actor/kinds/HumanMonsters.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/hit/HitPipeline.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/level/props/Explosives.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/skills/rogue/CriticalStrikeSkill.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunUntil;

struct Plain : Object, IArrow {};

struct HundredPoints : Object, IBattleRoleInfo {
    float GetMaxHp() const override { return 100; }
};

/// Whatever a hit does to the world, counted: what a price must never change.
struct Witness : Object {
    // These counts are never set back, so a test compares them with an earlier snapshot or counts
    // from the fixture's start.
    int blocked = 0, beHurt = 0, hurt = 0, critical = 0, bossHurt = 0;

    void Listen() {
        Events::Event_ArrowBeBlocked.Register({this, [this] { ++blocked; }});
        Events::Event_AiBeHurt.Register({this, [this] { ++beHurt; }});
        Events::Event_AiHurt.Register({this, [this] { ++hurt; }});
        Events::Event_CriticalStrike.Register({this, [this] { ++critical; }});
        Events::Event_BossHurt.Register({this, [this] { ++bossHurt; }});
    }
    // Returned by value, so a snapshot taken before a price stays as it was while the counts go
    // on.
    std::array<int, 5> Seen() const { return {blocked, beHurt, hurt, critical, bossHurt}; }
};

/// What a combatant looks like from outside, besides its hit points.
struct Looks {
    AIState state = AIState::Idle;
    BehaviorName tree = BehaviorName::None;
    std::string clip;
    bool beHeadShot = false;

    static Looks Of(const AIBase& actor) {
        Looks looks{.state = actor.state};
        // An actor made by Bare has no controllers; its tree and clip keep their defaults, and
        // only the remaining fields can show a change.
        if (actor.HasCtrls()) {
            looks.tree = actor.AiCtrl->BehavCtrl->BtName();
            looks.clip = actor.AiCtrl->AnimCtrl->IsPlayingAnimFullName;
        }
        if (const auto* cultist = dynamic_cast<const Cultists*>(&actor)) looks.beHeadShot = cultist->beHeadShot;
        return looks;
    }
    // A field added to Looks is compared without further work, but it must also be filled in Of,
    // or it will be equal every time.
    bool operator==(const Looks&) const = default;
};

/// Every kind whose hits differ, struck with the same blows, priced first and then dealt.
class HitPrices : public support::ArcherTest {
protected:
    void SetUp() override {
        ArcherTest::SetUp();
        Arm(kBow);
        witness = New<Witness>();
        witness->Listen();
    }

    Ref<AIInfo> Row(const std::string& fields) {
        const std::string usual = R"("ID": 1, "type": "NormalAttacker", "model": "Soldier", "createPoint": "-3_0_18")";
        // The caller's fields follow the usual ones and may repeat a key, as Spawn does with type
        // and model; this relies on the later value winning. The comma is written regardless, so
        // fields must not be empty.
        const auto row = FromJson<Ref<AIItem>>(Json::Parse("{" + usual + ", " + fields + "}"));
        // Each row gets a number of its own, since many actors of the same kind stand in the scene
        // together.
        row->UID = ++uids;
        return New<AIInfo>()->ChangeData(row);
    }

    /// With its view and controllers, as a layout places it.
    Ref<AIBase> Spawn(const std::string& type, const std::string& model, const std::string& more = "") {
        const Ref<AIBase> actor =
            Row(R"("type": ")" + type + R"(", "model": ")" + model + R"(")" + (more.empty() ? "" : ", " + more))
                ->CreatAI(nullptr);
        actor->LoadView();
        // Controllers may come some time after the view, so up to a second is allowed for them.
        // The outcome is not asserted here.
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        RunFrames(5);
        kept.Add(actor);
        return actor;
    }

    // Makes the actor without LoadView, for kinds that are priced with no view or controllers. The
    // default ID is there because Row needs at least one field.
    template <class Kind>
    Ref<Kind> Bare(const std::string& fields = R"("ID": 5)") {
        const auto actor = New<Kind>(Row(fields), nullptr);
        kept.Add(actor);
        return actor;
    }

    struct Blow {
        std::string name;
        HitMaterial material = HitMaterial::Body;
        Ref<IAttackObject> by;
        /// Settled at this damage, when set.
        std::optional<float> fixed;
    };

    List<Blow> Blows() const {
        const auto strong = New<Plain>();
        strong->isDouble = true;
        strong->fac = 3;
        // One piercing arrow serves both the body and the head blow. It is the only ArrowBase
        // among the blows, and so the only one whose kill prediction Agree can check.
        const auto piercing = New<ArrowBase>();
        piercing->PierceDamage = 0.25f;
        return {{"a plain arrow in the head", HitMaterial::Head, New<Plain>()},
                {"a plain arrow in the body", HitMaterial::Body, New<Plain>()},
                {"a double arrow of factor 3 in the leg", HitMaterial::LegL, strong},
                {"an arrow on armour", HitMaterial::Armor, New<Plain>()},
                {"a piercing arrow in the body", HitMaterial::Body, piercing},
                {"a piercing arrow in the head", HitMaterial::Head, piercing},
                {"a head hit by nothing", HitMaterial::Head, nullptr},
                {"a blow of 2.5 on the body", HitMaterial::Body, nullptr, 2.5f},
                {"a blow of 2.5 on the head", HitMaterial::Head, nullptr, 2.5f}};
    }

    // Builds a new hit on each call, so nothing that pricing wrote into one hit can reach the one
    // that is dealt.
    static Hit Make(const Ref<IRole>& victim, const Blow& blow) {
        Hit hit = blow.fixed ? Hit::Fixed(victim, *blow.fixed, {}, blow.by) : Hit{.victim = victim};
        // Hit::Fixed was already given the object, but the other branch was not, so it is set here
        // for both.
        hit.attackObject = blow.by;
        hit.material = blow.material;
        hit.attacker = Role::Current();
        // Somewhere off to one side of the victim, as a ray's hit is.
        const Ref<Entity> view = victim->view();
        // An actor without a view is struck near the world's origin, as there is no position to
        // ask for.
        hit.hitInfo.point = (view ? view->Position() : Vec3(0)) + Vec3(0.1f, 1.2f, 0);
        return hit;
    }

    /// Prices and deals each blow on the actor, and finds the price is what the blow cost and that pricing, and the
    /// kill prediction, did nothing else.
    void Agree(const std::string& kind, const Ref<AIBase>& actor) {
        // Float sums near this many points are good to a thousandth.
        constexpr float kFull = 5000, kClose = 0.001f;
        for (const Blow& blow : Blows()) {
            const std::string what = kind + ", " + blow.name;
            // Both counts start full for every blow, so the cost can be read from hp and the
            // prediction from preHP, whatever the blow before took.
            actor->hp = actor->preHP = kFull;
            // A boss also keeps currentHp, which has to be filled along with hp or it would carry
            // over from earlier blows.
            if (const auto boss = actor.As<AIBoss>()) boss->currentHp = kFull;

            // Taken anew for each blow, because the blow dealt before it may rightly have changed
            // the actor's state and raised events.
            const auto seen = witness->Seen();
            const Looks looks = Looks::Of(*actor);
            const float price = HitPipeline::Price(Make(actor, blow));
            if (const auto arrow = blow.by.As<ArrowBase>(); arrow && !blow.fixed) {
                // The prediction counts the price, or nothing where the kind foresees nothing.
                actor->PreChangeHp(blow.material, arrow);
                const float foreseen = kFull - actor->preHP;
                EXPECT_TRUE(foreseen == 0 || Abs(foreseen - price) < kClose) << what << ": foresaw " << foreseen;
                // Without this, a prediction smaller than the tolerance would pass for a hit that
                // costs nothing.
                if (price == 0) EXPECT_EQ(foreseen, 0) << what;
            }
            // Checked after both the price and the prediction, so it covers the two together. The
            // prediction may change preHP, which is why Looks leaves it out.
            EXPECT_EQ(witness->Seen(), seen) << what << ": the price did something";
            EXPECT_TRUE(Looks::Of(*actor) == looks) << what << ": the price changed the actor";
            EXPECT_EQ(actor->hp, kFull) << what;

            Hit dealt = Make(actor, blow);
            HitPipeline::Resolve(dealt);
            // A price of 2.5 has to leave 4997.5. A hit that was turned away is held to the same
            // rule: its price must be 0 and hp must stay full.
            EXPECT_NEAR(kFull - actor->hp, price, kClose) << what << (dealt.stopped ? " (turned away)" : "");
            ++struck;
        }
    }

    Ref<Witness> witness;
    // Holds the actors until the fixture goes, so that none disappears while the test still
    // strikes others.
    List<Ref<AIBase>> kept;
    int uids = 0;
    // Counts the blows actually dealt, so that a loop which ended early cannot pass unnoticed.
    int struck = 0;
};

TEST_F(HitPrices, PriceAndResolveAgreeOnEveryHitOnEveryKind) {
    const auto kinds = [&] {
        const Ref<AIBase> killer = Spawn("KillerChina", "Soldier");
        const Ref<AIBase> onGuard = Spawn("KillerChina", "Soldier");
        // Puts this killer on guard, so that the same kind is struck in both of its states.
        onGuard->AiCtrl->FightingCtrl->IsDefined = true;
        const Ref<AIBoss> shielded = Bare<AIBoss>();
        shielded->currentShield = 1;
        // Each waits longer than the test before it turns.
        const Ref<Bazi> turned = Spawn("BaZi", "Target", R"("defaultBTParams": "1000|1000")").As<Bazi>();
        const Ref<Bazi> facing = Spawn("BaZi", "Target", R"("defaultBTParams": "1000|1000")").As<Bazi>();
        facing->isShow = true;
        const Ref<AIBase> marked = Spawn("NormalAttacker", "Soldier");
        marked->ShowVulnerabilityMark(true, 0.5f);
        return List<std::pair<std::string, Ref<AIBase>>>{
            {"a rifleman", Spawn("NormalAttacker", "Soldier")},
            {"a marked rifleman", marked},
            {"an armoured guard", Spawn("AnBao", "ArmouredGuard")},
            {"a cultist", Spawn("Cultists", "Cultist")},
            {"a zombie", Spawn("Zombie", "StoneZombie")},
            {"a rock that has not come out", Spawn("Chapter12_rock_Delay", "RockCreature")},
            {"a killer", killer},
            {"a killer on guard", onGuard},
            {"an armoured human", Bare<ImmuneBase>(R"("ID": 1)")},
            {"a bear", Spawn("Bear", "Bear")},
            {"a mummy", Spawn("Mummy", "Mummy")},
            {"a monster", Spawn("Monster", "Ogre")},
            {"a wampa", Spawn("Wampa", "Yeti")},
            {"a werewolf", Spawn("Werewolf", "Werewolf")},
            {"a target turned away", turned},
            {"a target facing the player", facing},
            {"a suit of armour", Spawn("Armour", "Armour")},
            {"a cow", Spawn("Cow", "Cow")},
            {"an eagle", Spawn("AIEagle", "Eagle")},
            {"a boss", Bare<AIBoss>()},
            {"a boss behind his shield", shielded},
            {"a boat", Bare<Boat>()},
        };
    }();

    // Each kind as the player first meets it, then with arrows that pierce armour, then with a critical strike armed.
    for (const auto& [kind, actor] : kinds) Agree(kind, actor);
    // The talent is not taken away afterwards, so the third round is struck with piercing arrows
    // and the critical strike together.
    ASSERT_TRUE(Player::player->talent->AddOwnSkill(TalentName::BrokenArrow));
    for (const auto& [kind, actor] : kinds) Agree(kind + " against piercing arrows", actor);
    CriticalStrikeSkill::SetSuccess(true);
    for (const auto& [kind, actor] : kinds) Agree(kind + " against a critical strike", actor);
    // Disarmed before the boat's exact prices below, so that the strike has no part in them.
    CriticalStrikeSkill::SetSuccess(false);
    // With 22 kinds and 9 blows this comes to 3 * 22 * 9 = 594.
    EXPECT_EQ(struck, 3 * kinds.Count() * Blows().Count());

    // A boat lets through only what blows up beside it.
    const Ref<AIBase> boat = kinds.Last().second;
    // The boat is taken as the last entry of the list, so a new kind has to be added before it.
    const auto barrel = Entity::Create("Barrel")->AddComponent<ExplosiveObject>();
    // The rounds above have already struck the boat, so hp is set again to make 5000 - 3 = 4997
    // exact.
    boat->hp = 5000;
    EXPECT_FLOAT_EQ(HitPipeline::Price(Hit::Fixed(boat, 3, {}, barrel)), 3);
    HitPipeline::Resolve(Hit::Fixed(boat, 3, {}, barrel));
    EXPECT_FLOAT_EQ(boat->hp, 4997);
}

TEST_F(HitPrices, ThePlayersRolePricesWholePointsAsItTakesThem) {
    // The hundred-point info goes in first, so that InitBirthProperty already finds it on the
    // role.
    role->battleRoleInfo = New<HundredPoints>();
    role->InitBirthProperty();
    const Ref<AIBase> enemy = SpawnEnemy();
    struct Shield : Object {
        bool up = false;
        void Guard(Hit& hit) {
            // The handler stays joined throughout and acts only while up is set, so both passes go
            // through the same pipeline.
            if (up) hit.Stop();
        }
    };
    const auto shield = New<Shield>();
    role->hitPipeline.Join(HitStage::Guard, {shield, &Shield::Guard});
    const auto hits = [&] {
        Hit arrow{.victim = role, .attacker = enemy, .attackObject = New<Plain>(), .material = HitMaterial::Head};
        return List<std::pair<std::string, Hit>>{{"a blow of 5.2", Hit::Fixed(role, 5.2f)},
                                                 {"a blow of 3", Hit::Fixed(role, 3)},
                                                 {"a blow of 0.1", Hit::Fixed(role, 0.1f)},
                                                 {"an arrow", arrow}};
    }();
    for (const bool up : {false, true}) {
        shield->up = up;
        for (const auto& [what, hit] : hits) {
            role->hp = 90;
            const float price = HitPipeline::Price(hit);
            EXPECT_EQ(role->hp, 90) << what;
            // A copy is dealt because Resolve writes into its hit, while the list is used again
            // with the shield raised.
            Hit dealt = hit;
            HitPipeline::Resolve(dealt);
            EXPECT_FLOAT_EQ(90 - role->hp, price) << what << (up ? " on a raised shield" : "");
        }
    }
    // The loop ended with the shield raised, so the price is 0 here. Once it is lowered, 5.2 is
    // rounded up to 6.
    EXPECT_FLOAT_EQ(HitPipeline::Price(Hit::Fixed(role, 5.2f)), 0);
    shield->up = false;
    EXPECT_FLOAT_EQ(HitPipeline::Price(Hit::Fixed(role, 5.2f)), 6);
}

TEST_F(HitPrices, ACriticalStrikeCostsAnEnemyAThousandMoreAndIsAnnouncedOnlyWhenItLands) {
    const Ref<AIBase> enemy = SpawnEnemy();
    enemy->hp = 5000;
    const Hit shot{.victim = enemy, .attackObject = New<Plain>(), .material = HitMaterial::Body};
    // Priced before the strike is armed, to serve as the base for the thousand that is added.
    const float plain = HitPipeline::Price(shot);

    CriticalStrikeSkill::SetSuccess(true);
    CriticalStrikeSkill::SetSuccess(true);
    EXPECT_TRUE(CriticalStrikeSkill::isSuccess);
    // Priced returns the whole hit and not just its cost, so the damage and the critical flag can
    // both be read before anything is dealt.
    const Hit priced = HitPipeline::Priced(shot);
    EXPECT_FLOAT_EQ(priced.damage, plain + 1000) << "armed twice, it counts once";
    EXPECT_TRUE(priced.isCritical);
    EXPECT_EQ(witness->critical, 0);
    EXPECT_FLOAT_EQ(HitPipeline::Price(Hit::Fixed(enemy, 2)), 2) << "a blow of fixed damage is no arrow's";
    EXPECT_FLOAT_EQ(HitPipeline::Price(Hit::Fixed(role, 2)), 2) << "nor is the player an enemy";
    Hit dealt = shot;
    // Only dealing the hit raises the event, and the enemy loses the plain price and the thousand
    // together.
    HitPipeline::Resolve(dealt);
    EXPECT_EQ(witness->critical, 1);
    EXPECT_FLOAT_EQ(enemy->hp, 5000 - plain - 1000);

    CriticalStrikeSkill::SetSuccess(false);
    EXPECT_FLOAT_EQ(HitPipeline::Price(shot), plain);
    // Arming works through the Attack stage of the pipeline that all hits share, so disarming must
    // leave nothing there, even after arming twice.
    EXPECT_TRUE(HitPipeline::Shared().IsEmpty(HitStage::Attack));
}

}  // namespace
}  // namespace game
