// The later roster in their distinct phases, as the player sees them. With SHOTS set, the pictures are written there:
// SHOTS=folder SHOT_SIZES=1440x1080,1920x1080,2520x1080 ./build/dev/tests --gtest_filter='LaterRosterPictures.*'

#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/HitParts.h"
#include "game/ai/bosses/Agent.h"
#include "game/ai/bosses/BanRuo.h"
#include "game/ai/bosses/Mechanic.h"
#include "game/ai/bosses/Titan.h"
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

// Adds nothing to IArrow, so Strike can hand Hurt an arrow without the player drawing the bow.
class Mark : public Component, public IArrow {};

class LaterRosterPictures : public support::ArcherTest {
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
    void TearDown() override {
        // The bodies made by Strike are destroyed at once, before the base fixture takes down its
        // own state.
        for (const Ref<Entity>& each : marks) each->DestroyNow();
        ArcherTest::TearDown();
    }

    // Puts one enemy on the stage, ready to be pictured: it builds the row, spawns the actor,
    // gives it the player as target, starts its tree and turns the aim on it. The fields are the
    // inside of a JSON object without braces or a trailing comma, because createPoint is appended
    // after them. For example, "ID": 221 with the default point becomes {"ID": 221, "createPoint":
    // "0_0_12"}.
    Ref<AIBase> Place(const std::string& fields, const char* at = "0_0_12", float lookUp = 1.2f) {
        const auto row = FromJson<Ref<AIItem>>(Json::Parse("{" + fields + R"(, "createPoint": ")" + at + R"("})"));
        // Counted before the actor joins the list, so the first one on an empty stage gets 1.
        row->UID = enemies.Count() + 1;
        const Ref<AIBase> actor = New<AIInfo>()->ChangeData(row)->CreatAI(nullptr);
        enemies.Add(actor);
        actor->LoadView();
        // The next lines reach through AiCtrl, so frames run until the controllers exist, for at
        // most a second.
        RunUntil([&] { return actor->HasCtrls(); }, 1);
        actor->AiCtrl->FightingCtrl->SetTarget(role);
        if (actor->AiInfo->behaviorID != BehaviorName::None)
            actor->AiCtrl->BehavCtrl->SwitchBT(actor->AiInfo->behaviorID);
        // The aim goes above the position of the view, by 1.2 unless the caller asks for more, as
        // the titan's picture does with 3.
        AimAt(actor->view()->Position() + kUp * lookUp);
        return actor;
    }

    // Lands one arrow on the named bone, which must exist under the view and carry a
    // HumanParticalBase, as both are used unchecked. PreChangeHp comes before Hurt as it does for
    // an aimed shot; some bosses hide an arrow that was not foreseen.
    void Strike(const Ref<AIBase>& boss, std::string_view bone) {
        const Ref<Entity> body = Entity::Create("Mark");
        marks.Add(body);
        const Ref<HumanParticalBase> part = boss->view()->FindDescendant(bone)->Get<HumanParticalBase>();
        boss->PreChangeHp(part->hitMaterial, nullptr);
        boss->Hurt(nullptr, part, body->AddComponent<Mark>(), {});
    }

    List<Ref<Entity>> marks;
};

TEST_F(LaterRosterPictures, TheTitanWithItsShieldGunsAndOpenCore) {
    const Ref<Titan> titan =
        Place(R"("ID": 220, "type": "Titan", "model": "Titan", "killTime": -1)", "0_0_22", 3).As<Titan>();
    RunSeconds(1);
    Shot("titan-standing");
    // Arm1 raises the shield and Arm3 fires the gun. The wait of 1.3 seconds lies past both the
    // 1.2 after which the roster tests find the shield up and the 1.1 after which they find the
    // gun firing.
    titan->GetArm(TitanArmType::Arm1)->DoAction(titan);
    titan->GetArm(TitanArmType::Arm3)->DoAction(titan);
    RunSeconds(1.3f);
    Shot("titan-shield-and-gun");
    titan->GetArm(TitanArmType::Arm2)->DoAction(titan);
    RunSeconds(1.2f);
    Shot("titan-sonic-wave");
    // The core is opened and the charge played by hand, so the picture does not wait for the
    // titan's tree to reach its charge.
    titan->SetCoreVulnerable(true);
    titan->PlayeAnim("Titan_charge");
    RunSeconds(0.8f);
    Shot("titan-charging");
}

TEST_F(LaterRosterPictures, TheElitesAtFortyMetres) {
    // About 39.7 from the origin: the square root of 16 + 1560.25.
    const Vec3 kFortyMetres{-4, 0, 39.5f};
    // The name starts the names of both pictures, so "mechanic" gives "mechanic-near" and
    // "mechanic-40m". The row is the JSON fragment that Place takes.
    struct Case {
        const char* name;
        const char* row;
    };
    for (const Case& c : {
             Case{"mechanic", R"("ID": 221, "type": "Mechanic", "model": "Mechanic")"},
             Case{"exoskeleton-guard", R"("ID": 223, "type": "ExoskeletonGuard", "model": "ExoskeletonGuard")"},
             Case{"exoskeleton-soldier", R"("ID": 224, "type": "ExoskeletonSoldier", "model": "ExoskeletonSoldier")"},
             Case{"big-guy", R"("ID": 225, "type": "BigGuy", "model": "BigGuy")"},
             Case{"crazy-scientist", R"("ID": 226, "type": "CrazyScientist", "model": "CrazyScientist")"},
             Case{"agent", R"("ID": 227, "type": "Agent", "model": "Agent")"},
             Case{"bomb-thrower", R"("ID": 228, "type": "AiSangDuo", "model": "Aisangduo")"},
             Case{"banruo", R"("ID": 229, "type": "BanRuo", "model": "BanRuo")"},
             Case{"brawler", R"("ID": 230, "type": "Boss_Revival_1", "model": "Boss_Revival_1")"},
             Case{"rock-lifter", R"("ID": 231, "type": "Boss_Revival_2", "model": "Boss_Revival_2")"},
             Case{"marauder", R"("ID": 232, "type": "Maunder", "model": "Maunder")"},
             Case{"swordsman", R"("ID": 233, "type": "ShaShengWan", "model": "shashengwan_01")"},
             Case{"mercenary", R"("ID": 234, "type": "MercLeader", "model": "MercLeader")"},
             Case{"scout", R"("ID": 235, "type": "Lin", "model": "Lin")"},
             Case{"gilded", R"("ID": 236, "type": "GodToDie", "model": "GodToDie")"},
             Case{"pale-suit", R"("ID": 237, "type": "HuaLaiShi", "model": "HuaLaiShi")"},
             Case{"gatling-gunner", R"("ID": 238, "type": "JiaTeLinValdu", "model": "JiaTeLinValdu")"},
             Case{"lift-rider", R"("ID": 239, "type": "SuoLuoMen", "model": "SuoLuoMen")"},
         }) {
        const Ref<AIBase> near = Place(c.row, "1.5_0_10");
        RunSeconds(0.5f);
        Shot(std::string(c.name) + "-near");
        // Forty metres off, on the open quay before the warehouse, beside the scaffold.
        near->view()->SetPosition(kFortyMetres);
        // Place aimed at the near point, so the aim has to follow the actor to its new place.
        AimAt(kFortyMetres + kUp * 1.2f);
        RunSeconds(0.3f);
        Shot(std::string(c.name) + "-40m");
        // Each kind goes before the next is placed, since they all start at the same point.
        near->Destroy();
        RunSeconds(0.2f);
    }
}

TEST_F(LaterRosterPictures, ThePhasesOfTheElites) {
    const Ref<Mechanic> mechanic = Place(R"("ID": 221, "type": "Mechanic", "model": "Mechanic")").As<Mechanic>();
    mechanic->ProduceShieldEffect();
    RunSeconds(0.5f);
    Shot("mechanic-shielded");
    // Seven drones leave the shield standing and the eighth brings it down, so the second picture
    // needs all eight.
    for (int drone = 0; drone < 8; ++drone) Events::Event_MechanicBeHited.Dispatch();
    RunSeconds(0.5f);
    Shot("mechanic-shield-down");
    mechanic->Destroy();

    const Ref<AIBase> guard = Place(R"("ID": 223, "type": "ExoskeletonGuard", "model": "ExoskeletonGuard",
                                       "defaultBT": "Valdu2_ExoskeletonGuard", "killTime": -1)");
    RunSeconds(1);
    // A head shot opens the guard's armour, and the picture is taken one second into that opening.
    Strike(guard, "Head");
    RunSeconds(1);
    Shot("exoskeleton-guard-weak");
    guard->Destroy();

    const Ref<Agent> agent = Place(R"("ID": 227, "type": "Agent", "model": "Agent")").As<Agent>();
    Strike(agent, "Chest");
    // The strike sets off a dodge; playing the left one by name makes the picture show that one
    // whatever the strike began.
    agent->AiCtrl->AnimCtrl->PlayAnim(AIAnimType::Special, "Agent_dodge_left", true);
    RunSeconds(0.3f);
    Shot("agent-dodging");
    agent->Destroy();

    const Ref<AIBase> banRuo = Place(R"("ID": 229, "type": "BanRuo", "model": "BanRuo", "defaultBT": "Valdu2_BanRuo",
                                       "grenade": "BanRuoThrow", "attackPoint": ["0_0_12", "0_0_7"])");
    // The state belongs to the class and not to this actor. If T1 does not come within 6 seconds
    // the assertion leaves the test, and the rock lifter is not pictured either.
    ASSERT_TRUE(RunUntil([&] { return BanRuo::curState == BanRuoState::T1; }, 6));
    RunSeconds(0.5f);
    Shot("banruo-charging");
    banRuo->Destroy();

    const Ref<AIBase> lifter = Place(R"("ID": 231, "type": "Boss_Revival_2", "model": "Boss_Revival_2",
                                        "defaultBT": "Valdu2_Boss_Revival_2", "grenade": "Boss_Revival_2Throw",
                                        "attackAnim": {"animType": "BossRevival2_attack"}, "throwTargetPoint": "0_1_0")");
    // Counted from the start of his tree at the end of Place; no condition is checked here, so a
    // change to the timing of his throw needs a new number.
    RunSeconds(2.6f);
    Shot("rock-lifter-holding");
    lifter->Destroy();
}

}  // namespace
}  // namespace game
