// The player's weapon in a defence: it reads its figures from the player's defence values, so that the worn magicka
// change its shots there and nowhere else, and a defender's chance to skip a reload empties and refills it at once.

#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/gve/DefenceField.h"
#include "game/gve/magicka/MagickaSystem.h"
#include "game/gve/ui/DefenceWindowNames.h"
#include "game/player/animation/AnimPlay.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/UIViewBase.h"
#include "support/Battle.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using support::RunUntil;

constexpr int kBow = 130101, kCrossbow = 420101, kDarts = 320101;
constexpr int kFastFire = 3, kBaseDamage = 21;
constexpr int kTopLevel = 10;
/// Longer than any weapon takes to bring up its next arrow, shorter than any reload.
constexpr float kNoReloadSeconds = 1.2f;

// Gives the player this magicka at the top level and puts it on. The tests call it before the
// battle is entered, so the fighter starts out with it.
void Wear(int magicka) {
    MagickaSystem& system = MagickaSystem::Instance();
    system.GetNewMagicka(system.GetMagickaInfo(magicka), kTopLevel)->AutoEquip();
}

/// Presses, holds long enough for a bow's full draw, and lets go.
void Shoot(const Ref<Weapon>& weapon) {
    weapon->FireDown();
    // A tenth of a second beyond the full draw, so that rounding to whole frames can't leave the
    // shot half drawn.
    const float hold = weapon->info->GetDrawFullTime() + 0.1f;
    for (float held = 0; held < hold; held += support::kFrameSeconds) {
        RunFrames();
        // Passes the time held including the frame just run, so the first call gets one frame's
        // length and not 0.
        weapon->FireContinue(held + support::kFrameSeconds);
    }
    weapon->FireUp();
}

/// How long the weapon takes to bring up the next arrow after a shot.
float NextArrowSeconds(const Ref<Role>& role) {
    const Ref<Weapon> weapon = role->weapon;
    Shoot(weapon);
    // The animation exists once the arrow is being brought up, so its length is read one frame
    // after that phase begins. With no animation the result is 0, which matches no real interval.
    EXPECT_TRUE(RunUntil([&] { return role->ContainBuff(BuffID::EquipArrow); }, 3));
    RunFrames();
    return weapon->curAnimPlay ? weapon->curAnimPlay->playTime : 0;
}

class CampaignShots : public support::BattleTest {};

TEST_F(CampaignShots, WornMagickaNeitherQuickenNorSpareTheBow) {
    Wear(kFastFire);
    Enter(100101);
    StartFight();
    ASSERT_EQ(weapon->info->type, WeaponType::CompositeArch);
    // A campaign fighter doesn't get the magicka element at all, so the interval below is the
    // weapon's plain one although the magicka is worn.
    EXPECT_FALSE(role->GetElement<MagickaElement>());
    EXPECT_FLOAT_EQ(NextArrowSeconds(role), weapon->info->GetShotInterval());
    EXPECT_FALSE(weapon->IsIgnoreReload()) << "only a defence skips reloads";
}

/// A defence entered with the given weapon in hand and magicka worn.
class DefenceShots : public testing_defence::DefenceField {
protected:
    // Derived fixtures set these two in their constructors, before SetUp runs, and BeforeEntry
    // applies them.
    int weaponID = kBow;
    List<int> worn;

    void BeforeEntry() override {
        WeaponSystem::Instance().currentWeapon = WeaponSystem::Instance().GetWeapon(weaponID);
        for (const int magicka : worn) Wear(magicka);
    }
    // The order matters: the weapon must be in hand before its container can be filled, and the
    // loaded arrow is refreshed from the full container.
    void SetUp() override {
        DefenceField::SetUp();
        ASSERT_TRUE(RunUntil([] { return Me()->IsArmed(); }, 5));
        Me()->InitBirthProperty();
        // Full, as at the start of a battle.
        Me()->weapon->ArrowContainer->Reload(false, true);
        Me()->weapon->RefreshArrow();
        RunFrames(2);
    }

    static Ref<GVEDefenderBattleRoleInfo> Values() { return GVEDefenderBattleRoleInfo::Of(Me()); }
    // Ready means that none of the four weapon phases is running, an arrow is loaded and the
    // fighter may move on. Checking the phases alone could let a shot start too early.
    static bool IsReady() {
        const List<BuffID> phases = {BuffID::Draw, BuffID::Shot, BuffID::EquipArrow, BuffID::Reload};
        const auto isBusy = [](BuffID id) { return Me()->ContainBuff(id); };
        return !phases.Any(isBusy) && Me()->weapon->LoadedArrow() && Me()->canNextNode;
    }
    static bool AwaitReady() { return RunUntil(&IsReady, 5); }
};

class WornMagicka : public DefenceShots {
protected:
    WornMagicka() { worn = {kFastFire, kBaseDamage}; }
};

TEST_F(WornMagicka, QuickenThePlayersBowAndSharpenItsHits) {
    const Ref<GVEDefenderBattleRoleInfo> values = Values();
    ASSERT_TRUE(values);
    EXPECT_EQ(Me()->battleRoleInfo, values) << "the weapon reads the defence values";
    EXPECT_EQ(values->equipedMagicka.Count(), 2);
    const float quicker = values->GetChangedShotIntervalPercent();
    ASSERT_GT(quicker, 0);
    const Ref<WeaponInfo> bow = Me()->weapon->info;
    // The bonus divides the interval instead of being taken off it: 0.25 would turn 1 second into
    // 1 / 1.25 = 0.8.
    EXPECT_FLOAT_EQ(NextArrowSeconds(Me()), bow->GetShotInterval() / (1 + quicker));

    const Ref<Constant> figures = Constant::Of(ConstantGroup::GVECombat);
    // The expected damage without magicka: the bow's own figure times two factors, which the table
    // keeps as text.
    const float plain = bow->GetDamage() * Util::ToFloat(figures->value3) * Util::ToFloat(figures->value2);
    const float sharper = values->GetAttackChangedDamagePercent(Monster({0, 0, 0}), nullptr, HitMaterial::Body);
    ASSERT_GT(sharper, 0);
    // The bonus comes on top as a share of the plain damage, so a bonus of 0.5 would turn 40 into
    // 60.
    EXPECT_FLOAT_EQ(values->DamageTo(Monster({2, 0, 0}), nullptr, HitMaterial::Body), plain * (1 + sharper));
}

struct SkipCase {
    int weaponID;
    float chance;
};

// Runs each weapon with a chance of 0 and of 1, so that no outcome depends on luck.
class ReloadSkip : public DefenceShots, public testing::WithParamInterface<SkipCase> {
protected:
    ReloadSkip() { weaponID = GetParam().weaponID; }
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ReloadSkip,
                         testing::Values(SkipCase{kBow, 0}, SkipCase{kBow, 1}, SkipCase{kCrossbow, 0},
                                         SkipCase{kCrossbow, 1}, SkipCase{kDarts, 0}, SkipCase{kDarts, 1}),
                         [](const auto& info) {
                             // Gives names such as 130101_Skips. Test names may hold just letters,
                             // digits and underscores, so the chance is written as a word.
                             return fmt::format("{}_{}", info.param.weaponID,
                                                info.param.chance > 0 ? "Skips" : "Reloads");
                         });

TEST_P(ReloadSkip, EmptyingTheWeaponRefillsItAtOnceOnlyWhenTheChanceHits) {
    const bool skips = GetParam().chance > 0;
    // Set after the fixture has filled the weapon, so it takes the place of whatever chance the
    // fighter came with.
    Values()->ignoreReload = GetParam().chance;
    int popped = 0;
    Events::Event_PopIgnoreReloadEffect.Register({Me(), [&popped] { ++popped; }});
    const Ref<Weapon> weapon = Me()->weapon;
    const float reloadSeconds = Values()->GetReloadTime();
    // The later check gives a skipped reload 1.2 seconds. It proves something only if a real
    // reload takes longer.
    ASSERT_GT(reloadSeconds, kNoReloadSeconds);
    const int full = weapon->ArrowContainer->arrowCount();

    // Empty by shots, and then by hand after one more.
    const auto ranDry = [&] { return popped > 0 || Me()->ContainBuff(BuffID::Reload); };
    // Stops after maxCount + 1 shots at the latest, so a weapon that never runs dry fails the
    // assertion below instead of looping on.
    for (int shot = 0; shot <= weapon->ArrowContainer->maxCount && !ranDry(); ++shot) {
        Shoot(weapon);
        RunUntil([&] { return ranDry() || IsReady(); }, 5);
    }
    ASSERT_TRUE(ranDry());
    EXPECT_EQ(popped, skips ? 1 : 0);
    const Ref<Entity> flare = Windows().Get(defenceui::GVEHUDUI)->viewBase()->entity->FindDescendant("ReloadEffect");
    EXPECT_EQ(flare && flare->IsActive(), skips) << "the HUD flares over the reload button";
    if (skips) Shot(fmt::format("gve-reload-skipped-{}", GetParam().weaponID));
    if (skips) {
        EXPECT_TRUE(RunUntil(&IsReady, kNoReloadSeconds)) << "a skipped reload leaves no reload behind";
    } else {
        // Looks halfway through, when a real reload must still be running.
        RunSeconds(reloadSeconds / 2);
        EXPECT_TRUE(Me()->ContainBuff(BuffID::Reload)) << "the reload plays out";
    }
    ASSERT_TRUE(AwaitReady());
    // Both ways end with the same full container; they differ in the time taken.
    EXPECT_EQ(weapon->ArrowContainer->arrowCount(), full);

    // One shot first, so that the weapon isn't full when it is emptied and reloaded by hand.
    Shoot(weapon);
    ASSERT_TRUE(AwaitReady());
    weapon->ArrowContainer->GetArrowAfterFire(false);
    weapon->ReloadArrow(false);
    // The count runs on from the first time, so a second skip makes 2.
    EXPECT_EQ(popped, skips ? 2 : 0);
    EXPECT_EQ(Me()->ContainBuff(BuffID::Reload), !skips);
    ASSERT_TRUE(AwaitReady());
}

TEST_F(DefenceShots, EveryRollOfTheChanceIsItsOwn) {
    Values()->ignoreReload = 0.5f;
    int skipped = 0;
    // At a chance of 0.5 about 50 of 100 rolls skip. A roll made once and then kept would give 0
    // or 100, well outside the wide limits of 20 and 80, which chance alone will hardly ever
    // cross.
    for (int roll = 0; roll < 100; ++roll) skipped += Me()->weapon->IsIgnoreReload();
    EXPECT_GT(skipped, 20);
    EXPECT_LT(skipped, 80);
    Values()->ignoreReload = 0;
    EXPECT_FALSE(Me()->weapon->IsIgnoreReload());
}

}  // namespace
}  // namespace game
