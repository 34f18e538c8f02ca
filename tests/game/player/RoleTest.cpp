/*
 * Checks how an armed role takes hits, carries buffs and timed states, adds up damage and reveals
 * props it hears. The fixture supplies one role with a bow, and a test hangs further elements or a
 * fixed birth property on it before acting. Changes go in through the role or one of its elements,
 * and the results are read back after simulated time has run. Many checks depend on the order of
 * earlier steps, because health, buffs and states carry over within a test.
 */
#include "game/battle/camera/PlayerCameraCtrl.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/data/enums/CombatEnums.h"
#include "game/data/profile/Player.h"
#include "game/level/props/PropObject.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/talents/PlayerTalent.h"
#include "support/Archer.h"
#include "support/Content.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;

class PlayerRole : public support::ArcherTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because Arm works on the role that the base fixture
        // provides.
        ArcherTest::SetUp();
        Arm(kBow);
    }

    template <class Element>
    Ref<Element> Attach() {
        // The element is built for the role and then added to its list. The returned handle refers
        // to that same element, so a test can drive it and inspect it directly.
        const auto element = New<Element>(role);
        role->elements.Add(element);
        return element;
    }
};

// A fixed maximum of 100 lets the tests state health as plain numbers, whatever the profile holds.
struct HundredPoints : Object, IBattleRoleInfo {
    float GetMaxHp() const override { return 100; }
};

TEST_F(PlayerRole, TakesWholePointsWithinItsLimits) {
    role->battleRoleInfo = New<HundredPoints>();
    role->InitBirthProperty();
    // A positive change hurts and a negative one heals, and the amount is rounded up to whole
    // points: 5.2 takes 6 and leaves 94, then -2.1 gives back 3 and makes 97. Healing 30 stops at
    // the maximum of 100, and a blow of 150 stops at 0.
    for (const auto& [change, left] : {std::pair{5.2f, 94.0f}, {-2.1f, 97.0f}, {-30.0f, 100.0f}, {150.0f, 0.0f}}) {
        EXPECT_FALSE(role->isDead);
        role->ChangeHp(change);
        EXPECT_EQ(role->hp, left);
    }
    EXPECT_TRUE(role->isDead);
}

TEST_F(PlayerRole, ABlowPassesTheRolesHitStagesAndAHealDoesNot) {
    role->battleRoleInfo = New<HundredPoints>();
    role->InitBirthProperty();
    role->ChangeHp(30);
    int turnedAway = 0;
    // The guard joins after the first blow, so that blow lands and leaves 70. The second is
    // stopped with no loss, and the heal of 5 gives 75 without reaching the guard, which therefore
    // counts one call.
    role->hitPipeline.Join(HitStage::Guard, {role, [&turnedAway](Hit& hit) {
                                                 ++turnedAway;
                                                 hit.Stop();
                                             }});
    role->ChangeHp(30);
    role->ChangeHp(-5);
    EXPECT_EQ(role->hp, 75);
    EXPECT_EQ(turnedAway, 1);
}

TEST_F(PlayerRole, BuffsRefuseNeedAndStackOnOneAnother) {
    // DrawShot needs Draw to be present, and Reload is refused while drawing. Removing Draw also
    // takes away the DrawShot that depended on it.
    EXPECT_FALSE(role->AddBuff(BuffID::DrawShot));
    ASSERT_TRUE(role->AddBuff(BuffID::Draw));
    EXPECT_TRUE(role->AddBuff(BuffID::DrawShot));
    EXPECT_FALSE(role->AddBuff(BuffID::Reload));
    role->RemoveBuff(BuffID::Draw);
    EXPECT_FALSE(role->ContainBuff(BuffID::DrawShot));

    for (int shot = 0; shot < 4; ++shot) {
        // Four adds leave three layers, so the stack is capped. They come 0.7 seconds apart and
        // each restarts the one-second life: the buff is still there 0.7 seconds after the last
        // add and gone after 1.1.
        role->AddBuff(BuffID::ShotExpend, BuffType::AdditionRestart, 3, 1);
        RunSeconds(0.7f);
    }
    EXPECT_EQ(role->GetBuff(BuffID::ShotExpend)->layCount, 3);
    RunSeconds(0.4f);
    EXPECT_FALSE(role->ContainBuff(BuffID::ShotExpend));

    // A disposed role refuses even Draw, which it accepted at the start of this test.
    role->Dispose();
    EXPECT_FALSE(role->AddBuff(BuffID::Draw));
}

TEST_F(PlayerRole, AClearedBuffDoesNotEndItsSuccessor) {
    // The first Film is timed and the second is not. Two seconds are enough for a timer left over
    // from the cleared buff to fire and wrongly remove the new one.
    role->AddBuff(BuffID::Film, 1);
    role->GetElement<BuffElement>()->Clear();
    role->AddBuff(BuffID::Film);
    RunSeconds(2);
    EXPECT_TRUE(role->ContainBuff(BuffID::Film));
}

TEST_F(PlayerRole, TimedStatesRenewAndPoisonStacksToItsLimit) {
    const auto states = Attach<SpecialStateElement>();
    states->AddTimerState(SpecialStateID::GVEShield, 5);
    // Five doses count as three, the limit of the stack.
    for (int dose = 0; dose < 5; ++dose) states->AddPoisonState(role, 2, 10);
    EXPECT_EQ(states->GetState(SpecialStateID::Poison).As<PoisonSpeicalState>()->num, 3);
    RunSeconds(3);
    EXPECT_FALSE(states->ContentState(SpecialStateID::Poison));
    // The shield has run for 3 of its 5 seconds, and adding it again starts a new 5. It is
    // therefore still the single entry at 7.8 seconds in all, and gone at 8.2.
    states->AddTimerState(SpecialStateID::GVEShield, 5);
    RunSeconds(4.8f);
    EXPECT_EQ(states->stateList.Count(), 1);
    RunSeconds(0.4f);
    EXPECT_TRUE(states->stateList.IsEmpty());
}

struct SharpSeal : PropertyModifier, IChangedPowerPercent {
    float GetChangedPowerPercent(const RoleHit&) const override { return 0.25f; }
};

TEST_F(PlayerRole, AHitAddsUpSealsAndIsHalvedOffTheHead) {
    // The two sharp seals add 0.25 each to a base of 1, giving 1.5; multiplying them would give
    // 1.5625. The plain modifier has no power percentage and changes nothing. Off the head the sum
    // is halved to 0.75, and the result is rounded up.
    Attach<SealElement>()->items = {New<SharpSeal>(), New<SharpSeal>(), New<PropertyModifier>()};
    const float damage = weapon->info->GetDamage();
    EXPECT_EQ(role->Stats()->GetHurtDamage(role, nullptr, HitMaterial::Head), std::ceil(damage * 1.5f));
    EXPECT_EQ(role->Stats()->GetHurtDamage(role, nullptr, HitMaterial::Leg), std::ceil(damage * 0.75f));
}

TEST_F(PlayerRole, LookingAtAHeardPropShowsItsReachOnlyWithTheTalentAndHidesItWhenEitherGoes) {
    const Vec3 facing{6, 5, 0}, away{6, 95, 0};
    const Ref<Entity> prop = support::Build("{BoxCollider: {size: [2, 2, 2]}}");
    prop->SetPosition(role->camera->entity->Position() + role->entity->Forward() * 6.0f);
    const Ref<Entity> glow = Entity::Create("Glow", prop);
    prop->AddComponent<VocalizationObject>()->particle = glow;
    const auto lookWith = [&](bool talent, Vec3 euler) {
        PlayerTalent& talents = *Player::player->talent;
        // The talent is taken away first, so a step without it truly lacks it and a step with it
        // can add it anew.
        talents.own_talens.Remove(TalentName::SoundPerception);
        if (talent) ASSERT_TRUE(talents.AddOwnSkill(TalentName::SoundPerception));
        role->SetPosDir(role->entity->LocalPosition(), euler);
        // The glow follows the view as frames run, so it is read only after two of them.
        RunFrames(2);
    };
    struct Step {
        bool talent;
        Vec3 euler;
        bool shows;
    };
    // The glow is on before each way of losing it: turning 90 degrees away, losing the talent, and
    // both at once. The first step shows that facing the prop is not enough.
    for (const Step& step : {Step{false, facing, false},
                             {true, facing, true},
                             {true, away, false},
                             {true, facing, true},
                             {false, facing, false},
                             {true, facing, true},
                             {false, away, false}}) {
        lookWith(step.talent, step.euler);
        EXPECT_EQ(glow->IsActiveSelf(), step.shows) << step.talent << " " << step.euler.y;
    }
}

}  // namespace
}  // namespace game
