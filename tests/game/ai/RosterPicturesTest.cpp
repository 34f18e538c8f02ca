// The roster's bosses in their phases, as the player sees them. With SHOTS set, the pictures are written there:
// SHOTS=folder SHOT_SIZES=1440x1080,1920x1080,2520x1080 ./build/dev/tests --gtest_filter='RosterPictures.*'

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/weapons/BossSceneItems.h"
#include "game/ai/bosses/Bore.h"
#include "game/ai/bosses/GuiZhong.h"
#include "game/ai/bosses/WangYue.h"
#include "game/ai/bosses/XiuLuo.h"
#include "game/ai/bosses/YeCha.h"
#include "game/battle/hit/IArrow.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/progression/showcase/UI3DParent.h"
#include "support/Archer.h"

namespace game {
namespace {

using support::RunSeconds;
using support::RunUntil;

// It has no entity, which is enough here because these hits go straight to Hurt and no picture
// needs to show the arrow.
struct Bolt : Object, IArrow {};

// Stages each boss in front of the archer and takes pictures at set moments. Place builds and
// aims, and the tests then either wait for a phase or force it through a static flag or an event,
// so a change to a boss's timings can move a picture off its moment without failing a test.
class RosterPictures : public support::ArcherTest {
protected:
    void SetUp() override {
        ArcherTest::SetUp();
        Arm(kBow);
        // The player does not die while the pictures are taken, and the camp's windows and its figure of the player
        // leave the view to the fight.
        role->isInvincible = true;
        Windows().CloseAllShownWin(false);
        for (const Ref<UI3DParent>& showcase : Scene::FindComponents<UI3DParent>()) showcase->entity->SetActive(false);
    }

    // `fields` must not hold a createPoint or createDir of its own, nor end in a comma, because
    // both are appended here. The half turn in createDir makes the actor face back towards the
    // player.
    Ref<AIBase> Place(const std::string& fields, const char* at = "0_0_12", bool aim = true) {
        const auto row = FromJson<Ref<AIItem>>(
            Json::Parse("{" + fields + R"(, "createPoint": ")" + at + R"(", "createDir": "0_180_0"})"));
        // Counting those already placed gives each actor of a scene its own UID: with two in
        // `enemies`, the next one gets 3.
        row->UID = enemies.Count() + 1;
        const Ref<AIInfo> info = New<AIInfo>()->ChangeData(row);
        // Has to follow ChangeData, which fills the info from the row. The target is 1.2 above the
        // player's feet, so throws come at the body and not the ground.
        info->throwTargetPoint = role->view()->Position() + kUp * 1.2f;
        const Ref<AIBase> actor = info->CreatAI(nullptr);
        enemies.Add(actor);
        actor->LoadView();
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        actor->AiCtrl->FightingCtrl->SetTarget(role);
        // Companions are placed with `aim` false, so that the view stays on the boss placed before
        // them.
        if (aim) AimAt(actor->view()->Position() + kUp * 1.2f);
        return actor;
    }

    static bool Guarded(const Ref<AIBase>& boss) { return boss->AiCtrl->FightingCtrl->IsDefined; }
};

TEST_F(RosterPictures, TheSummoner) {
    const Ref<Bore> bore = Place(R"("ID": 200, "type": "Bore", "model": "Bore", "defaultBT": "Valdu2_Bore",
                                    "beSummonerUIDs": [11, 12], "patrolPoint": ["-3_1.5_10", "3_1.5_10"],
                                    "grenade": "BanRuoThrow")")
                               .As<Bore>();
    Place(R"("ID": 201, "type": "BoreAvatar", "model": "BoreAvatar")", "-3_0_13", false);
    Place(R"("ID": 201, "type": "BoreAvatar", "model": "BoreAvatar")", "3_0_13", false);
    // The effect is held weakly and is empty until the shield appears, so its presence is the cue
    // for the first picture.
    ASSERT_TRUE(RunUntil([&] { return bore->effect.Lock() != nullptr; }, 6));
    RunSeconds(0.5f);
    Shot("bore-shield-and-copies");
    // Bore himself is in `enemies` too. The type check leaves him out, as only his copies have to
    // fall for his guard to drop.
    for (const Ref<AIBase>& copy : enemies) {
        if (copy.Is<BoreAvatar>()) copy->Hurt(nullptr, nullptr, New<Bolt>(), {});
    }
    ASSERT_TRUE(RunUntil([&] { return !Guarded(bore); }, 2));
    RunSeconds(2);
    Shot("bore-weak");
    bore->Hurt(nullptr, nullptr, New<Bolt>(), {});
    bore->Hurt(nullptr, nullptr, New<Bolt>(), {});
    // The two arrows above land while he is weak. His guard coming back marks the next phase, and
    // the last picture is timed from that moment.
    ASSERT_TRUE(RunUntil([&] { return Guarded(bore); }, 12));
    RunSeconds(2.5f);
    Shot("bore-flames-and-charge");
}

TEST_F(RosterPictures, TheShadowCloneBoss) {
    Place(R"("ID": 202, "type": "WangYue", "model": "WangYue", "defaultBT": "Valdu2_WangYue", "grenade": "WangYueThrow",
             "attackPoint": ["-6_0_14", "-3_0_12", "0_0_15", "3_0_12", "6_0_14", "0_0_10"])");
    ASSERT_TRUE(RunUntil([] { return WangYue::cloneItemlist.Count() == 3; }, 5));
    // Place aimed at the spot where he was created, but he now stands at one of his points among
    // the clones, so the view is set to the middle of the group.
    AimAt({0, 1.2f, 13});
    RunSeconds(1.5f);
    Shot("wangyue-among-clones");
    // Sent by hand so that the fight moves on without an arrow having to hit a clone.
    Events::Event_WangYueCloneItemBomb.Dispatch();
    RunSeconds(1.2f);
    Shot("wangyue-needles");
}

TEST_F(RosterPictures, TheDroneBoss) {
    const Ref<GuiZhong> boss =
        Place(R"("ID": 203, "type": "GuiZhong", "model": "GuiZhong", "defaultBT": "Valdu2_GuiZhong",
                                        "patrolPoint": ["-3_3.5_10"], "grenade": "GuiZhongThrow",
                                        "attackAnim": {"animType": "GuiZhong_attack"})")
            .As<GuiZhong>();
    ASSERT_TRUE(RunUntil([] { return GuiZhong::uavItem.Lock() != nullptr; }, 4));
    RunSeconds(3);
    Shot("guizhong-drone-heals");
    // Sets the weakness that otherwise comes with the third drone shot down. It is set before the
    // drone bursts and the event goes out, so whatever answers them already finds him weak.
    GuiZhong::isWeak = true;
    GuiZhong::uavItem.Lock()->Explode();
    Events::Event_GuiZhongUAVBomb.Dispatch();
    RunSeconds(3);
    Shot("guizhong-weak");
}

TEST_F(RosterPictures, TheFireballBoss) {
    const Ref<YeCha> boss =
        Place(R"("ID": 204, "type": "YeCha", "model": "YeCha", "defaultBT": "Valdu2_YeCha", "grenade": "YeChaThrow")",
              "0_0_16")
            .As<YeCha>();
    // The pictures are timed and not cued by a state: the first comes 3.7 s after Place returns,
    // the second a further 1.5 s on, about 5.2 s in all.
    RunSeconds(3.7f);
    Shot("yecha-winds-up");
    RunSeconds(1.5f);
    Shot("yecha-fireball");
    // Takes his three hit points in one go without an arrow, which his guard would burn off.
    boss->DoHurt(3);
    RunSeconds(0.8f);
    Shot("yecha-burns-away");
}

TEST_F(RosterPictures, TheChainedBoss) {
    const Ref<AIBase> boss = Place(
        R"("ID": 205, "type": "XiuLuo", "model": "XiuLuo", "attackAnim": {"animType": "xiuluo_attack"})", "0_0_11");
    // His record names no default behaviour, so he stands in this idle pose until SwitchBT starts
    // the fight. That lets the guard be pictured before the first swing.
    boss->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Idle, "xiuluo_idle");
    RunSeconds(1);
    Shot("xiuluo-guard");
    boss->AiCtrl->BehavCtrl->SwitchBT(BehaviorName::Valdu2_XiuLuo);
    RunSeconds(1.4f);
    Shot("xiuluo-swing");
    // Stands in for an arrow hitting the weight on his chain, which is what jams the swing in a
    // real fight.
    Events::Event_XiuLuoWeaponStateChange.Dispatch(true);
    RunSeconds(1.5f);
    Shot("xiuluo-thrown-back");
}

TEST_F(RosterPictures, TheHarpoonBoss) {
    // Both attack points are the same, and so are both patrol points. Whichever he picks, he
    // surfaces at x = 0, where the view is aimed.
    Place(R"("ID": 206, "type": "Long", "model": "Long", "defaultBT": "Valdu2_Long", "grenade": "LongThrow",
             "attackPoint": ["0_-0.6_12", "0_-0.6_12"], "patrolPoint": ["0_-4_12", "0_-4_12"],
             "idleAnim": {"animType": "Long_idle"}, "attackAnim": {"animType": "Long_attack"})",
          "0_-4_12");
    AimAt({0, 0.6f, 12});
    RunSeconds(2.1f);
    Shot("long-surfaced");
    RunSeconds(0.3f);
    Shot("long-harpoon");
}

TEST_F(RosterPictures, AllSixAtFortyMetres) {
    const char* kinds[] = {
        R"("ID": 200, "type": "Bore", "model": "Bore")",         R"("ID": 202, "type": "WangYue", "model": "WangYue")",
        R"("ID": 203, "type": "GuiZhong", "model": "GuiZhong")", R"("ID": 204, "type": "YeCha", "model": "YeCha")",
        R"("ID": 205, "type": "XiuLuo", "model": "XiuLuo")",     R"("ID": 206, "type": "Long", "model": "Long")"};
    const char* places[] = {"-7.5_0_40", "-4.5_0_40", "-1.5_0_40", "1.5_0_40", "4.5_0_40", "7.5_0_40"};
    // The two arrays run in step, one place for each kind. The places are 3 apart and centred on x
    // = 0, so a single aim at the middle takes in the whole row; with no default behaviour in the
    // records, the bosses have no fight to start.
    for (int i = 0; i < 6; ++i) Place(kinds[i], places[i], false);
    AimAt({0, 1.2f, 40});
    RunSeconds(1);
    Shot("roster-at-forty-metres");
}

}  // namespace
}  // namespace game
