/*
 * Tests the weapons of computer-run fighters in two families: PVPAIWeapon, which a PVPAttacker
 * carries, and RoleAIWeapon, whose GetInstance picks a class by weapon type. The usual path is
 * Bot, Dress, a weapon on a record from Weapon, Init, and OnLoadWeaponComplete with the model,
 * after which arrows are filled, fired, returned and counted. The view has to be dressed before
 * the model is handed over, since the weapon hangs on the view's points.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/weapons/BotWeapons.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/data/enums/AIModelID.h"
#include "game/player/arrows/HidderDarts.h"
#include "game/pvp/PVPAIMatch.h"
#include "game/pvp/PVPMatchSystem.h"
#include "support/Content.h"
#include "support/Fighters.h"

namespace game {
namespace {

/// Bots with a hand-made view: a bow point, a right hand holding the arrow that their pools copy, and a head.
class BotWeapons : public support::FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        // The states share one looping clip, since the tests ask which state is playing and not
        // how it looks. Gong_SCGJ_LMG has no state here and is checked by name alone.
        support::AddContent({{"animation/botweapons.yaml", R"(
            Test/BotBowStill: {length: 1, loop: true}
            Test/BotBow:
              states: {Base.Gong_SCGJ: Test/BotBowStill, Base.Gong_SheJian: Test/BotBowStill,
                       Base.Gong_LMG_DaiJi: Test/BotBowStill, Base.Rest: Test/BotBowStill}
        )"}});
        // The match's fighter data is set up before a test asks for a bot or for the fallback
        // weapon.
        PVPAIMatch::InitPVPAIInfos();
        PVPMatchSystem::Instance().InitNpcInfo();
        model = support::Build(R"(
            PVPAIWeaponTransform: {arrowPoint: Nock}
            Animator: Test/BotBow
            /Nock: {position: [0, 0.2, 0]}
        )");
        // Switched off, because it serves as the model given to OnLoadWeaponComplete and should
        // not show by itself.
        model->SetActive(false);
    }
    void TearDown() override {
        // The bots are made by this fixture, so it disposes of them itself, before the base takes
        // the rest down.
        for (const auto& bot : bots) bot->Dispose();
        FighterTest::TearDown();
    }

    // Makes a bot that has no view yet; a test that needs hands, head or a bow point calls Dress
    // next.
    Ref<PVPAttacker> Bot() {
        const auto item = New<AIItem>();
        item->ID = 5;
        item->type = AISubType::PVPAttacker;
        item->model = AIModelID::PVPAttacker;
        const auto bot = New<AIInfo>()->ChangeData(item)->CreatAI(nullptr).As<PVPAttacker>();
        bots.Add(bot);
        return bot;
    }
    /// Gives the bot a view without a look.
    Ref<RoleAITransform> Dress(const Ref<AIBase>& bot) {
        // The arrow lies under the hand at the path rHandArrow names and starts switched off. It
        // has a NormalArrow and a trigger collider, so the tests can follow both the copies and
        // their colliders.
        const Ref<Entity> body = support::Build(R"(
            RoleAITransform: {BowPoint: Bow, RightHandPoint: Hand, HeadPoint: Head, rHandArrow: Hand/Arrow}
            /Bow: {position: [0.3, 1.4, 0]}
            /Hand: {position: [0.3, 1.3, 0.2], /Arrow: {NormalArrow: {longArrow: Long, shotArrow: Short}, SphereCollider: {radius: 0.04, isTrigger: true}, active: false, /Long: {}, /Short: {}}}
            /Head: {position: [0, 1.7, 0]}
        )");
        const auto view = body->Get<RoleAITransform>();
        bot->aiView = view;
        return view;
    }
    // Starts from the fallback record and sets type and maxArrow, so the other fields keep the
    // fallback's values.
    static Ref<WeaponInfo> Weapon(WeaponType type, int maxArrow = 3) {
        const auto weapon = PVPMatchSystem::GetFallbackPvpAiWeapon();
        weapon->type = type;
        weapon->maxArrow = maxArrow;
        return weapon;
    }

    Ref<Entity> model;
    List<Ref<PVPAttacker>> bots;
};

TEST_F(BotWeapons, ABotsBowTakesNocksAndCountsItsArrows) {
    const auto bot = Bot();
    const auto view = Dress(bot);
    const auto weapon = New<PVPAIWeapon>(bot, Weapon(WeaponType::CompositeArch, 2));
    weapon->Init();
    EXPECT_FALSE(weapon->IsComplete()) << "the model has not come yet";
    weapon->OnLoadWeaponComplete(model);
    ASSERT_TRUE(weapon->IsComplete());
    EXPECT_EQ(weapon->weapon->entity->Parent(), view->BowPoint.Lock());
    // A bow is one model; the second one appears with HandArch.
    EXPECT_FALSE(weapon->mirrorWeapon);

    // Filling puts a copy of the view's arrow in the right hand. SetArrow2Bow then moves that same
    // arrow to the model's Nock, turned by -90 degrees about y.
    weapon->Filling();
    const Ref<ArrowBase> first = weapon->currentArrow.Lock();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entity->Parent(), view->RightHandPoint.Lock());
    EXPECT_TRUE(first->entity->IsActive());
    EXPECT_EQ(first->owner.Lock(), Ref<IRole>(bot));
    EXPECT_NE(first->entity, view->rHandArrow->entity) << "the view's own arrow is only the pattern";
    weapon->SetArrow2Bow();
    EXPECT_EQ(first->entity->Parent(), weapon->weapon->arrowPoint.Lock());
    EXPECT_LT(Angle(first->entity->LocalRotation(), FromEuler({0, -90, 0})), 0.01f);

    // Arrows in the hand strike nothing; the one shot does.
    const auto striking = [](const Ref<ArrowBase>& arrow) {
        // Hidden::Include takes in switched-off children too, so what decides is the collider's
        // own flag and not whether its entity is active.
        return arrow->entity->GetAllInChildren<Collider>(Hidden::Include).Any([](const Ref<Collider>& collider) {
            return collider->IsEnabled();
        });
    };
    EXPECT_FALSE(striking(first));
    // The collider was off in the hand, so firing has to switch it on, or the shot would pass
    // through its target.
    first->Fire(bot, first->entity->Position(), Vec3(0, 0, 1), 10, 0);
    EXPECT_TRUE(striking(first));

    weapon->Filling();
    EXPECT_NE(weapon->currentArrow.Lock(), first) << "a bot always takes a fresh arrow";
    // A return switches the arrow off and puts it among the unused. The second return must not
    // list it again, or the pool could give one arrow to two shots.
    weapon->AIArrowContainer->ReturnArrow(first);
    EXPECT_FALSE(first->entity->IsActiveSelf());
    weapon->AIArrowContainer->ReturnArrow(first);
    EXPECT_EQ(weapon->AIArrowContainer->arrowPool()->UnUsed().Count(), 1) << "a second return is ignored";

    EXPECT_FALSE(weapon->NeedReload());
    // Three shots from a magazine of 2 end at 0 and not at -1, so the count stops at empty.
    for (int shot = 0; shot < 3; ++shot) weapon->OnFire();
    EXPECT_EQ(weapon->currentArrowCount, 0);
    EXPECT_TRUE(weapon->NeedReload());
    // A reload brings the count back to maxArrow, which is 2 here.
    weapon->OnRealod();
    EXPECT_EQ(weapon->currentArrowCount, 2);
    EXPECT_EQ(weapon->Damage(), 0);
}

TEST_F(BotWeapons, ABotWithoutAWeaponRecordTakesTheFallback) {
    // No view, Init or model is needed: the record, the name and the count are set on
    // construction.
    const auto weapon = New<PVPAIWeapon>(Bot(), nullptr);
    ASSERT_TRUE(weapon->weaponInfo);
    EXPECT_EQ(weapon->name, weapon->weaponInfo->name);
    EXPECT_EQ(weapon->currentArrowCount, weapon->weaponInfo->maxArrow);
}

TEST_F(BotWeapons, ABotsHandCrossbowShowsTwoAndAnimatesTheRightHandOne) {
    const auto bot = Bot();
    const auto view = Dress(bot);
    const auto weapon = New<PVPAIWeapon>(bot, Weapon(WeaponType::HandArch));
    weapon->Init();
    weapon->OnLoadWeaponComplete(model);
    ASSERT_TRUE(weapon->mirrorWeapon);
    EXPECT_EQ(weapon->mirrorWeapon->entity->Parent(), view->RightHandPoint.Lock());
    // Of the two models the animated one is the mirror in the right hand, not the one held in
    // weapon.
    EXPECT_EQ(weapon->animator->entity, weapon->mirrorWeapon->entity);

    const auto left = weapon->weapon->entity->Get<Animator>();
    // Both are put in the rest state first, so that a change in the right one and none in the left
    // can be told apart.
    left->Play("Base.Rest", 0, 0.0f);
    weapon->animator->Play("Base.Rest", 0, 0.0f);
    weapon->PlayAnim(static_cast<int>(PVPNPCAnim::SheJian), 1.5f);
    EXPECT_TRUE(weapon->animator->IsInState("Base.Gong_SheJian"));
    EXPECT_EQ(weapon->animator->speed, 1.5f);
    EXPECT_TRUE(left->IsInState("Base.Rest"));
}

TEST_F(BotWeapons, ABotsWeaponAnimationFollowsItsBodysClip) {
    // The number of a body clip is turned into the name of a weapon state. Several clips may share
    // a name, two of these give an empty one, and 99 below gives Gong_SCGJ.
    const struct {
        PVPNPCAnim body;
        const char* weapon;
    } cases[] = {{PVPNPCAnim::SCGJ_DaiJi, "Gong_SCGJ"},
                 {PVPNPCAnim::LMG_DaiJi, "Gong_LMG_DaiJi"},
                 {PVPNPCAnim::LMG_XunDi, "Gong_LMG_DaiJi"},
                 {PVPNPCAnim::SCGJ_LMG, "Gong_SCGJ_LMG"},
                 {PVPNPCAnim::SheJian, "Gong_SheJian"},
                 {PVPNPCAnim::SN_DaiJi, ""},
                 {PVPNPCAnim::SN_Zuo_SheJi, ""},
                 {PVPNPCAnim::SiWang, "Gong_SCGJ"},
                 {PVPNPCAnim::SN_SheJian_RengNu, "Gong_SCGJ"}};
    for (const auto& c : cases) EXPECT_EQ(PVPAIWeapon::GetAnimName(static_cast<int>(c.body)), c.weapon);
    EXPECT_EQ(PVPAIWeapon::GetAnimName(99), "Gong_SCGJ");

    const auto bot = Bot();
    Dress(bot);
    const auto weapon = New<PVPAIWeapon>(bot, Weapon(WeaponType::CompositeArch));
    weapon->PlayAnim(static_cast<int>(PVPNPCAnim::SheJian), 1) /* no model yet: nothing */;
    weapon->OnLoadWeaponComplete(model);
    weapon->animator->Play("Base.Rest", 0, 0.0f);
    // This clip maps to an empty name, which means no change: the bow stays in the state it was
    // in.
    weapon->PlayAnim(static_cast<int>(PVPNPCAnim::SN_DaiJi), 1);
    EXPECT_TRUE(weapon->animator->IsInState("Base.Rest"));
    weapon->PlayAnim(static_cast<int>(PVPNPCAnim::SCGJ_DaiJi), 1);
    EXPECT_TRUE(weapon->animator->IsInState("Base.Gong_SCGJ"));
    // The state stays at Gong_SCGJ from the clip before, though SheJian would otherwise have moved
    // it on.
    weapon->animator->SetEnabled(false);
    weapon->PlayAnim(static_cast<int>(PVPNPCAnim::SheJian), 1);
    EXPECT_TRUE(weapon->animator->IsInState("Base.Gong_SCGJ")) << "a switched-off controller plays nothing";
}

TEST_F(BotWeapons, ABotsClipSetsWhatItIsDoingAndMovesItsBowAlong) {
    const auto bot = Bot();
    Dress(bot);
    // The weapon is the bot's own here, so that the calls below reach the bow through the bot.
    bot->pvpAIWeapon->OnLoadWeaponComplete(model);
    const auto bow = bot->pvpAIWeapon->animator.Lock();
    ASSERT_TRUE(bow);
    // One call sets the station, the bow's state and the bow's speed, here 0.5.
    bot->PlayAnim("SheJian", 0.5f);
    EXPECT_EQ(bot->station, PVPAIStation::Fire);
    EXPECT_TRUE(bow->IsInState("Base.Gong_SheJian"));
    EXPECT_EQ(bow->speed, 0.5f);
    bot->PlayRoleAnim("HuanDanJia", 1);
    EXPECT_EQ(bot->station, PVPAIStation::Reload);
    EXPECT_TRUE(bow->IsInState("Base.Gong_SheJian")) << "a clip of the body alone leaves the bow";
    // An unknown name sets the station back to Idle and still moves the bow, unlike the body clip
    // before it.
    bot->PlayAnim("NoSuchClip", 1);
    EXPECT_EQ(bot->station, PVPAIStation::Idle);
    EXPECT_TRUE(bow->IsInState("Base.Gong_SCGJ")) << "an unknown clip counts as standing";
}

TEST_F(BotWeapons, ARoleFightersWeaponIsChosenByItsType) {
    const auto bot = Bot();
    Dress(bot);
    EXPECT_TRUE(RoleAIWeapon::GetInstance(bot, Weapon(WeaponType::HandArch)).Is<RoleAIWeapon_HandCross>());
    EXPECT_TRUE(RoleAIWeapon::GetInstance(bot, Weapon(WeaponType::Hidden)).Is<RoleAIWeapon_Hidden>());
    EXPECT_TRUE(RoleAIWeapon::GetInstance(bot, Weapon(WeaponType::CompositeArch)).Is<RoleAIWeapon_Bow>());

    const auto bow = RoleAIWeapon::GetInstance(bot, Weapon(WeaponType::CompositeArch));
    // Before Init and the model there is no arrow to measure from, and the result is null and not
    // an empty list, so it has to be tested before First() is called.
    EXPECT_FALSE(bow->GetFireDirector(Vec3(0, 0, 10), Quat(1, 0, 0, 0))) << "no arrow, no shot";
    bow->Init();
    bow->OnLoadWeaponComplete(model);
    ASSERT_TRUE(bow->IsComplete());
    ASSERT_TRUE(bow->currentArrow) << "a loaded bow takes its arrow";
    const Vec3 from = bow->currentArrow->entity->Position();
    // The direction runs from the arrow to the target and has length 1: four units ahead along z
    // become (0, 0, 1).
    const auto aim = bow->GetFireDirector(from + Vec3(0, 0, 4), Quat(1, 0, 0, 0));
    ASSERT_TRUE(aim);
    EXPECT_LT(glm::length(aim->First() - Vec3(0, 0, 1)), 1e-4f);
    // With target and arrow at one point the distance is 0, and a plain normalising would divide
    // by it. The zero vector has to come back instead.
    EXPECT_EQ(bow->GetFireDirector(from, Quat(1, 0, 0, 0))->First(), Vec3(0)) << "a target on the arrow";
    bow->SetArrowBowActive(false);
    EXPECT_FALSE(bow->currentArrow->entity->IsActiveSelf());
    EXPECT_EQ(bow->GetAnimName(RoleAIAnimName::Attack), "Gong_SheJian");
    EXPECT_EQ(bow->GetAnimName(RoleAIAnimName::Reload), "Gong_SCGJ");
    // The arrow on the bow was switched off just above, yet the one spawned for the shot has to be
    // active.
    const Ref<ArrowBase> shot = bow->SpawnArrow();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->entity->IsActive());
}

TEST_F(BotWeapons, AHiddenWeaponThrowsFiveDartsFiveDegreesApart) {
    const auto bot = Bot();
    Dress(bot);
    const auto hidden = RoleAIWeapon::GetInstance(bot, Weapon(WeaponType::Hidden)).As<RoleAIWeapon_Hidden>();
    // No model is handed over in this test: a hidden weapon is complete after Init alone.
    hidden->Init();
    ASSERT_TRUE(hidden->IsComplete());
    ASSERT_TRUE(hidden->hiddenArrow);
    EXPECT_EQ(hidden->hiddenArrow->Name(), "HiddenArrow");
    ASSERT_TRUE(hidden->currentArrow);
    // The dart hangs on the weapon's own HiddenArrow entity and not on the view's right hand,
    // where a bow's arrow goes.
    EXPECT_EQ(hidden->currentArrow->entity->Parent(), hidden->hiddenArrow.Lock());
    EXPECT_TRUE(hidden->currentArrow.Lock().Is<HidderDarts>()) << "a dart, not the view's arrow";

    const Vec3 from = hidden->hiddenArrow->Position();
    const auto darts = hidden->GetFireDirector(from + Vec3(0, 0, 10), Quat(1, 0, 0, 0));
    ASSERT_TRUE(darts);
    ASSERT_EQ(darts->Count(), 5);
    // The straight dart comes first, then the pairs at 5 and 10 degrees, the plus side before the
    // minus side.
    const float expected[] = {0, 5, -5, 10, -10};
    for (int k = 0; k < 5; ++k) {
        const Vec3 dir = (*darts)[k];
        // atan2(x, z) is the angle to the side, measured from z: x = 0.087 and z = 0.996 give 5
        // degrees.
        const float degrees = glm::degrees(std::atan2(dir.x, dir.z));
        EXPECT_NEAR(degrees, expected[k], 1e-3f) << "dart " << k;
        EXPECT_NEAR(dir.y, 0, 1e-5f);
    }
    // Hiding acts on the entity that holds the darts, where a bow switches off the arrow itself.
    hidden->SetArrowBowActive(false);
    EXPECT_FALSE(hidden->hiddenArrow->IsActiveSelf());
}

TEST_F(BotWeapons, AHandCrossbowHidesForTheLastQuarterOfItsReload) {
    const auto bot = Bot();
    Dress(bot);
    const auto cross = RoleAIWeapon::GetInstance(bot, Weapon(WeaponType::HandArch));
    // The model alone gives the crossbow its second half; Init is not called.
    cross->OnLoadWeaponComplete(model);
    ASSERT_TRUE(cross->mirrorWeapon);
    EXPECT_FALSE(cross->currentArrow) << "a crossbow is filled by its holder";
    EXPECT_EQ(cross->GetAnimName(RoleAIAnimName::Attack), "");
    const auto head = bot->aiView.Lock()->HeadPoint->Position();
    // With no arrow to measure from, the crossbow aims from the head: a target 3 units to the side
    // of it gives (1, 0, 0).
    EXPECT_LT(glm::length(cross->GetFireDirector(head + Vec3(3, 0, 0), Quat(1, 0, 0, 0))->First() - Vec3(1, 0, 0)),
              1e-4f);

    // The reload lasts 2 seconds, so its last quarter begins at 1.5. The checks fall at 1.4 (still
    // shown), 1.6 (both halves hidden) and 2.1 (both shown again), so a change to one step moves
    // the checks after it.
    cross->OnStartPlayRealodAnim(2);
    Play(1.4f);
    EXPECT_TRUE(cross->weapon->entity->IsActiveSelf());
    Play(0.2f);
    EXPECT_FALSE(cross->weapon->entity->IsActiveSelf());
    EXPECT_FALSE(cross->mirrorWeapon->entity->IsActiveSelf());
    Play(0.5f);
    EXPECT_TRUE(cross->weapon->entity->IsActiveSelf());
    EXPECT_TRUE(cross->mirrorWeapon->entity->IsActiveSelf());
}

}  // namespace
}  // namespace game
