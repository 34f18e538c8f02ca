/*
 * Plays five roster bosses through their whole fights, then lets each of them loose on an idle
 * player. The fight tests spawn a boss from a record, wait with RunUntil for his behaviour to
 * reach a phase, and then either strike him through Hurt or push an arrow's collider into
 * something he made. Several bosses keep their phase in static members, such as WangYue's clone
 * list and GuiZhong's drone, and the tests read these directly. The last suite builds its bosses
 * by hand beside a real archer, and gives each kind a time limit.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/ai/actor/weapons/BossThrowItems.h"
#include "game/ai/bosses/GuiZhong.h"
#include "game/ai/bosses/Long.h"
#include "game/ai/bosses/WangYue.h"
#include "game/ai/bosses/XiuLuo.h"
#include "game/ai/bosses/YeCha.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/player/arrows/ArrowBase.h"
#include "support/Archer.h"
#include "support/Enemies.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

// An arrow by interface only, with no entity. It will do where the boss just asks what kind of
// thing hit him; things that feel arrows through a trigger need ArrowBody.
struct Shot : Object, IArrow {};

// The records leave out their outer braces, which are added when they are parsed. Points are
// written x_y_z, so "-6_0_16" is (-6, 0, 16).
constexpr char kWangYue[] = R"("ID": 202, "type": "WangYue", "model": "WangYue", "defaultBT": "Valdu2_WangYue",
    "attackPoint": ["-6_0_16", "-3_0_18", "0_0_20", "3_0_18", "6_0_16"], "grenade": "WangYueThrow",
    "throwTargetPoint": "0_1.5_0", "createPoint": "0_0_18")";
constexpr char kGuiZhong[] = R"("ID": 203, "type": "GuiZhong", "model": "GuiZhong", "defaultBT": "Valdu2_GuiZhong",
    "patrolPoint": ["-4_4_14"], "grenade": "GuiZhongThrow", "throwTargetPoint": "0_1_0", "createPoint": "0_0_18",
    "attackAnim": {"animType": "GuiZhong_attack"})";
constexpr char kYeCha[] = R"("ID": 204, "type": "YeCha", "model": "YeCha", "defaultBT": "Valdu2_YeCha",
    "grenade": "YeChaThrow", "throwTargetPoint": "0_1_0", "createPoint": "0_0_20")";
constexpr char kXiuLuo[] = R"("ID": 205, "type": "XiuLuo", "model": "XiuLuo", "defaultBT": "Valdu2_XiuLuo",
    "attackAnim": {"animType": "xiuluo_attack"}, "createPoint": "0_0_8")";
// He is created at his first patrol point, at y = -10, and his attack points lie straight above
// the patrol points at y = -6. That difference of 4 is the rise his test waits for.
constexpr char kLong[] = R"("ID": 206, "type": "Long", "model": "Long", "defaultBT": "Valdu2_Long",
    "attackPoint": ["-6_-6_20", "6_-6_20"], "patrolPoint": ["-6_-10_20", "6_-10_20"], "grenade": "LongThrow",
    "throwTargetPoint": "0_1.5_0", "idleAnim": {"animType": "Long_idle"}, "attackAnim": {"animType": "Long_attack"},
    "createPoint": "-6_-10_20")";

/// A landed arrow, as the level's things feel it through their triggers.
class ArrowBody {
public:
    ArrowBody() : body(Entity::Create("Arrow")) {
        body->AddComponent<NormalArrow>();
        collider = body->AddComponent<SphereCollider>();
    }
    // Landing may already have destroyed the body, so it is destroyed here only if it is still
    // there.
    ~ArrowBody() {
        if (!body->IsDestroyed()) body->DestroyNow();
    }
    // The trigger is called directly, without a physics step, so its effect can be checked on the
    // next line. The cast is not checked: `thing` must be a live component that listens to
    // triggers.
    void Into(const Ref<Component>& thing) const { thing.As<ITriggerListener>()->OnTriggerEnter(collider); }

private:
    Ref<Entity> body;
    Ref<Collider> collider;
};

class RosterFights : public support::EnemyStage {
protected:
    void SetUp() override {
        EnemyStage::SetUp();
        Events::Event_ArrowBeBlocked.Register({ear, [this](const std::string& key) { tips.Add(key); }});
        Events::Event_BossHurt.Register({ear, [this](auto&&, auto&&, auto&&, float left) { bar.Add(left); }});
    }

    // No damage is named, so the boss's own rules decide what the hit costs: GuiZhong loses one
    // point to it, and a hundred times that when weak.
    static void Strike(const Ref<AIBase>& boss, const char* bone = "Chest") {
        boss->Hurt(nullptr, PartOf(boss, bone), New<Shot>(), {});
    }
    /// An arrow fired at him and landing.
    static void Aimed(const Ref<AIBase>& boss) {
        // Announcing the hit first is what sets an aimed arrow apart from a stray one. Long hides
        // an arrow that lands without it.
        boss->PreChangeHp(HitMaterial::Body, nullptr);
        Strike(boss);
    }
    static bool Guarded(const Ref<AIBase>& boss) { return boss->AiCtrl->FightingCtrl->IsDefined; }
    /// Those still in the scene.
    template <class T>
    static List<Ref<T>> Thrown() {
        return Scene::FindComponents<T>().Where([](const Ref<T>& each) { return !each->IsRemoved(); });
    }

    Ref<Object> ear = New<Object>();
    List<std::string> tips;
    List<float> bar;
};

TEST_F(RosterFights, WangYueHidesAmongClonesThatArrowsBurstAndHisDeathBurstsTheRest) {
    const Ref<WangYue> boss = Spawn(kWangYue).As<WangYue>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->hp, 1);
    EXPECT_FALSE(Guarded(boss));
    // The list is static and holds weak references, so a clone has to be locked before it is used.
    ASSERT_TRUE(RunUntil([] { return WangYue::cloneItemlist.Count() == 3; }, 5)) << "his first cast makes three";
    const List<Vec3> taken = {boss->view()->Position()};
    EXPECT_TRUE(boss->AiInfo->attackPoints.Any([&](const Ref<AIPointInfo>& p) {
        return Distance(p->pos, taken[0]) < 0.1f;
    })) << "he stands at one of his points";

    const ArrowBody arrow;
    arrow.Into(WangYue::cloneItemlist.First().Lock());
    EXPECT_EQ(WangYue::cloneItemlist.Count(), 2) << "an arrow bursts a clone";
    ASSERT_TRUE(RunUntil([] { return !Thrown<WangYueThrowItem>().IsEmpty(); }, 3)) << "and everyone throws";
    // Two clones are left after the burst, and he throws as well: 2 + 1 = 3 needles, of which just
    // his own is marked real.
    EXPECT_EQ(Thrown<WangYueThrowItem>().Count(), 3);
    EXPECT_EQ(Thrown<WangYueThrowItem>().Where([](const Ref<WangYueThrowItem>& n) { return n->isReal; }).Count(), 1);

    ASSERT_TRUE(RunUntil([] { return WangYue::cloneItemlist.Count() == 5; }, 5))
        << "his next cast tops them up to five";
    Strike(boss, "Head");
    EXPECT_TRUE(boss->isDead) << "the one who bleeds falls to one arrow";
    EXPECT_EQ(bar, (List<float>{0}));
    EXPECT_TRUE(WangYue::cloneItemlist.IsEmpty()) << "his death bursts every clone";
    // The list empties at once, but the clone components take a frame or so to leave the scene, so
    // the scene is searched only after this.
    RunFrames(2);
    EXPECT_TRUE(Thrown<WangYueCloneItem>().IsEmpty());
}

TEST_F(RosterFights, GuiZhongHealsFromHisDronesUntilTheThirdIsDownAndThenOneArrowKillsHim) {
    const Ref<GuiZhong> boss = Spawn(kGuiZhong).As<GuiZhong>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->hp, 12);
    Strike(boss);
    Strike(boss);
    EXPECT_EQ(boss->hp, 10);
    for (int drone = 0; drone < 3; ++drone) {
        SCOPED_TRACE(drone);
        ASSERT_TRUE(RunUntil([] { return GuiZhong::uavItem.Lock() != nullptr; }, 8)) << "he launches a drone";
        if (drone == 0) {
            const float before = boss->hp;
            RunSeconds(2 + 3.5f);
            // Two strikes took him from 12 to 10. Healing three points would give 13, which is cut
            // to the 12 he started with.
            EXPECT_EQ(boss->hp, Min(before + 3, 12.0f)) << "a linked drone heals him a point a second";
            EXPECT_EQ(bar.Last(), boss->hp) << "and the bar follows";
            EXPECT_FALSE(GuiZhong::isWeak);
        }
        const ArrowBody arrow;
        arrow.Into(GuiZhong::uavItem.Lock());
        // The burst drone is cleared from the static reference by hand. Otherwise the next round's
        // wait could find it still there and end before a new drone is launched.
        GuiZhong::uavItem = {};
        EXPECT_EQ(GuiZhong::bombCount, drone + 1);
    }
    EXPECT_TRUE(GuiZhong::isWeak);
    EXPECT_FALSE(boss->isDead);
    // He has at most 12 points, and one weak hit costs a hundred. The bar still reads 0
    // afterwards, so what is left is never reported below zero.
    Strike(boss);
    EXPECT_TRUE(boss->isDead) << "weak, one arrow counts a hundredfold";
    EXPECT_EQ(bar.Last(), 0);
    EXPECT_EQ(boss->dieAnimName, "GuiZhong_die");
}

TEST_F(RosterFights, YeChaBurnsOffArrowsAndOnlyHisFireballsShotDownCostHim) {
    const Ref<YeCha> boss = Spawn(kYeCha).As<YeCha>();
    ASSERT_TRUE(boss);
    EXPECT_TRUE(Guarded(boss));
    Strike(boss, "Head");
    EXPECT_EQ(boss->hp, 3);
    EXPECT_EQ(tips, (List<std::string>{"scoreType_31"}));
    const ArrowBody arrow;
    // The first two attacks send one ball each and take him from 3 to 2 and then 1. The third
    // sends a pair: the first ball leaves him at 1 and the second brings him to 0.
    for (int attack = 1; attack <= 3; ++attack) {
        SCOPED_TRACE(attack);
        ASSERT_TRUE(RunUntil([] { return !Thrown<YeChaThrowItem>().IsEmpty(); }, 8)) << "he hurls";
        EXPECT_EQ(YeCha::attackIndex, attack);
        // The wait above ends as soon as one ball is found, so two more frames pass before the
        // balls are counted and a pair can be complete.
        RunFrames(2);
        const List<Ref<YeChaThrowItem>> balls = Thrown<YeChaThrowItem>();
        ASSERT_EQ(balls.Count(), attack == 3 ? 2 : 1);
        arrow.Into(balls[0]);
        EXPECT_EQ(boss->hp, attack == 3 ? 1 : 3 - attack) << "the first of a pair costs nothing";
        if (attack == 3) arrow.Into(balls[1]);
        // The burst ball gets time to leave the scene. If it were still found, the next round's
        // wait would end on it and attackIndex would be one behind.
        RunFrames(2);
    }
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(bar, (List<float>{2, 1, 0}));
    EXPECT_EQ(boss->dieAnimName, "YaCha_die");
}

TEST_F(RosterFights, XiuLuoParriesUntilAnArrowJamsHisSwingAndThenOneArrowKillsHim) {
    const Ref<XiuLuo> boss = Spawn(kXiuLuo).As<XiuLuo>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->hp, 1);
    ASSERT_TRUE(RunUntil([] { return XiuLuo::isAttacking.Get(); }, 2)) << "he swings";
    Strike(boss);
    EXPECT_EQ(tips, (List<std::string>{"killway10"}));
    EXPECT_FALSE(boss->isDead);
    EXPECT_TRUE(XiuLuo::isAttacking) << "a parry in a swing leaves the swing going";
    const Ref<XiuLuoThrowItem> weight = boss->view()->GetInChildren<XiuLuoThrowItem>();
    ASSERT_TRUE(weight);
    const ArrowBody arrow;
    // The arrow goes into the weight hanging on his view, not into him. Hitting him directly
    // during the swing is parried, as the strike above shows.
    arrow.Into(weight);
    EXPECT_FALSE(Guarded(boss)) << "the jam drops his guard";
    EXPECT_FALSE(XiuLuo::isAttacking);
    Strike(boss);
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(boss->dieAnimName, "xiuluo_die");
}

TEST_F(RosterFights, XiuLuoComesBackOnGuardAfterHisWeakSpell) {
    const Ref<XiuLuo> boss = Spawn(kXiuLuo).As<XiuLuo>();
    ASSERT_TRUE(RunUntil([] { return XiuLuo::isAttacking.Get(); }, 2));
    const ArrowBody arrow;
    arrow.Into(boss->view()->GetInChildren<XiuLuoThrowItem>());
    ASSERT_FALSE(Guarded(boss));
    ASSERT_TRUE(RunUntil([&] { return Guarded(boss); }, 8)) << "the spell ends and his guard is up";
    // The guard can be back while a swing is running. Waiting for the swing to end makes the
    // strike below test a parry at rest, which the previous test does not cover.
    ASSERT_TRUE(RunUntil([] { return !XiuLuo::isAttacking.Get(); }, 1));
    Strike(boss);
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(tips.Last(), "killway10");
}

TEST_F(RosterFights, LongRisesAtHisPlacesAndOnlyAnArrowAimedAtHimKillsHim) {
    const Ref<Long> boss = Spawn(kLong).As<Long>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->hp, 1);
    // The threshold lies just under his attack height of -6, so the wait ends when he has all but
    // finished rising from -10.
    ASSERT_TRUE(RunUntil([&] { return boss->view()->Position().y > -6.1f; }, 4)) << "he rises";
    const Vec3 at = boss->view()->Position();
    EXPECT_TRUE(Distance(at, Vec3(-6, -6, 20)) < 0.1f || Distance(at, Vec3(6, -6, 20)) < 0.1f)
        << "his four places are his two points again";
    ASSERT_TRUE(RunUntil([] { return !Thrown<LongThrowItem>().IsEmpty(); }, 2)) << "and fires";
    Strike(boss);
    EXPECT_FALSE(boss->isDead) << "a stray arrow is hidden";
    Aimed(boss);
    EXPECT_TRUE(boss->isDead);
}

// `within` is the longest time in seconds the kind may take to kill the player. A quicker kill
// ends the wait early, so a generous limit costs nothing when the test passes.
struct Alone {
    const char* kind;
    const char* fields;
    float within;
};

/// Each kind, left alone with a player who does nothing, kills him.
class RosterAgainstThePlayer : public support::ArcherTest, public testing::WithParamInterface<Alone> {};

TEST_P(RosterAgainstThePlayer, KillsAPlayerWhoDoesNothing) {
    Arm(kBow);
    const auto row = FromJson<Ref<AIItem>>(Json::Parse(std::string("{") + GetParam().fields + "}"));
    row->UID = 1;
    const Ref<AIInfo> info = New<AIInfo>()->ChangeData(row);
    // Set after ChangeData so that the row's own target does not stand. The records aim near the
    // origin, while here the throw has to go to where the archer really is.
    info->throwTargetPoint = role->view()->Position() + Vec3(0, 1, 0);
    const Ref<AIBase> boss = info->CreatAI(nullptr);
    enemies.Add(boss);
    boss->LoadView();
    // SetTarget below goes through AiCtrl, which is there only once the controllers have been
    // made.
    ASSERT_TRUE(RunUntil([&] { return boss->HasCtrls(); }, 1));
    // Outside a battle there is no kill queue to name the player.
    boss->AiCtrl->FightingCtrl->SetTarget(role);
    EXPECT_TRUE(RunUntil([&] { return role->isDead; }, GetParam().within));
}

// The generator at the end names each case after its kind, so one boss can be picked with a filter
// ending in "/YeCha". GoogleTest wants these names unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Roster, RosterAgainstThePlayer,
                         testing::Values(Alone{"WangYue", kWangYue, 30}, Alone{"GuiZhong", kGuiZhong, 30},
                                         Alone{"YeCha", kYeCha, 30}, Alone{"XiuLuo", kXiuLuo, 15},
                                         Alone{"Long", kLong, 90}),
                         [](const testing::TestParamInfo<Alone>& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace game
