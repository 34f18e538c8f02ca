// The player's role in a PVP match: which hits count, what they cost through the shield, and what a kill records.

#include "game/battle/BattleController.h"
#include "game/battle/GameStation.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/combat/PVPShieldElement.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/fighters/PVPPlayerRoleFunc.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/RoleTables.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/equipment/EquipmentSkillSystem.h"
#include "support/Archer.h"
#include "support/Frames.h"

namespace game {
namespace {

/// An opponent that only strikes.
struct Bot : Object, IRole {
    // It has stats of its own, but its health methods do nothing, so it can strike and never be
    // worn down or killed by a hit.
    Bot() { battleRoleInfo = New<PVPBattleRoleInfo>(); }
    void ChangeHp(float) override {}
    Ref<Entity> view() const override { return nullptr; }
    void InitBirthProperty() override {}
    Ref<IRoleView> roleView() override { return nullptr; }
    void AddHp(int) override {}
    void Dispose() override {}
};

// Puts the player's role into a PVP battle with a shield, states and a suit, and lets a Bot strike
// it. The tests read the cost from the role's health and the shield's value, and count the hits
// that were announced in `hitEvents`.
class PVPRole : public support::ArcherTest {
protected:
    Ref<PVPPlayerRoleFunc> func;
    Ref<PVPShieldElement> shield;
    Ref<SpecialStateElement> states;
    Ref<Bot> bot = New<Bot>();
    int hitEvents = 0;

    void SetUp() override {
        ArcherTest::SetUp();
        // The PVP controller must be current before the role is armed, since the kind of battle
        // decides which function the role gets. The assertion below stops the test early if it got
        // another one.
        BattleController::Instance().SetCurrentController(game::Battle<BattlePVPController>());
        Arm(kBow);
        func = role->playerRoleFunc.As<PVPPlayerRoleFunc>();
        ASSERT_TRUE(func) << "a match gives the role its own function";
        shield = New<PVPShieldElement>(role);
        states = New<SpecialStateElement>(role);
        role->elements.Add(shield);
        role->elements.Add(states);
        // The suit gives the hit points.
        role->elements.Add(New<EquipmentElement>(role));
        // Birth health is worked out from the elements, so it comes after the suit is added. More
        // than 100 points leave room for the small blows of these tests without a death.
        role->InitBirthProperty();
        ASSERT_GT(role->hp, 100);
        Events::Event_PVP_OnHitRole.Register(
            {role, [this](const Ref<IRole>&, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) { ++hitEvents; }});
    }
    Ref<PVPBattleRoleInfo> Stats() const { return PVPBattleRoleInfo::Of(role); }
    // The arrow carries a fixed amount, so what is lost depends on the shield, the states and the
    // cut to whole points, not on a weapon.
    void Strike(float damage) {
        HitPipeline::Resolve(Hit::Dealt(role, bot, HitMaterial::Body, New<DamageArrow>(bot, damage)));
    }
};

TEST_F(PVPRole, TheShieldTakesWholePointsBeforeTheHitPoints) {
    struct Case {
        int shield;
        float hit;
        int shieldLeft;
        float hpLost;
    };
    // 50 against 30 empties the shield and costs 20 health. 20.7 against 30 takes 20 and leaves
    // 10, the 0.7 being lost. With no shield, 12.9 costs 12.
    for (const Case& each : {Case{30, 20, 10, 0}, Case{30, 50, 0, 20}, Case{30, 20.7f, 10, 0}, Case{0, 12.9f, 0, 12}}) {
        role->InitBirthProperty();
        shield->Clear();
        // Empties whatever the last case left. ChangeMaxValue then raises the maximum and fills
        // the shield by the same amount, so each case starts from exactly its own number.
        shield->ChangeValue(-1000);
        if (each.shield > 0) shield->ChangeMaxValue(static_cast<float>(each.shield), ShieldMaxType::Skill);
        // The strike of the case before leaves the role invincible for a moment, and this one
        // would cost nothing if the flag stayed up.
        Stats()->IsInvincibleAfterHurt = false;
        const float before = role->hp;
        Strike(each.hit);
        EXPECT_EQ(shield->ShieldValue(), each.shieldLeft) << each.shield << " against " << each.hit;
        EXPECT_EQ(before - role->hp, each.hpLost) << each.shield << " against " << each.hit;
    }
}

TEST_F(PVPRole, APlainBlowIsCutTowardZeroBeforeTheShieldTakesIt) {
    struct Case {
        int shield;
        float blow;
        int shieldLeft;
        float hpLost;
    };
    // 20.7 is cut to 20 before it meets the shield of 20, so no 0.7 spills over into health. 25.9
    // becomes 25: the shield takes 20 and health the other 5.
    for (const Case& each : {Case{20, 20.7f, 0, 0}, Case{20, 25.9f, 0, 5}, Case{0, 12.9f, 0, 12}}) {
        role->InitBirthProperty();
        shield->Clear();
        shield->ChangeValue(-1000);
        if (each.shield > 0) shield->ChangeMaxValue(static_cast<float>(each.shield), ShieldMaxType::Skill);
        const float before = role->hp;
        // Called directly and not through the hit pipeline, so there is no invincibility to reset
        // between the cases.
        role->ChangeHp(each.blow);
        EXPECT_EQ(shield->ShieldValue(), each.shieldLeft) << each.shield << " against " << each.blow;
        EXPECT_EQ(before - role->hp, each.hpLost) << each.shield << " against " << each.blow;
    }
}

TEST_F(PVPRole, AHitSoonAfterAnotherDoesNotCountButIsStillHeard) {
    const float full = role->hp;
    Strike(10);
    support::RunSeconds(0.5f);
    // Half a second after the first strike this one costs nothing, yet its event is still sent,
    // which makes two.
    Strike(10);
    EXPECT_EQ(full - role->hp, 10);
    EXPECT_EQ(hitEvents, 2);
    HitPipeline::Resolve(Hit::Dealt(role, bot, HitMaterial::Body, New<PoisonArrow>(bot, 5)));
    EXPECT_EQ(full - role->hp, 15) << "poison ignores the invincibility";
    support::RunSeconds(0.5f);
    // One second has passed since the strike that counted. Had the ignored strike or the poison
    // started the wait again, this one would be ignored too, and the loss would stay at 15.
    Strike(10);
    EXPECT_EQ(full - role->hp, 25);
}

TEST_F(PVPRole, AFullBlockStopsAllButAFixedBlow) {
    int fullBlocks = 0;
    int blocks = 0;
    Events::Event_PVP_BlockFullSuccess.Register(
        {role, [&](const Ref<IRole>&, const Ref<IRole>&, HitMaterial, const Ref<IArrow>&) { ++fullBlocks; }});
    Events::Event_PVP_BlockSuccess.Register({role, [&](const Ref<IRole>&) { ++blocks; }});
    states->AddState(SpecialStateID::FullBlock, 1);
    const float full = role->hp;
    // An arrow that takes a share of health is stopped by the block, and one such hit raises both
    // events once. The fixed 10 that follows passes through and raises no full block.
    HitPipeline::Resolve(Hit::Dealt(role, bot, HitMaterial::Body, New<PercentDamageArrow>(bot, 0.5f)));
    EXPECT_EQ(role->hp, full);
    EXPECT_EQ(fullBlocks, 1);
    EXPECT_EQ(blocks, 1);
    Strike(10);
    EXPECT_EQ(full - role->hp, 10);
    EXPECT_EQ(fullBlocks, 1);
}

TEST_F(PVPRole, ADeathFliesToTheKillerAndAHeadKillIsRecorded) {
    bool died = false;
    Events::Event_PVP_OnPlayerDie.Register(
        {role, [&](const Ref<IRole>& killer, HitMaterial, const Ref<IArrow>&) { died = killer.Get() == bot.Get(); }});
    // Ten points above the current health make the blow deadly even after its fraction is cut off.
    Strike(role->hp + 10);
    EXPECT_TRUE(role->isDead);
    EXPECT_TRUE(died);
    EXPECT_TRUE(func->GetDieCamera());

    // Read before the kill, because the profile keeps the larger of its old best and the new
    // count: a best of 0 becomes 1, a best of 3 stays 3.
    const int best = Player::player->data->blowHeadKillNum;
    // The event is sent by hand, with the bot as the dead and the role as the killer, since the
    // bot's empty ChangeHp would never let it die from a hit.
    Events::Event_PVP_OnRoleDie.Dispatch(bot, role, HitMaterial::Head, nullptr);
    EXPECT_EQ(func->maxKillNum, 1);
    EXPECT_EQ(func->continousKillNum, 1);
    EXPECT_EQ(func->blowHeadKillNum, 1);
    EXPECT_EQ(Player::player->data->blowHeadKillNum, std::max(best, 1));
}

TEST_F(PVPRole, AStampSetOffOnTheHeadBurstsAboveTheVictimForTwoSeconds) {
    // A burst is a child of the victim's entity, so the number of children shows whether one is
    // there.
    const int before = role->entity->Children().Count();
    Stats()->DetonateBomb({role, bot, nullptr, HitMaterial::Head});
    EXPECT_EQ(role->entity->Children().Count(), before) << "no stamp, nothing to set off";

    states->AddBombState(bot);
    Stats()->DetonateBomb({role, bot, nullptr, HitMaterial::Head});
    ASSERT_EQ(role->entity->Children().Count(), before + 1);
    const Ref<Entity> burst = role->entity->Children().Last();
    EXPECT_EQ(burst->LocalPosition(), Vec3(0, 1, 0));
    // 1.9 and then 2.1 seconds stand on either side of the burst's two seconds.
    support::RunSeconds(1.9f);
    EXPECT_EQ(role->entity->Children().Count(), before + 1);
    support::RunSeconds(0.2f);
    EXPECT_EQ(role->entity->Children().Count(), before);

    // A bomb going off sets a stamp off wherever it strikes, and leaves it in place.
    states->AddBombState(bot);
    EquipmentSkillData row;
    row.element = "PVPBombElement";
    row.attributes = "0.5";
    const auto bomb = PVPSkillElement::Create(row.element, bot, New<EquipmentSkillInfo>(row)).As<PVPBombElement>();
    // The bomb is carried by the striker, not by the victim. While its `isUsingSkill` is off, a
    // body hit sets nothing off; once it is on, the same hit does.
    bot->elements.Add(bomb);
    Stats()->DetonateBomb({role, bot, nullptr, HitMaterial::Body});
    EXPECT_EQ(role->entity->Children().Count(), before) << "a body hit sets nothing off by itself";
    bomb->isUsingSkill = true;
    Stats()->DetonateBomb({role, bot, nullptr, HitMaterial::Body});
    EXPECT_EQ(role->entity->Children().Count(), before + 1);
    EXPECT_FALSE(Stats()->isHitHeadBomb);
    EXPECT_TRUE(states->IsHaveBombSate(bot, SpecialStateID::BombStamp));
    bomb->Dispose();
}

TEST_F(PVPRole, ATeleportHidesThePlayerTwoSecondsIntoItsCastForItsTime) {
    BattleController::Instance().GameStation = GameStation::Battle;
    EquipmentSkillData row;
    row.element = "PVPTeleportingElement";
    row.attributes = "5";
    row.maxValue = 100;
    const auto teleport =
        PVPSkillElement::Create(row.element, role, New<EquipmentSkillInfo>(row)).As<PVPTeleportingElement>();
    role->elements.Add(teleport);
    // Filled to its maximum of 100, so one use is ready at once.
    teleport->currentValue = 100;
    teleport->PlayerUseSkill();
    // Counted from the use: still visible at 1.9 seconds, hidden at 2.1, charge spent by 2.6,
    // still hidden at 6.9 and visible again at 7.1. That is two seconds of cast and then the five
    // of the attribute.
    support::RunSeconds(1.9f);
    EXPECT_FALSE(states->ContentState(SpecialStateID::Invisible));
    support::RunSeconds(0.2f);
    EXPECT_TRUE(states->ContentState(SpecialStateID::Invisible));
    EXPECT_TRUE(teleport->canUse()) << "the charge goes as the cast ends";
    support::RunSeconds(0.5f);
    EXPECT_FALSE(teleport->canUse());
    support::RunSeconds(4.3f);
    EXPECT_TRUE(states->ContentState(SpecialStateID::Invisible));
    support::RunSeconds(0.2f);
    EXPECT_FALSE(states->ContentState(SpecialStateID::Invisible));
    teleport->Dispose();
}

TEST_F(PVPRole, TheSkillsPropsAreHiddenOnASetUpAndTheGasOnARevival) {
    // Each prop starts out shown, so finding it hidden later proves that the role hid it.
    const auto prop = [this] {
        const Ref<Entity> shown = Entity::Create("prop", role->entity);
        shown->SetActive(true);
        return shown;
    };
    role->blockSealEffect = prop();
    role->taidao = prop();
    role->duqiEffect = prop();
    role->Rebirth();
    EXPECT_FALSE(role->duqiEffect->IsActiveSelf());
    EXPECT_TRUE(role->taidao->IsActiveSelf()) << "a revival leaves the blade to its skill";

    // The revival has just hidden the gas. Unless it is shown again, the check after Init would
    // pass without Init doing anything.
    role->duqiEffect->SetActive(true);
    role->Init(role->roleInfo);
    for (const Weak<Entity>& hidden : {role->blockSealEffect, role->taidao, role->duqiEffect}) {
        EXPECT_FALSE(hidden->IsActiveSelf());
    }
}

}  // namespace
}  // namespace game
