/*
 * Checks what a boss kind gets from its row in RosterRules alone, by building a subclass that adds
 * no behaviour of its own. The fixture turns a short record into a loaded boss and listens to two
 * global events, so that a test can set refused hits (`tips`) and reported wounds (`bar`) against
 * the boss's hit points. Guard, skill immunity and the aimed-arrow gate are each driven through
 * Hurt, with SetGuard or PreChangeHp called beforehand to change the answer.
 */
#include "engine/animation/Animator.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/bosses/RosterBoss.h"
#include "game/battle/hit/IArrow.h"
#include "game/core/events/Events.h"
#include "game/skills/throwing/Grenade.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunUntil;

/// An arrow with a body, so that hiding it shows.
class BodyArrow : public Component, public IArrow {};

/// A kind that adds nothing: what it does is the row's alone.
class Plain : public RosterBoss {
public:
    using RosterBoss::RosterBoss;
};

// Both event lists keep the order of arrival, so comparing a whole list checks which rule answered
// first as well as which rules answered.
class RosterBase : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { tips.Add(key); }});
        Events::Event_BossHurt.Register({ear, [this](auto&&, auto&&, auto&&, float left) { bar.Add(left); }});
    }
    // Outside any scene, an arrow and its entity hold each other until it is destroyed.
    void TearDown() override {
        for (const Ref<Entity>& each : bodies) each->DestroyNow();
    }

    /// A plain kind with the row of `kind`, of 10 hit points on its record.
    Ref<Plain> Make(const std::string& kind) {
        // The kind is spliced into the record's text and must be spelled as the AISubType name,
        // since the record decides which row the boss looks up.
        const Ref<AIInfo> info = Record(R"("ID": 1, "type": ")" + kind + R"(", "model": "Soldier")");
        // Set before the boss is built, because the boss takes its starting hit points from here
        // if its kind uses them: Bore starts with 10, while Long starts with 1 in spite of it.
        info->hp = 10;
        const Ref<Plain> boss = New<Plain>(info, nullptr);
        actors.Add(boss);
        boss->LoadView();
        // The controllers arrive some frames after LoadView. Guarded and Unscaled go straight
        // through AiCtrl, so they may be called only once this wait has succeeded.
        RunUntil([&] { return boss->HasCtrls(); }, 1);
        support::RunFrames(3);
        return boss;
    }

    // The arrow needs an entity of its own because a refusal shows as that entity going inactive.
    Ref<BodyArrow> Arrow() {
        const Ref<Entity> body = Entity::Create("Arrow");
        bodies.Add(body);
        return body->AddComponent<BodyArrow>();
    }

    static bool Guarded(const Ref<AIBase>& boss) { return boss->AiCtrl->FightingCtrl->IsDefined; }
    // The animator is held weakly and is used here without a null check, so the boss's view must
    // still be alive.
    static bool Unscaled(const Ref<AIBase>& boss) { return boss->AiCtrl->AnimCtrl->animator.Lock()->unscaledTime; }

    Ref<Object> ear = New<Object>();
    List<std::string> tips;
    List<float> bar;
    List<Ref<Entity>> bodies;
};

TEST_F(RosterBase, EveryKindOfTheRosterHasItsRow) {
    for (const char* kind : {"Agent",
                             "AiSangDuo",
                             "BanRuo",
                             "BigGuy",
                             "Bore",
                             "BoreAvatar",
                             "Boss_Revival_1",
                             "Boss_Revival_2",
                             "Captain",
                             "CrazyScientist",
                             "ExoskeletonGuard",
                             "ExoskeletonSoldier",
                             "Falcon",
                             "GodToDie",
                             "GuiZhong",
                             "HuaLaiShi",
                             "JiaTeLinValdu",
                             "Lin",
                             "Long",
                             "Maunder",
                             "Mechanic",
                             "MercLeader",
                             "ShaShengWan",
                             "SuoLuoMen",
                             "Titan",
                             "WangYue",
                             "XiuLuo",
                             "YeCha"}) {
        // Comparing the row's own kind, and not merely that a row came back, catches a lookup that
        // lands on another kind's row.
        EXPECT_EQ(RosterRules::Of(ParseEnum<AISubType>(kind)).kind, ParseEnum<AISubType>(kind)) << kind;
    }
}

TEST_F(RosterBase, TheViewHookSetsTheGuardAndTheAnimatorsClockAsTheRowSays) {
    struct Case {
        const char* kind;
        bool guarded;
        bool unscaled;
    };
    // The cases cover the four combinations of the two flags, so neither can be derived from the
    // other; WangYue repeats MercLeader's pair.
    for (const Case& each : {Case{"Bore", true, true}, Case{"MercLeader", false, true}, Case{"YeCha", true, false},
                             Case{"BigGuy", false, false}, Case{"WangYue", false, true}}) {
        SCOPED_TRACE(each.kind);
        const Ref<Plain> boss = Make(each.kind);
        EXPECT_EQ(Guarded(boss), each.guarded);
        EXPECT_EQ(Unscaled(boss), each.unscaled);
    }
}

TEST_F(RosterBase, AGuardedKindRefusesSkillsAndArrowsUntilItsGuardIsDownThenReportsEveryWound) {
    const Ref<Plain> bore = Make("Bore");
    ASSERT_TRUE(Guarded(bore));
    EXPECT_EQ(bore->hp, 10) << "the record's hit points";
    EXPECT_FALSE(bore->PreChangeHp(HitMaterial::Body, nullptr)) << "no kill is foreseen through the guard";

    const Ref<ThrowableItem_Grenade> grenade = New<Entity>()->AddComponent<ThrowableItem_Grenade>();
    bore->Hurt(nullptr, PartOf(bore, "Chest"), grenade, {});
    const Ref<BodyArrow> arrow = Arrow();
    bore->Hurt(nullptr, PartOf(bore, "Chest"), arrow, {});
    // The guard is up for both hits, yet the grenade answers "IMMUNE" and only the arrow
    // "killway10". If the guard were tested first, both entries would be "killway10".
    EXPECT_EQ(tips, (List<std::string>{"IMMUNE", "killway10"})) << "the skill's test comes before the guard's";
    EXPECT_FALSE(arrow->entity->IsActive()) << "the blocked arrow is hidden";
    EXPECT_EQ(bore->hp, 10);
    EXPECT_TRUE(bar.IsEmpty());

    bore->SetGuard(false);
    bore->Hurt(nullptr, PartOf(bore, "Chest"), grenade, {});
    EXPECT_EQ(tips.Last(), "IMMUNE") << "a skill is refused whatever the guard";
    // This overload names the damage: 10 - 4 leaves 6, and the 6 to the head below leaves 0. The
    // bar is told what is left, not what was lost, hence {6, 0}.
    bore->Hurt(4, PartOf(bore, "Chest"), Arrow());
    EXPECT_EQ(bore->hp, 6);
    EXPECT_EQ(bar, (List<float>{6}));
    bore->Hurt(6, PartOf(bore, "Head"), Arrow());
    EXPECT_TRUE(bore->isDead);
    EXPECT_EQ(bar, (List<float>{6, 0})) << "the killing hit reports none left";
    EXPECT_EQ(bore->dieAnimName, "Boruo_die");
    grenade->entity->DestroyNow();
}

TEST_F(RosterBase, AGatedKindLetsOnlyArrowsAimedAtItThroughAndAKindWithoutRecordHitPointsHasOne) {
    const Ref<Plain> lone = Make("Long");
    EXPECT_EQ(lone->hp, 1);
    const Ref<BodyArrow> stray = Arrow();
    lone->Hurt(nullptr, PartOf(lone, "Chest"), stray, {});
    EXPECT_FALSE(lone->isDead) << "an arrow not aimed at him is hidden and does nothing";
    EXPECT_FALSE(stray->entity->IsActive());

    const Ref<BodyArrow> aimed = Arrow();
    // This call is what makes the next arrow an aimed one. The stray above hit the same part with
    // the same kind of arrow and differs only in lacking it, so the call has to come before Hurt.
    EXPECT_TRUE(lone->PreChangeHp(HitMaterial::Body, nullptr));
    lone->Hurt(nullptr, PartOf(lone, "Chest"), aimed, {});
    EXPECT_TRUE(lone->isDead);
    EXPECT_TRUE(aimed->entity->IsActive());
    EXPECT_TRUE(bar.IsEmpty()) << "his kind moves no boss bar";

    const Ref<Plain> sangduo = Make("AiSangDuo");
    // No attack object is passed, so there is no arrow for the gate to judge and the damage goes
    // through: 10 - 3 = 7.
    sangduo->Hurt(3);
    EXPECT_EQ(sangduo->hp, 7) << "a hit without an attack object passes a gate that asks for one";
}

}  // namespace
}  // namespace game
