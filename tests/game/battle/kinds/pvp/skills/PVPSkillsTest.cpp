/*
 * Tries the skills of a PVP match between two or three fighters, with the seals and talents that
 * change them. A fighter is given a skill with Carry, then the test uses it, shoots, resolves hits
 * or lets time run with Play, and reads the outcome from health, states, shield, marks or damage.
 * Seals and talents that a skill takes in as it is made must be in place before Carry.
 * OnNPCUseStart starts a skill directly, as a bot would.
 */
#include "game/data/tables/PVPOpponentTables.h"
#include "game/pvp/PVPAIInfo.h"
#include "support/Fighters.h"

namespace game {
namespace {

using support::Fighter;

// Two fighters enter for every test. Kill is called on the one who dies and is given the killer,
// so `owner->Kill(other)` is the owner's death.
class PVPSkills : public support::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        Draws(0.5);
        owner = Enter();
        other = Enter();
    }

    Ref<Fighter> owner, other;
};

TEST_F(PVPSkills, ChargeOverTimeFasterBySealsAndByKillsUpToOneUse) {
    // This one gains nothing with time and 30 with each kill. Five kills would make 150, but the
    // charge stops at the 100 of one use.
    const auto idle = owner->Carry("PVPAddHPElement", "0.3", 100, 0, 30);
    for (int kill = 0; kill < 5; ++kill) other->Kill(owner);
    EXPECT_EQ(idle->currentValue, 100);

    // Worn before Carry, because the speed is already raised when the skill is made: 10 and half
    // of it again gives 15.
    other->WearSeal("Seal_ReduceSkillCD", "0.5");
    const auto quick = other->Carry("PVPAddHPElement", "0.3", 100, 10);
    EXPECT_EQ(quick->speedValue, 15);
    int readies = 0;
    // Only notices of readiness count, since `false` adds 0.
    quick->onCanUseChanged = {other, [&readies](bool ready) { readies += ready; }};
    quick->OnBattleStart();
    // Six seconds at 15 make 90 of 100. Two more would make 120, and the charge is held at 100.
    Play(6);
    EXPECT_NEAR(quick->currentProgress(), 0.9f, 0.02f);
    Play(2);
    EXPECT_TRUE(quick->canUse());
    EXPECT_EQ(quick->currentValue, 100);
    EXPECT_EQ(readies, 2);

    // The seals that charge it may fill it beyond, or up to, a whole use.
    quick->AddTimer(0.3f);
    // A share of 0.3 adds 30 on top of the full 100, past the limit that time and kills keep to.
    // CompleteTimer then goes up to the next whole use, 200, and not back to 100.
    EXPECT_FLOAT_EQ(quick->currentValue, 130);
    quick->CompleteTimer();
    EXPECT_FLOAT_EQ(quick->currentValue, 200);
}

TEST_F(PVPSkills, AUseSpendsTheChargeHealsAndTellsTheSeals) {
    owner->WearSeal("Seal_UseSkillAddHp", "0.1");
    const auto bandage = owner->Carry("PVPAddHPElement", "0.3");
    bandage->currentValue = 100;
    // Almost no health is left, so that the cap at the maximum does not hide either heal.
    owner->hp = 1;
    bandage->Use();
    EXPECT_EQ(bandage->currentValue, 0);
    // The seal hears of the use before the bandage heals.
    const float max = owner->MaxHp();
    // The seal's tenth is cut to whole points and the bandage's share is not: with a maximum of
    // 1005 it is 1 + 100 + 301.5 = 402.5.
    EXPECT_EQ(owner->hp, Min(max, 1 + static_cast<float>(TruncateToInt(max * 0.1f)) + max * 0.3f));
}

TEST_F(PVPSkills, TheCriticalStrikePrimesHeadShotsForItsArrowsOnly) {
    const auto strike = owner->Carry("PVPCriticalElement", "3_0.5");
    // Shot before the use, so it must not take one of the three primed arrows.
    owner->Shoot();
    strike->Use();
    for (int arrow = 0; arrow < 2; ++arrow) {
        const auto primed = owner->Shoot();
        // Called for its side effect: working out the damage sets `isCritical` on the shooter's
        // stats.
        other->stats->GetHurtDamage(owner, primed, HitMaterial::Head);
        EXPECT_TRUE(owner->stats->isCritical);
    }
    EXPECT_TRUE(owner->States().ContentState(SpecialStateID::CriticalPercent));
    // The third arrow after the use is the last primed one, and the state goes as it is shot. The
    // fourth is plain again.
    owner->Shoot();
    EXPECT_FALSE(owner->States().ContentState(SpecialStateID::CriticalPercent));
    other->stats->GetHurtDamage(owner, owner->Shoot(), HitMaterial::Head);
    EXPECT_FALSE(owner->stats->isCritical);
}

TEST_F(PVPSkills, PiercingTheDefenceLastsOneArrowWithTheSealsShare) {
    owner->WearSeal("Seal_IgnoreDefenseSkill", "0.5");
    const auto pierce = owner->Carry("PVPIgnoreDefenseElement", "1");
    // Measured before the use, as the base for both comparisons below.
    const float plain = other->stats->GetHurtDamage(owner, owner->Shoot(), HitMaterial::Body);
    pierce->Use();
    const auto primed = owner->Shoot();
    // The state ends with the shot, but the arrow keeps the bonus, so its damage can be worked out
    // later. The skill's 1 and the seal's 0.5 come on top of the plain damage, 2.5 times in all.
    EXPECT_FALSE(owner->States().ContentState(SpecialStateID::NextArrowHurtPercent));
    EXPECT_NEAR(other->stats->GetHurtDamage(owner, primed, HitMaterial::Body), plain * 2.5f, 3);
    EXPECT_EQ(other->stats->GetHurtDamage(owner, owner->Shoot(), HitMaterial::Body), plain);
}

TEST_F(PVPSkills, IgnoringHurtHoldsThroughItsCountAndBreaksWithANotice) {
    const auto ignore = owner->Carry("PVPIgnoreHurtElement", "2");
    List<Ref<IRole>> broken;
    Events::Event_PVP_OnBrokenSkillShield.Register({other, [&broken](const Ref<IRole>& role) { broken.Add(role); }});
    owner->WearSeal("Seal_BrokenShieldAddDefensePercent", "1_5");
    // Read before the shield breaks, since the seal raises the defence only at that moment.
    const float defence = owner->stats->GetDefense();
    ignore->Use();
    const float full = owner->hp;
    // The attribute 2 is a count of hits: the first leaves the state on, the second is still
    // ignored but ends it and sends the notice, and the third costs health.
    HitPipeline::Resolve(Hit::Dealt(owner, other, HitMaterial::Body, New<ArrowBase>()));
    EXPECT_TRUE(owner->States().ContentState(SpecialStateID::NextHurtIgnore));
    HitPipeline::Resolve(Hit::Dealt(owner, other, HitMaterial::Body, New<ArrowBase>()));
    EXPECT_EQ(owner->hp, full);
    EXPECT_FALSE(owner->States().ContentState(SpecialStateID::NextHurtIgnore));
    EXPECT_EQ(broken, List<Ref<IRole>>{owner});
    EXPECT_GT(owner->stats->GetDefense(), defence);
    HitPipeline::Resolve(Hit::Dealt(owner, other, HitMaterial::Body, New<ArrowBase>()));
    EXPECT_LT(owner->hp, full);
}

TEST_F(PVPSkills, TheBlockTurnsEveryHitAwayForItsTimeButNotFixedDamage) {
    owner->WearSeal("Seal_BlockSkill", "1");
    owner->WearPassive("PassiveSkill_Block", "0");
    const auto block = owner->Carry("PVPBlockElement", "2").As<PVPBlockElement>();
    // The skill's 2, the seal's 1 and the passive's 0 add up to 3, which is the block's length in
    // seconds, so 3.1 seconds later a plain arrow hurts again.
    EXPECT_EQ(block->Percent(), 3);
    block->OnNPCUseStart(nullptr);
    const float full = owner->hp;
    HitPipeline::Resolve(Hit::Dealt(owner, other, HitMaterial::Body, New<ArrowBase>()));
    EXPECT_EQ(owner->hp, full);
    HitPipeline::Resolve(Hit::Dealt(owner, other, HitMaterial::Body, New<DamageArrow>(other, 5)));
    EXPECT_EQ(owner->hp, full - 5);
    Play(3.1f);
    HitPipeline::Resolve(Hit::Dealt(owner, other, HitMaterial::Body, New<ArrowBase>()));
    EXPECT_LT(owner->hp, full - 5);
}

TEST_F(PVPSkills, ABombSetsOffItsStampsOnEnemiesOnlyAndStampsThemAnew) {
    const Ref<Fighter> third = Enter();
    const auto bomb = owner->Carry("PVPBombElement", "0.5").As<PVPBombElement>();
    // Dead before the bomb is used, so it must stay without a stamp.
    third->Kill(other);
    bomb->OnNPCUseStart(nullptr);
    EXPECT_TRUE(other->States().IsHaveBombSate(owner, SpecialStateID::BombStamp));
    EXPECT_FALSE(third->States().ContentState(SpecialStateID::BombStamp));
    EXPECT_FALSE(owner->States().ContentState(SpecialStateID::BombStamp));
    EXPECT_EQ(other->hp, other->MaxHp());

    // The first use only stamped and cost no health. This one finds the stamp, sets it off and
    // then puts a new one on the same enemy.
    bomb->OnNPCUseStart(nullptr);
    EXPECT_LT(other->hp, other->MaxHp());
    EXPECT_TRUE(other->States().IsHaveBombSate(owner, SpecialStateID::BombStamp));
    EXPECT_FALSE(bomb->isUsingSkill);

    // In camp mode a friend is neither hurt nor stamped.
    owner->stats->pvpCamp = other->stats->pvpCamp = PVPBattleRoleInfo::PVPCamp::B;
    // The old stamp has to go first, or the check below could not tell it from a new one.
    other->States().RemoveState(SpecialStateID::BombStamp);
    bomb->OnNPCUseStart(nullptr);
    EXPECT_FALSE(other->States().ContentState(SpecialStateID::BombStamp));
}

TEST_F(PVPSkills, ShieldsRiseOnceALifeAndSpendBeforeHealth) {
    const auto shield = owner->Carry("PVPShieldSkillElement", "0.5");
    owner->WearSeal("Seal_ShieldSkill", "0.1");
    // Each share is cut to whole points by itself before they are added: a maximum of 1005 gives
    // 502 + 100 = 602, not 603.
    const int skill = TruncateToInt(owner->MaxHp() * 0.5f), seal = TruncateToInt(owner->MaxHp() * 0.1f);
    shield->Use();
    EXPECT_EQ(owner->Shield().ShieldMax(), skill + seal);
    owner->Shield().ChangeValue(-1000);
    // A second use fills the emptied shield again but does not add its share to the maximum a
    // second time.
    shield->Use();
    EXPECT_EQ(owner->Shield().ShieldMax(), skill + seal);
    EXPECT_EQ(owner->Shield().ShieldValue(), skill + seal);

    PVPShieldElement& element = owner->Shield();
    element.Clear();
    element.ChangeMaxValue(20, ShieldMaxType::Skill);
    const float full = owner->hp;
    // 12 of 20 leave 8. The blow of 25 then takes those 8 and 17 from health.
    owner->ChangeHp(12);
    EXPECT_EQ(element.ShieldValue(), 8);
    EXPECT_EQ(owner->hp, full);
    owner->ChangeHp(25);
    EXPECT_EQ(element.ShieldValue(), 0);
    EXPECT_EQ(owner->hp, full - 17);
    element.ChangeMaxValue(15, ShieldMaxType::Seal_BirthShield);
    owner->Kill(other);
    // The death has cleared the shares, the skill's 20 among them, or the maximum would still be
    // 20. Setting the birth share to 0 afterwards must not push it below zero.
    element.ChangeMaxValue(0, ShieldMaxType::Seal_BirthShield);
    EXPECT_EQ(element.ShieldMax(), 0);
    EXPECT_EQ(element.ShieldValue(), 0);
}

TEST_F(PVPSkills, AVolleyShootsAtTheCrossbowsBestWithItsTalentsExtraBolts) {
    // Set before Carry, which counts the bolts. The fraction is dropped, so 10 and 2.5 make 12.
    owner->GetElement<PVPTalentElement>()->talentTypeValue.Set(TalentType::Passive_Eagle, 2.5f);
    const auto volley = owner->Carry("PVPUseHandCrossbowElement", "10_0.3").As<PVPUseHandCrossbowElement>();
    const Ref<WeaponInfo> crossbow = WeaponSystem::Instance().GetWeapon(420101);
    // If the two intervals were equal, the check of the volley's interval would prove nothing.
    ASSERT_NE(crossbow->max_shotInterval, crossbow->GetShotInterval());
    EXPECT_EQ(volley->maxArrowCount, 12);
    EXPECT_EQ(volley->damagePercent, 0.3f);
    EXPECT_EQ(volley->hcWeaponInfo->GetShotInterval(), crossbow->max_shotInterval);
    EXPECT_EQ(volley->hcWeaponInfo->GetMaxArrow(), 12);
    // The damage is that of the owner's own weapon, not of the crossbow.
    EXPECT_EQ(volley->hcWeaponInfo->GetDamage(), owner->stats->weaponInfo->GetDamage());
}

TEST_F(PVPSkills, TheEaglesMarksFallWithItsOwnerUnlessASealKeepsThem) {
    const auto scan = owner->Carry("PVPEagleSkillElement", "0");
    const Ref<Fighter> friendly = Enter();
    friendly->stats->pvpCamp = PVPBattleRoleInfo::PVPCamp::A;
    scan->Use();
    EXPECT_TRUE(owner->Eagle().IsMarked(other));
    EXPECT_FALSE(owner->Eagle().IsMarked(friendly));
    EXPECT_FALSE(owner->Eagle().IsMarked(owner));
    owner->Kill(other);
    EXPECT_TRUE(owner->Eagle().markedRoles.IsEmpty());

    owner->Reborn();
    owner->stats->rote = 3;
    owner->WearSeal("Seal_DieIgnoreRemoveEagle", "1");
    scan->Use();
    // The seal's value is 1, so even a draw this high must keep the marks through the owner's
    // death. The marked fighter's own death still removes its mark.
    Draws(0.999);
    owner->Kill(other);
    EXPECT_TRUE(owner->Eagle().IsMarked(other));
    other->Kill(friendly);
    EXPECT_FALSE(owner->Eagle().IsMarked(other));
}

TEST_F(PVPSkills, DeepenedPoisonTicksHarderForItsTimeAndEndsWithItsOwner) {
    const auto deepen = owner->Carry("PVPPoisonElement", "1_5").As<PVPPoisonElement>();
    other->States().AddPoisonState(owner, 10, 4);
    // Stops just past the first tick of 4, so that the next full second holds exactly one more.
    // Deepened by 1, that tick costs 8.
    Play(1.1f);
    const float afterOne = other->hp;
    EXPECT_EQ(afterOne, other->MaxHp() - 4);
    deepen->Use();
    EXPECT_EQ(deepen->GethurtPercent(), 1);
    Play(1);
    EXPECT_EQ(other->hp, afterOne - 8);
    owner->Kill(other);
    EXPECT_EQ(deepen->GethurtPercent(), 0);
}

TEST_F(PVPSkills, APoisonTickThatKillsEndsItsOwnPoison) {
    // Less than one tick of 4, so the poison is ended from within its own tick, long before its
    // time is up.
    other->hp = 3;
    other->States().AddPoisonState(owner, 10, 4);
    Play(1.5f);
    EXPECT_TRUE(other->isDead);
    EXPECT_FALSE(other->States().ContentState(SpecialStateID::Poison));
}

TEST_F(PVPSkills, TalentsAddTheirPowerAndABotFillsThemFromItsRow) {
    const auto talents = owner->GetElement<PVPTalentElement>();
    talents->talentTypeValue.Set(TalentType::HeadShotPower, 0.2f);
    talents->talentTypeValue.Set(TalentType::Passive_Attack, 0.1f);
    talents->talentTypeValue.Set(TalentType::Passive_WuZang, 0.15f);
    other->States().AddState(SpecialStateID::BloodAnger, 1);
    const RoleHit head{other, owner, nullptr, HitMaterial::Head};
    // 0.2 for the head, 0.1 and 0.15 add up to 0.45 while the victim is in BloodAnger. With the
    // roles swapped the owner is the one struck, and its talents add nothing.
    EXPECT_FLOAT_EQ(talents->GetChangedPowerPercent(head), 0.45f);
    const RoleHit byOther{owner, other, nullptr, HitMaterial::Head};
    EXPECT_EQ(talents->GetChangedPowerPercent(byOther), 0);

    const auto row = New<AITalentData>();
    row->HitBodyPower = 0.3f;
    row->BulletCount = 2;
    row->level = 7;
    const auto record =
        New<PVPAIBattleRoleInfo>(New<PVPAIInfo>(1, false), nullptr, owner->stats->weaponInfo, List<Ref<SealInfo>>{},
                                 owner->stats->equipedInfoDir, false, 1, PVPBattleRoleInfo::PVPCamp::None, row);
    // The record must be in place before the element is made, because the element fills its values
    // from the record's row. The fighter gets its own stats back at the end, before the fixture is
    // taken down.
    other->battleRoleInfo = record;
    const auto bot = New<PVPAITalentElement>(other);
    EXPECT_EQ(bot->GetTalentValue(TalentType::HitBodyPower), 0.3f);
    EXPECT_EQ(bot->GetTalentValue(TalentType::BulletCount), 2);
    EXPECT_EQ(bot->talentLevel, 7);
    bot->Dispose();
    other->battleRoleInfo = other->stats;
}

}  // namespace
}  // namespace game
