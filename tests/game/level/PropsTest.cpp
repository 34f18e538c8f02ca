/*
 * Places props in a bare scene, strikes them with arrows and counts the breaks they announce
 * through Event_PropsBroken. Most tests call the trigger method directly through Shoot, while the
 * one about layers lets the physics steps find the contact. What follows a hit is then read from
 * the count, the prop's parts and the sounds left for the AI to hear.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Assets.h"
#include "game/ai/actor/AIPerception.h"
#include "game/core/events/Events.h"
#include "game/level/props/Breakables.h"
#include "game/level/props/DropMode.h"
#include "game/level/props/Explosives.h"
#include "game/level/props/Machines.h"
#include "game/level/props/Obstacle.h"
#include "game/level/props/Puzzles.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Content.h"
#include "support/Frames.h"

namespace game {
namespace {

using support::Build;
using support::RunFrames;
using support::RunSeconds;

class Props : public testing::Test {
protected:
    // The members below have their initial values before this body runs, so the listener that owns
    // the registration already exists.
    Props() {
        Events::Event_PropsBroken.Register({listener, [this] { ++broken; }});
    }

    static Ref<Entity> Place(const std::string& name) {
        const Ref<Entity> prop = Instantiate(Assets::Load<Entity>("Props/" + name));
        RunFrames();
        return prop;
    }

    /// As if a fresh arrow had entered the target's trigger.
    static void Shoot(const Ref<Entity>& target) {
        // The arrow is built far above the scene, so its own collider touches nothing there; the
        // contact comes only from the direct call below.
        const Ref<Entity> arrow = Build(
            "{position: [0, 100, 0], SphereCollider: {radius: 0.1, isTrigger: true}, Rigidbody: {isKinematic: true}}");
        arrow->AddComponent<ArrowBase>();
        target->Get<ITriggerListener>()->OnTriggerEnter(arrow->Get<Collider>());
    }

    const Ref<Entity> listener = Entity::Create("Listener");
    int broken = 0;
};

TEST_F(Props, ABarrelExplodesOnceAndIsHeard) {
    const Ref<Entity> barrel = Place("Can");
    barrel->Get<Can>()->SoundRadius = 18;
    // A contact without a collider must be ignored, not taken for an arrow.
    barrel->Get<Can>()->OnTriggerEnter(nullptr);
    EXPECT_EQ(broken, 0);

    Shoot(barrel);
    // The second arrow comes before any frame has run, so the barrel itself has to remember that
    // it has gone off.
    Shoot(barrel);
    RunFrames();
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(barrel);
    ASSERT_EQ(AIPerception::Instance().soundPool.Count(), 1);
    EXPECT_EQ(AIPerception::Instance().soundPool[0]->soundRadius, 18);
}

TEST_F(Props, ATimerMineGoesOffUnheardUnlessItWasShotFirst) {
    const Ref<Entity> mine = Instantiate(Assets::Load<Entity>("Props/TimerMine"));
    const Ref<Entity> shot = Instantiate(Assets::Load<Entity>("Props/TimerMine"));
    // The text holds the delay and the damage radius: 3_6 means 3 seconds and 6 units. It is set
    // before the first frames run.
    for (const Ref<Entity>& each : {mine, shot}) each->Get<TimerMine>()->Parameter1 = "3_6";
    RunFrames();
    EXPECT_EQ(mine->Get<TimerMine>()->DamageRadius, 6);
    Shoot(shot);

    RunSeconds(2.8f);
    // Only the mine that was shot has gone off by now. The other one follows between 2.8 and 3.2
    // seconds, which brings the count to two.
    EXPECT_EQ(broken, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(broken, 2);
    EXPECT_TRUE(AIPerception::Instance().soundPool.IsEmpty());
}

/// An explosive that only an arrow sets off hears of arrows alone, on whatever layer they lie and among a figure's
/// parts too; the stepped-on mine hears of whatever steps on it as well.
TEST_F(Props, AnArrowOnAnyLayerSetsOffABarrelAndAStepSetsOffAMine) {
    struct Case {
        std::string what;
        std::string prop;
        std::string layer;
        bool grouped = false;
        /// Whether the part stands there as an arrow from the start, or becomes one only after some steps unheard.
        bool isArrow = false;
    };
    const std::vector<Case> cases{
        {"an arrow on a hit part's layer", "Can", "RagDoll", false, true},
        {"an arrow among a figure's parts", "Can", "RagDoll", true, true},
        {"a figure's part that becomes an arrow", "Can", "RagDoll", true, false},
        {"an arrow on a boat's layer", "NPCBomb", "Boat", false, true},
        {"a boat that steps on a mine", "TriggerMine", "Boat", true, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Each case gets a place of its own, 30 units further on, and a fresh count.
        x += 30;
        broken = 0;
        const Ref<Entity> prop =
            c.prop == "TriggerMine"
                ? Build(
                      "{CapsuleCollider: {radius: 0.5, height: 1.4, center: [0, 0.6, 0], isTrigger: true}, "
                      "TriggerMine: ~}")
                : Place(c.prop);
        prop->SetPosition({x, 0, 0});
        const Ref<Entity> figure = Build(Format("{{position: [{0}, 0, 0]}}", x));
        if (c.grouped) figure->AddComponent<ColliderGroup>();
        // The part sits at the height of the mine's trigger centre, 0.6, so the two overlap
        // without any movement.
        const Ref<Entity> part = Build(
            Format("{{layer: {0}, position: [0, 0.6, 0], SphereCollider: {{radius: 0.3, isTrigger: true}}}}", c.layer),
            figure);
        if (c.isArrow) part->AddComponent<ArrowBase>();
        RunFrames(3);
        // The part has already lain inside the barrel's trigger for three steps without effect.
        // Becoming an arrow there must still set the barrel off, although nothing new has entered.
        if (c.prop != "TriggerMine" && !c.isArrow) {
            EXPECT_EQ(broken, 0) << c.what;
            EXPECT_TRUE(prop) << c.what;
            part->AddComponent<ArrowBase>();
            RunFrames(2);
        }
        EXPECT_EQ(broken, 1) << c.what;
        EXPECT_FALSE(prop) << c.what;
        figure->Destroy();
    }
}

TEST_F(Props, ACrateTakesTwoArrows) {
    const Ref<Entity> crate = Place("XiangZi");
    Shoot(crate);
    EXPECT_TRUE(crate->FindDescendant("xiang_zi_2")->IsActive());
    EXPECT_EQ(broken, 0);
    Shoot(crate);
    EXPECT_TRUE(crate->FindDescendant("xiang_zi_3")->IsActive());
    // The crate's entity stays in the scene with its last stage showing, but its collider no
    // longer takes part.
    EXPECT_FALSE(crate->Get<Collider>()->IsEnabled());
    EXPECT_EQ(broken, 1);
}

TEST_F(Props, ALoadHangsUntilItsRopeIsShotAndThenLiesOnTheGround) {
    Build("{layer: Ground, position: [0, -0.5, 0], BoxCollider: [20, 1, 20]}");
    const Ref<Entity> prop = Place("DropBox");
    const auto load = prop->GetInChildren<DropBox>();
    // An arrow in the load itself must not bring it down; only the one in the rope does.
    Shoot(load->entity);
    RunSeconds(1);
    EXPECT_FALSE(load->isBroken);

    Shoot(prop->Find("Rope"));
    RunSeconds(3);
    EXPECT_TRUE(load->isBroken);
    // The ground box is 1 high and centred at -0.5, so its top lies at height 0.
    EXPECT_NEAR(load->entity->Position().y, 0, 0.15f);
}

TEST_F(Props, EveryOtherPropSurvivesAnArrow) {
    for (const char* name : {"Bottle", "FireExtinguisher", "Light", "Lantern", "Bell", "NPCBomb", "YouTong"})
        Shoot(Place(name));
    RunSeconds(1);
    // Seven props are shot, but only five breaks are announced.
    EXPECT_EQ(broken, 5);

    Shoot(Place("BianYaQi"));
    EXPECT_EQ(broken, 7) << "the transformer counts twice";
}

TEST_F(Props, ChargesSetOffOneAnotherOnceEach) {
    List<Ref<Entity>> charges;
    // The gaps are 8, 8 and 14. The blast passes from 0 to 8 and on to 16 but does not cross the
    // last gap, so three charges break. No frame runs in between: the chain completes inside the
    // first call.
    for (const int x : {0, 8, 16, 30})
        charges.Add(Build(Format("{{position: [{0}, 0, 0], SphereCollider: 0.2, BeHitedObj_C4: ~}}", x)));
    Shoot(charges[0]);
    // This charge has already gone off in the chain, so the arrow must add nothing to the count.
    Shoot(charges[1]);
    EXPECT_EQ(broken, 3);
}

TEST_F(Props, ASwitchAndItsLampFlipTogetherUntilARestart) {
    const Ref<Entity> lever =
        Build("{DianZha_Switch: {index: 2, isOpen: true}, /switchObj: {}, /openTipObj: {}, /closeTipObj: {}}");
    const auto lamp = Build("{DianZha_Tip: {index: 2}, /openTipObj: {}, /closeTipObj: {}}")->Get<DianZha_Tip>();
    RunFrames();
    Shoot(lever);
    EXPECT_FALSE(lever->Find("openTipObj")->IsActive());
    // The lamp shares the lever's index and flips its own state: the lever goes from open to
    // closed while the lamp ends open.
    EXPECT_TRUE(lamp->isOpen);
    Events::Event_GameRestart.Dispatch();
    EXPECT_TRUE(lever->Find("openTipObj")->IsActive());
    EXPECT_FALSE(lamp->isOpen);
}

TEST_F(Props, AFanSpinsAboutTheUprightUntilItBreaks) {
    const Ref<Entity> fan = Build("{rotation: [90, 0, 0], DianFengShan: {shanye: Blades}, /Blades: {}}");
    const Ref<Entity> blades = fan->Find("Blades");
    const Vec3 spoke = {1, 0, 0};
    RunFrames();
    RunSeconds(0.25f);
    const Vec3 turned = blades->Rotation() * spoke;
    // The fan is tipped by 90 degrees, so its own z axis stands upright in the world. A spoke
    // along x must then stay level while it turns.
    EXPECT_NEAR(turned.y, 0, 1e-3f);
    // At one turn a second, 0.25 seconds is about 90 degrees, which puts the dot product near 0.
    EXPECT_LT(glm::dot(turned, spoke), 0.3f);
    RunSeconds(1.5f);  // a turn and a half: it goes on past its first turn
    EXPECT_NEAR(glm::dot(blades->Rotation() * spoke, turned), -1, 1e-3f);

    // Whatever breaks a part of it breaks the fan.
    BrokenPropObject::BreakOwner(blades);
    const Quat stopped = blades->Rotation();
    RunSeconds(0.5f);
    EXPECT_EQ(blades->Rotation(), stopped);
}

TEST_F(Props, AllSolidSceneryStopsArrows) {
    for (const char* place : {"Harbour/Quay", "Harbour/Timber", "Market/Street", "Rooftops/Roofs"}) {
        EXPECT_TRUE(Assets::Load<Entity>(place)->Get<Obstacle>()) << place;
    }
    EXPECT_EQ(Assets::Load<Entity>("Harbour/Timber")->Get<Obstacle>()->hitEffect, EffectName::Hit_Wood);
}

}  // namespace
}  // namespace game
