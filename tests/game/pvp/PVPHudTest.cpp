// The HUD of a match entered as the lobby enters it, told of hits and kills as the combatants tell it.

#include <cmath>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/io/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Control.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPAspects.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/battle/kinds/pvp/combat/CombatModifiers.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/kinds/pvp/skills/PVPSkillElementBase.h"
#include "game/battle/kinds/pvp/skills/PVPSkills.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/player/Role.h"
#include "game/player/animation/AnimPlay.h"
#include "game/player/animation/PlayerAnimationCtrl.h"
#include "game/player/arrows/ArrowContainer.h"
#include "game/player/buffs/Buff.h"
#include "game/player/elements/PropertyElements.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/player/elements/SpecialStates.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPTest.h"
#include "game/pvp/seals/SealInfo.h"
#include "game/pvp/seals/SealSystem.h"
#include "game/pvp/ui/MatchWindowNames.h"
#include "game/pvp/ui/PVPHud.h"
#include "game/pvp/ui/PVPHudCards.h"
#include "game/pvp/ui/PVPHudSkills.h"
#include "game/pvp/ui/PVPPrepareUI.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/framework/UIBtnBase.h"
#include "support/Controls.h"
#include "support/Fighters.h"
#include "support/Frames.h"
#include "support/Game.h"
#include "support/Network.h"

namespace game {
namespace {

/// The HUD of a match on the market, entered as the lobby enters it, with its bots held still: the player wears two
/// seals and a blocking skill whose charge the tests set, and the tests tell the HUD of hits and kills by combatants
/// who are not on the map.
class PVPHud : public support::GameTest {
protected:
    static BattlePVPController& Match() { return *game::Battle<BattlePVPController>(); }

    // Prepares the match in an order that matters. The download has to be complete and the seals
    // worn before the level is chosen, and the level's own numbers are replaced before
    // EnterBattle, so that the match starts with them. The bots are frozen only once the HUD is
    // open and they stand on the map, and the test's skill goes in last, when there is a role to
    // carry it.
    void SetUp() override {
        GameTest::SetUp();
        DownloadMgr::Download("pvp", DownloadPriorty::Queue);
        ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
        for (const int seal : {103, 205})
            SealSystem::Instance().Equip(New<SealInfo>(Table<Seal>().WithID(seal)), false);
        ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
        const auto& self = PVPController::Instance().pvplevel->selfData;
        self->time = kMatchSeconds;
        self->rebornTime = kRebornSeconds;
        self->consumptionDiamond = kRebirthDiamonds;
        Match().EnterBattle(false);
        // The match counts as begun when the HUD is open and seven bots are there, each with a
        // controller and past the behaviour Model_PVP_Attacker_Bron. Without that last condition
        // the freeze below could catch a bot still in it. The controller is tested before its
        // behaviour is asked for, as a bot may not have one yet.
        const auto fighting = [] {
            const auto ai = BattleCtrl<BattlePVPAIController>();
            return Windows().IsOpen(WinName::HudUI) && ai && ai->curAIList.Count() == 7 &&
                   ai->curAIList.All([](const Ref<AIBase>& bot) {
                       return bot->AiCtrl && bot->AiCtrl->BehavCtrl->BtName() != BehaviorName::Model_PVP_Attacker_Bron;
                   });
        };
        ASSERT_TRUE(support::RunUntil(fighting, 40));
        BattleCtrl<BattlePVPAIController>()->FreezeAllAI();
        const Ref<Role> role = Role::Current();
        skill = PVPSkillElement::Create("PVPBlockElement", role,
                                        support::Fighter::Skill("PVPBlockElement", "3", 100, 10, 20))
                    .As<PVPSkillElementBase>();
        skill->info->icon1 = "Defender_Active";
        // Ahead of the suit's own skill, so that the HUD shows this one.
        role->elements.Insert(0, skill);
        // The HUD opened while the role still had its first set of elements. Closing and
        // refreshing its parts by hand makes them look again and find the skill inserted at the
        // front. Hidden ones are included, because several parts stay out of view until something
        // happens.
        for (const Ref<UIViewPartBase>& part : Hud()->entity->GetAllInChildren<UIViewPartBase>(Hidden::Include)) {
            part->OnCloseComplete();
            part->Refresh({});
        }
    }

    static Ref<UIHud> Hud() { return Windows().ViewOf<UIHud>(WinName::HudUI); }

    // The blocking skill made in SetUp. Tests set its charge and press it directly, without going
    // through the HUD's button.
    Ref<PVPSkillElementBase> skill;

    template <class Part>
    static Ref<Part> HudPart() {
        // Looks through hidden entities as well, since panels such as the killer's card are
        // switched off for most of a match.
        return Hud()->entity->GetInChildren<Part>(Hidden::Include);
    }

    /// A combatant with a name and a seal of the second shape, who is not on the map.
    Ref<support::Fighter> Opponent(const std::string& name) {
        // The fighter is also kept in the fixture's list, which holds it for the rest of the test
        // and lets TearDown dispose of it. Its one seal, 201, fills the second slot of a card and
        // leaves the first one empty.
        const Ref<support::Fighter> fighter = New<support::Fighter>();
        fighter->stats->name = name;
        fighter->stats->icon = Assets::Load<Sprite>("UI/Jibie/Head_Huntress");
        fighter->stats->equipedSeal.Add(New<SealInfo>(Table<Seal>().WithID(201)));
        fighters.Add(fighter);
        return fighter;
    }

    // Tells the HUD of a hit on the player without taking any health. Leaving the arrow out means
    // a hit with no arrow to inspect, which is how an ordinary hit is told here.
    static void Hurt(const Ref<IRole>& attacker, const Ref<IArrow>& arrow = {}) {
        Events::Event_PVP_OnAfterRoleHurt.Dispatch(Role::Current(), attacker, HitMaterial::Body, arrow);
    }

    /// The player falls to that hand as a deadly hit tells it, and the match starts the countdown to the revival.
    static void KillPlayer(const Ref<IRole>& killer) {
        // The role is made dead before the events go out, so that a listener asking for its state
        // already sees a fallen player. Two events follow, as there are two kinds of listener: the
        // first speaks of the player's own death and names just the killer, the second of a
        // combatant's death and names the victim too.
        const Ref<Role> role = Role::Current();
        role->hp = 0;
        role->SetDead(true);
        Events::Event_PVP_OnPlayerDie.Dispatch(killer, HitMaterial::Head, nullptr);
        Events::Event_PVP_OnRoleDie.Dispatch(role, killer, HitMaterial::Head, nullptr);
    }

    static constexpr int kMatchSeconds = 600;
    /// The match's wait for a revival follows the look at the one who fell.
    static constexpr int kRebornSeconds = 1;
    // Tests wait for this long and a second more for the player to be back on their feet. It has
    // to be made of the same two parts as the match's own countdown, or the waits would end too
    // early.
    static constexpr float kRebirthSeconds = BattlePVPController::kDieCameraSeconds + kRebornSeconds;
    static constexpr int kRebirthDiamonds = 30;

    // The fighters are disposed of before the base class takes the game down, while what they are
    // attached to still exists.
    void TearDown() override {
        for (const auto& fighter : fighters) fighter->Dispose();
        GameTest::TearDown();
    }

    List<Ref<support::Fighter>> fighters;
};

// A match's clock runs on whatever the player does, so its HUD offers no pause, and Esc opens no pause window.
TEST_F(PVPHud, AMatchOffersNoPause) {
    EXPECT_FALSE(Hud()->entity->FindDescendant("pause")->IsActiveSelf());
    // The key goes through the driver, like a player's own press, and half a second passes so that
    // a window which did open would be seen.
    driver->PressKey(Key::Escape);
    support::RunSeconds(0.5f);
    EXPECT_FALSE(Windows().IsOpen(WinName::GamePauseUI));
    EXPECT_TRUE(Windows().IsOpen(WinName::HudUI));
}

TEST_F(PVPHud, EachAttackerHasOneTipThatLastsWhileTheyKeepHitting) {
    const Ref<UIPVPHurtTip> tips = HudPart<UIPVPHurtTip>();
    ASSERT_TRUE(tips);
    const Ref<support::Fighter> archer = Opponent("Archer"), poisoner = Opponent("Poisoner");

    Hurt(archer);
    support::RunSeconds(0.2f);
    EXPECT_GT(tips->hurtImage->color.a, 0.5f) << "the flash";
    Shot("pvp-hud-hurt");
    // The tip itself is kept, not merely the fact that there is one, so that the check after the
    // second hit can tell a tip that lived on from one that was made again.
    const Ref<PVPHurtTipItem> tip = tips->TipOf(archer);
    ASSERT_TRUE(tip);
    support::RunSeconds(2);
    Hurt(archer);
    // By now 4.2 seconds have passed since the first hit, more than the 3 seconds of a tip and its
    // half second of fading. The tip can still be there only because the second hit, 2 seconds
    // ago, started its time afresh.
    support::RunSeconds(2);
    EXPECT_EQ(tips->TipOf(archer), tip) << "a second hit keeps the tip and restarts its time";
    EXPECT_EQ(tips->TipCount(), 1);

    Hurt(poisoner, New<PoisonArrow>(poisoner, 5));
    EXPECT_FALSE(tips->TipOf(poisoner)) << "poison shows no tip";

    // With the 2 seconds from before, the archer's last hit is now 4 seconds old, past the 3.5
    // after which a tip is gone.
    support::RunSeconds(2);
    EXPECT_EQ(tips->TipCount(), 0) << "gone three seconds after the last hit, and half a second's fade";

    Hurt(archer);
    Hurt(poisoner);
    EXPECT_EQ(tips->TipCount(), 2);
    // Here the player is the killer and the archer the one who falls. The 0.6 seconds that follow
    // are just longer than the half second of the fade, and well short of the 3 seconds after
    // which the poisoner's tip would go by itself.
    Events::Event_PVP_OnRoleDie.Dispatch(archer, Role::Current(), HitMaterial::Body, nullptr);
    support::RunSeconds(0.6f);
    EXPECT_FALSE(tips->TipOf(archer)) << "an attacker's death fades his tip";
    EXPECT_TRUE(tips->TipOf(poisoner));
    KillPlayer(poisoner);
    // A hit told after the death must not bring a tip back. No frame runs before the count is
    // read, so the tips have to be gone at once and not after a fade.
    Hurt(poisoner);
    EXPECT_EQ(tips->TipCount(), 0) << "the player's death takes every tip at once";
}

TEST_F(PVPHud, ThePlayersDeathShowsTheKillerAndTheCountdownToTheirRevival) {
    // Empties the purse, so that the button for reviving at once has to come up disabled.
    Player::player->diamond->Spend(Player::player->diamond->OwnCount());
    const Ref<UIRevengeInfo> card = HudPart<UIRevengeInfo>();
    const Ref<UIPVPRebirth> rebirth = HudPart<UIPVPRebirth>();
    const Ref<UIPVPDetailRank> table = HudPart<UIPVPDetailRank>();
    ASSERT_TRUE(card && rebirth && table);
    EXPECT_FALSE(card->content->IsActiveSelf());
    EXPECT_FALSE(rebirth->RebirthContent->IsActiveSelf());

    const Ref<support::Fighter> killer = Opponent("Valdu12345678");
    KillPlayer(killer);
    support::RunSeconds(0.1f);
    EXPECT_TRUE(card->content->IsActiveSelf());
    EXPECT_EQ(card->roleNameText->GetText(), "Valdu12345678");
    // The card has one cell for each of the four shapes, whatever the killer wears. This one wears
    // a single seal, so cell 0 shows its empty mark and cell 1 does not.
    ASSERT_EQ(card->sealItems.Count(), 4);
    EXPECT_TRUE(card->sealItems[0]->empty->IsActiveSelf()) << "no seal of the first shape";
    EXPECT_FALSE(card->sealItems[1]->empty->IsActiveSelf()) << "the seal of the second shape";
    EXPECT_FALSE(table->detailButton->entity->IsActiveSelf()) << "no table while dead";

    const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>();
    ASSERT_TRUE(control && control->rebirthTimer);
    EXPECT_TRUE(rebirth->RebirthContent->IsActiveSelf());
    EXPECT_EQ(rebirth->diamondCount->GetText(), "30");
    EXPECT_FALSE(rebirth->rebirthButton->IsInteractable()) << "no diamonds, no revival at once";
    // The countdown shows whole seconds and rounds up: with 1.6 left it reads 2, so it does not
    // show 0 while there is still time to wait.
    EXPECT_EQ(rebirth->timerText->GetText(), "2") << "1.6 s left";
    Shot("pvp-hud-killed");

    ASSERT_TRUE(support::RunUntil([] { return !Role::Current()->isDead; }, kRebirthSeconds + 1));
    support::RunSeconds(0.1f);
    EXPECT_FALSE(rebirth->RebirthContent->IsActiveSelf());
    EXPECT_FALSE(card->content->IsActiveSelf());
    EXPECT_TRUE(table->detailButton->entity->IsActiveSelf());
}

TEST_F(PVPHud, RevivingAtOnceSpendsTheDiamondsAndIsRefusedWithoutThem) {
    const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>();
    Player::player->diamond->Spend(Player::player->diamond->OwnCount());
    KillPlayer(Opponent("Archer"));
    // With nothing in the purse the request must leave the player dead and the countdown running.
    // It is made on the controller directly, since the HUD's button is disabled in this state and
    // could not be tapped.
    control->RebirthWithPay();
    support::RunFrames(2);
    EXPECT_TRUE(Role::Current()->isDead) << "the timer revives them, not a payment they cannot make";

    Player::player->diamond->Earn(kRebirthDiamonds + 5);
    // The panel judged its button when the player fell, with an empty purse. It is told of the
    // death again so that it looks at the 35 diamonds now there; the tap then leaves 35 - 30 = 5.
    HudPart<UIPVPRebirth>()->OnPlayerDie();
    EXPECT_TRUE(HudPart<UIPVPRebirth>()->rebirthButton->IsInteractable());
    Tap("rebirthButton");
    EXPECT_FALSE(Role::Current()->isDead);
    EXPECT_EQ(Player::player->diamond->OwnCount(), 5);
    EXPECT_FALSE(control->rebirthTimer) << "the countdown ends with the revival";
}

// While the player's block holds, the fire and reload buttons are shut: a held fire key draws nothing and its release
// looses nothing. The block's end opens them again, and so does the player's death during it.
TEST_F(PVPHud, TheBlockShutsTheFireButtonUntilItEndsOrThePlayerFalls) {
    const Ref<Role> role = Role::Current();
    const Ref<UIBtnBase> fire = Hud()->entity->FindDescendant("fire")->Get<UIBtnBase>();
    const Ref<UIBtnBase> reload = Hud()->entity->FindDescendant("reload")->Get<UIBtnBase>();
    // Read through the role's present weapon at each call, so the count follows the weapon in
    // hand.
    const auto arrows = [&] { return role->weapon->ArrowContainer->ownerArrow; };
    /// Neither a shot, a reload nor a skill under way.
    const auto ready = [&] {
        using enum BuffID;
        // A press made during any of these states could be swallowed for a reason that has nothing
        // to do with the block. Waiting until none is held leaves the shut button as the one
        // explanation for an arrow that stays in the quiver.
        constexpr BuffID kBusy[] = {Shot, Reload, EquipArrow, Draw, HoldBreath, PVPSkill};
        return role->IsArmed() && std::ranges::none_of(kBusy, [&](BuffID id) { return role->ContainBuff(id); });
    };
    const auto blocks = [&] { return SpecialStateElement::Holds(role, SpecialStateID::FullBlock); };
    /// Holds the fire key past a full draw and lets go: the arrows that left the quiver.
    const auto holdAndLoose = [&] {
        // Returns the difference in the quiver: 1 for a shot and 0 for a press that did nothing.
        // The key is held 0.2 seconds longer than a full draw takes, so that a bow which did hear
        // it would surely have an arrow to loose, and two frames pass for the release to be
        // handled.
        const int before = arrows();
        Input::PressKey(Key::Space);
        support::RunSeconds(role->weapon->info->GetDrawFullTime() + 0.2f);
        Input::ReleaseKey(Key::Space);
        support::RunFrames(2);
        return before - arrows();
    };
    // Presses the skill and answers whether the full block came up within 3 seconds. The wait is
    // needed because the block begins after the bow is put away and the knife raised, not with the
    // press.
    const auto block = [&] {
        skill->PlayerUseSkill();
        return support::RunUntil(blocks, 3);
    };

    ASSERT_TRUE(support::RunUntil(ready, 5));
    ASSERT_TRUE(block());
    EXPECT_FALSE(fire->IsInteractable());
    EXPECT_FALSE(reload->IsInteractable());
    EXPECT_EQ(holdAndLoose(), 0) << "neither the press nor the release reaches the bow";
    EXPECT_FALSE(role->ContainBuff(BuffID::Draw));
    Shot("pvp-hud-blocking");

    // The block's own button ends it early.
    const Ref<UIBtnBase> end = HudPart<UIPVPSkillBlock>()->skillButton.Lock();
    ASSERT_TRUE(end->entity->IsActive());
    // The tap lands on the middle of the button as it stands on the screen, so it also proves that
    // nothing lies over the button and takes the touch. The block must be over by the time the tap
    // returns.
    support::Tap(end->GetWidget()->ScreenRect().Center());
    ASSERT_FALSE(blocks());
    EXPECT_TRUE(fire->IsInteractable());
    EXPECT_TRUE(reload->IsInteractable());
    ASSERT_TRUE(support::RunUntil(ready, 5));
    EXPECT_EQ(holdAndLoose(), 1) << "the fire button draws and looses again";

    // Fallen during a block, the player comes back with the fire open.
    ASSERT_TRUE(support::RunUntil(ready, 5));
    ASSERT_TRUE(block());
    // No frame runs between the death and the two checks, so the buttons have to open in answer to
    // the death event itself.
    KillPlayer(Opponent("Archer"));
    EXPECT_TRUE(fire->IsInteractable());
    EXPECT_TRUE(reload->IsInteractable());
    ASSERT_TRUE(support::RunUntil([&] { return !role->isDead; }, kRebirthSeconds + 1));
    ASSERT_TRUE(support::RunUntil(ready, 5));
    EXPECT_EQ(holdAndLoose(), 1);

    // Even where the block outlives the death: the death alone opens the fire.
    role->GetElement<SpecialStateElement>()->AddTimerState(SpecialStateID::FullBlock, 30);
    // The state added by hand lasts 30 seconds, far beyond the fall that follows. That keeps the
    // block up after the death, and the buttons can then have been opened by nothing but the
    // death.
    ASSERT_FALSE(fire->IsInteractable());
    KillPlayer(Opponent("Archer"));
    EXPECT_TRUE(blocks());
    EXPECT_TRUE(fire->IsInteractable());
    EXPECT_TRUE(reload->IsInteractable());
}

// From the press the skill's buff is held and the bow is put down, then away for the block knife, through the whole
// block and not only its short raise: the block's end, timed out, lowers the knife, spends the charge and gives the
// bow back.
// A second press meanwhile starts nothing, and a fall during the block gives the bow back and lets go of the buff.
TEST_F(PVPHud, TheBlockKeepsTheBowAwayUntilItEndsOrThePlayerFalls) {
    const Ref<Role> role = Role::Current();
    const auto block = skill.As<PVPBlockElement>();
    const auto bowShown = [&] { return role->weapon->entity->IsActiveSelf(); };
    const auto knifeShown = [&] { return role->blockKnife->IsActiveSelf(); };
    const auto casting = [&] { return role->ContainBuff(BuffID::PVPSkill); };
    const auto blocks = [&] { return SpecialStateElement::Holds(role, SpecialStateID::FullBlock); };
    // These two are not opposites. While the bow is being put down it is still shown with the buff
    // already held, so neither is true; a test can therefore wait for one without mistaking the
    // passage between them for it.
    const auto away = [&] { return !bowShown() && knifeShown() && casting() && block->isNotExit; };
    const auto armed = [&] { return bowShown() && !knifeShown() && !casting() && !block->isNotExit; };
    ASSERT_TRUE(role->blockKnife);
    ASSERT_TRUE(support::RunUntil([&] { return role->IsArmed() && armed(); }, 5));

    // The animator is looked up afresh at each use, through the weapon the role holds at that
    // moment, so no stale one is asked after a change of weapon.
    const auto arms = [&] { return role->weapon->animatorCtrl->RoleCtrl->animator.Lock(); };
    // Fills the charge, without which the press would start nothing.
    skill->CompleteTimer();
    skill->PlayerUseSkill();
    support::RunFrames(2);
    EXPECT_TRUE(bowShown() && !knifeShown() && casting()) << "the bow is put down first";
    EXPECT_TRUE(arms()->IsInState("Base.PutDown.0"));
    EXPECT_TRUE(support::RunUntil(away, 1)) << "the knife goes up once the bow is down";
    EXPECT_FALSE(blocks()) << "the block starts at the end of the raise";
    ASSERT_TRUE(support::RunUntil(blocks, 3));
    support::RunSeconds(1);
    EXPECT_TRUE(blocks());
    EXPECT_TRUE(away()) << "the block holds past its raise";
    EXPECT_TRUE(skill->canUse()) << "the charge is spent only at the end";
    // The charge is still there, so a second press is not refused for want of one. What turns it
    // away is that the block is already under way, and bow, knife and buff must stay as they were.
    skill->PlayerUseSkill();
    support::RunFrames(2);
    EXPECT_TRUE(away());
    // A hit turned away strikes a spark off the knife, before the player's face.
    const Ref<Entity> spark = role->blockSealEffect.Lock();
    ASSERT_TRUE(spark);
    // The block is told of a hit it turned away by the event alone; no arrow flies. The spark is
    // placed at a varying spot, so the test accepts a box: up to 0.9 to either side and between
    // 1.2 and 2.3 in height.
    Events::Event_PVP_BlockFullSuccess.Dispatch(role, Opponent("Archer"), HitMaterial::Body, nullptr);
    EXPECT_TRUE(spark->IsActiveSelf());
    const Vec3 at = spark->LocalPosition();
    EXPECT_TRUE(std::abs(at.x) <= 0.9f && at.y >= 1.2f && at.y <= 2.3f) << at.x << ", " << at.y;
    support::RunFrames(2);
    Shot("pvp-blocking-knife");

    ASSERT_TRUE(support::RunUntil([&] { return !blocks(); }, block->Percent()));
    // Now that the block has run its time the charge is gone. Two frames later the knife is still
    // in hand, because its lowering is a clip of its own, and the bow returns after it.
    EXPECT_FALSE(skill->canUse());
    support::RunFrames(2);
    EXPECT_TRUE(arms()->IsInState("Base.Skill.Dao_GD3")) << "the knife comes down";
    EXPECT_TRUE(away());
    EXPECT_TRUE(support::RunUntil(armed, 1)) << "and the bow goes back up";
    EXPECT_TRUE(arms()->IsInState("Base.TakeOutWeapon.0"));

    // Fallen during the block, and born again, the player holds the bow.
    skill->CompleteTimer();
    skill->PlayerUseSkill();
    ASSERT_TRUE(support::RunUntil(blocks, 3));
    support::RunSeconds(0.5f);
    ASSERT_TRUE(away());
    KillPlayer(Opponent("Archer"));
    support::RunFrames(2);
    EXPECT_FALSE(blocks());
    EXPECT_TRUE(armed());
    // The charge is paid at the block's end by time, which the fall kept from coming. The last
    // part of this test relies on that: it presses the skill once more without filling the charge
    // again.
    EXPECT_TRUE(skill->canUse()) << "a block cut short spends no charge";
    ASSERT_TRUE(support::RunUntil([&] { return !role->isDead; }, kRebirthSeconds + 1));
    support::RunFrames(2);
    EXPECT_TRUE(armed());
    EXPECT_FALSE(spark->IsActiveSelf()) << "born again, without the last spark";

    // Fallen while the knife is still going up.
    skill->PlayerUseSkill();
    // Waits for the knife to be out but not for the block, which starts at the end of the raise.
    // The fall lands in between, where a raise that ran on would still put the block up on a dead
    // player.
    ASSERT_TRUE(support::RunUntil(away, 1));
    ASSERT_FALSE(blocks());
    KillPlayer(Opponent("Archer"));
    support::RunSeconds(1);
    EXPECT_FALSE(blocks()) << "a fallen player gets no block";
    EXPECT_TRUE(armed());
}

// Every other skill of the player's first puts the bow down; then its own clip brings its prop into the hands, with
// neither the bow nor the crosshair in view, and the effect comes at its own point: the bandages heal as they come
// out, the bomb goes off at the end of its clip, most others at their clip's end, which gives the bow back. The knife
// gives it back after its follow-through, and the eagle's scan with the bow already back in hand. The bow comes back
// as the arms take it out (for most a couple of frames into that), the crosshair once they have it up, and the
// skill's buff goes with the effect. The shield's glow lights the HUD late in its clip and goes a while after the
// shield is up.
TEST_F(PVPHud, EachSkillGivesTheBowBackWhenItsMovesEnd) {
    using Effect = bool (*)(const Ref<Role>&);
    // One skill and the moments, in seconds after the press, at which its marks are expected. The
    // numbers string is handed to the skill as its parameters, and the clip is the name of its
    // state among the skill states of the arms.
    struct Case {
        const char* element;
        const char* numbers;
        const char* clip;
        // Points to the field of Role that holds this skill's prop, so that one loop can serve
        // them all although each prop is a field of its own.
        Weak<Entity> Role::* prop;
        float bowAway;
        float effect;
        float bowBack;
        float buffGone;
        // Tells whether the skill has had its effect on the role. It is null for a skill whose
        // effect this test does not look for, and the time in the effect column is then not
        // checked.
        Effect took;
        /// When the HUD's shield glow comes and goes; 0 for a skill without it.
        float glowOn = 0;
        float glowOff = 0;
    };
    constexpr float kDown = 0.65f;
    // The checks read the effect from the game's own state. The bandage has worked when the health
    // is more than 1 above the half it is set to below, the bomb when another combatant carries
    // the player's stamp, the eagle when it has marked someone; the others leave a special state
    // on the player. Just the shield gives times for the glow.
    const Case kCases[] = {
        {"PVPAddHPElement", "0.2", "bandage", &Role::bengDai_L, kDown, kDown, 1.5f, 1.5f,
         [](const Ref<Role>& role) { return role->hp > role->battleRoleInfo->GetMaxHp() / 2 + 1; }},
        {"PVPBombElement", "0.1", "Bomb", &Role::qibaoqi, kDown, 1.83f, 2.07f, 2,
         [](const Ref<Role>& role) {
             return combat::Combatants::All().Any([&](const Ref<IRole>& bot) {
                 const auto states = bot->GetElement<SpecialStateElement>();
                 return bot != Ref<IRole>(role) && states && states->IsHaveBombSate(role, SpecialStateID::BombStamp);
             });
         }},
        {"PVPCriticalElement", "3_0.5", "fumo", &Role::shuijing, kDown, 2, 2.07f, 2,
         [](const Ref<Role>& role) { return combat::Holds(role, SpecialStateID::CriticalPercent); }},
        {"PVPIgnoreDefenseElement", "1", "modaoshi", &Role::moDaoShi, kDown, 2, 2, 2,
         [](const Ref<Role>& role) { return combat::Holds(role, SpecialStateID::NextArrowHurtPercent); }},
        {"PVPIgnoreHurtElement", "2", "zhentong", &Role::zhenTong, kDown, 1.5f, 1.5f, 1.5f,
         [](const Ref<Role>& role) { return combat::Holds(role, SpecialStateID::NextHurtIgnore); }},
        {"PVPKnifeChopElement", "10", "knifeChop", &Role::taidao, kDown, 1.35f, 2.82f, 2.75f, nullptr},
        {"PVPPoisonElement", "0.5_5", "judu", &Role::duqishoulei, kDown, 2, 2.07f, 2,
         [](const Ref<Role>& role) { return combat::Holds(role, SpecialStateID::DeepenPoison); }},
        {"PVPEagleSkillElement", "0", "laoying_player", &Role::eagle, 0.43f, 4.4f, 2.6f, 4.4f,
         [](const Ref<Role>& role) {
             const auto eagle = role->GetElement<PVPEagleElement>();
             return eagle && !eagle->markedRoles.IsEmpty();
         }},
        {"PVPShieldSkillElement", "0.3", "TB_HD", &Role::pvphudun, 0.43f, 2.4f, 2.43f, 2.4f, nullptr, 1.93f, 4.4f},
        {"PVPTeleportingElement", "1", "SG_YS", &Role::chuanSong, kDown, 2.5f, 2.57f, 2.5f, nullptr},
    };
    const Ref<Role> role = Role::Current();
    const auto bowShown = [&] { return role->weapon->entity->IsActiveSelf(); };
    const auto crosshairShown = [&] { return role->weapon->weaponStar->entity->IsActiveSelf(); };
    const auto casting = [&] { return role->ContainBuff(BuffID::PVPSkill); };
    const auto arms = [&] { return role->weapon->animatorCtrl->RoleCtrl->animator.Lock(); };
    const Ref<Entity> glow = Hud()->SkillShield.Lock();
    ASSERT_TRUE(glow);
    const Ref<ParticleSystem> glowSparks = glow->GetInChildren<ParticleSystem>(Hidden::Include);
    ASSERT_TRUE(glowSparks);
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.element);
        // Each skill starts from rest: bow and crosshair in view and no buff left over from the
        // one before. Otherwise the first frames would record the end of the earlier cast as part
        // of this one.
        ASSERT_TRUE(
            support::RunUntil([&] { return role->IsArmed() && bowShown() && crosshairShown() && !casting(); }, 5));
        // Half health leaves room for the bandage to heal; at full health its effect could not be
        // seen.
        role->hp = role->battleRoleInfo->GetMaxHp() / 2;
        const Ref<PVPSkillElementBase> cast =
            PVPSkillElement::Create(each.element, role,
                                    support::Fighter::Skill(each.element, each.numbers, 100, 10, 20))
                .As<PVPSkillElementBase>();
        ASSERT_TRUE(cast);
        // At the front of the list, ahead of the blocking skill from SetUp, in the way that one
        // was put ahead of the suit's.
        role->elements.Insert(0, cast);
        // The member pointer binds after the dereference, so this takes the field named by the
        // case out of the role, and then locks it.
        const Ref<Entity> prop = (*role.*each.prop).Lock();
        ASSERT_TRUE(prop);
        cast->PlayerUseSkill();
        // Each of these holds the first moment at which its event was seen, and stays empty until
        // then. That makes an event which never came different from one that came at 0.
        std::optional<float> bowAway, effect, bowBack, buffGone, crosshairBack, glowOn, glowOff;
        bool propOut = false, crosshairWhileAway = false, pictured = false, sparksWithGlow = false,
             glowPictured = false;
        List<std::string> states;
        // Read from the clock, which a picture taken on the way does not put out.
        const double pressed = Time::Now();
        // The cast is over when the crosshair is back and the buff gone, and for the shield also
        // when the glow has been out. A skill with no glow must not wait for one, or it would run
        // on to the limit of 7 seconds.
        const auto over = [&] { return crosshairBack && buffGone && (each.glowOff == 0 || glowOff); };
        for (float elapsed = 0; elapsed < 7 && !over();) {
            support::RunFrames();
            elapsed = static_cast<float>(Time::Now() - pressed);
            // Notes a state only when it differs from the last one noted, so the list holds the
            // order of the clips and not an entry for every frame.
            if (const AnimatorState* state = arms()->CurrentState();
                state && (states.IsEmpty() || states.Last() != state->name))
                states.Add(state->name);
            if (!bowAway && !bowShown()) {
                bowAway = elapsed;
                // Read in the very frame in which the bow vanishes, because the prop has to
                // replace it with no empty hands in between.
                propOut = prop->IsActiveSelf();
            }
            // The return is noted before the line below asks about the crosshair, so the frame in
            // which the bow comes back no longer counts as time away.
            if (bowAway && !bowBack && bowShown()) bowBack = elapsed;
            if (bowAway && !bowBack) crosshairWhileAway = crosshairWhileAway || crosshairShown();
            // The picture is taken once, 0.4 seconds after the bow has gone, when the prop is out
            // and the clip is well under way.
            if (bowAway && !pictured && elapsed >= *bowAway + 0.4f) {
                pictured = true;
                Shot(fmt::format("pvp-skill-{}", each.clip));
            }
            if (!effect && each.took && each.took(role)) effect = elapsed;
            if (!buffGone && !casting()) buffGone = elapsed;
            if (bowBack && !crosshairBack && crosshairShown()) crosshairBack = elapsed;
            if (!glowOn && glow->IsActiveSelf()) {
                glowOn = elapsed;
                sparksWithGlow = glowSparks->IsEmitting();
            }
            if (glowOn && !glowOff && !glowPictured && elapsed >= *glowOn + 0.3f) {
                glowPictured = true;
                Shot("pvp-skill-shield-glow");
            }
            if (glowOn && !glowOff && !glow->IsActiveSelf()) glowOff = elapsed;
        }
        // The moments are read without a further test below, so a missing one has to stop the case
        // here.
        ASSERT_TRUE(bowAway && bowBack && buffGone && crosshairBack);
        EXPECT_NEAR(*bowAway, each.bowAway, 0.1f) << "the bow goes once it is down";
        EXPECT_NEAR(*bowBack, each.bowBack, 0.1f);
        EXPECT_NEAR(*buffGone, each.buffGone, 0.1f);
        // Measured from the bow's actual return and not from the table, so a small shift of the
        // one does not count against the other.
        EXPECT_NEAR(*crosshairBack, *bowBack + 0.55f, 0.1f) << "the crosshair follows the bow up";
        if (each.took) {
            ASSERT_TRUE(effect);
            EXPECT_NEAR(*effect, each.effect, 0.1f);
        }
        EXPECT_TRUE(propOut) << "the prop comes out as the bow goes";
        EXPECT_FALSE(crosshairWhileAway);
        EXPECT_FALSE(prop->IsActiveSelf());
        if (each.glowOn > 0) {
            ASSERT_TRUE(glowOn && glowOff);
            EXPECT_NEAR(*glowOn, each.glowOn, 0.1f);
            EXPECT_NEAR(*glowOff, each.glowOff, 0.1f);
            EXPECT_TRUE(sparksWithGlow) << "the glow's sparks start with it";
            EXPECT_FALSE(glowSparks->IsEmitting());
            EXPECT_EQ(glowSparks->ParticleCount(), 0) << "and are cleared as it goes";
        } else {
            EXPECT_FALSE(glowOn) << "only the shield lights the HUD";
        }
        const auto at = [&](const std::string& name) { return states.IndexOf(name); };
        const std::string clip = fmt::format("Base.Skill.{}", each.clip);
        // A state that never came has the index -1. The first test rules that out for putting the
        // bow down; the two comparisons then fail by themselves if the skill's clip or the taking
        // out of the bow is missing, since -1 cannot be greater than a valid index.
        EXPECT_TRUE(at("Base.PutDown.0") >= 0 && at("Base.PutDown.0") < at(clip) &&
                    at(clip) < at("Base.TakeOutWeapon.0"))
            << Join(states, ", ");
        // Taken out of the list and disposed of, so that the next skill does not share the role
        // with this one.
        role->elements.Remove(cast);
        cast->Dispose();
    }
}

// The hand crossbow: input is off while the bow is put down and the crossbow taken out, which then carries the
// bow's crosshair; once its bolts are spent the crossbow is put away the same way and the bow comes back, input still
// off until the lesser damage ends two seconds later.
TEST_F(PVPHud, TheHandCrossbowTakesTheBowsPlaceUntilItsBoltsAreSpent) {
    const Ref<Role> role = Role::Current();
    const Ref<BattlePlayerCtrl> control = BattleCtrl<BattlePlayerCtrl>();
    ASSERT_TRUE(control);
    // Answers 0 while the role has no weapon or the weapon no info, so that it can be asked at any
    // point of the swap.
    const auto held = [&] { return role->weapon && role->weapon->info ? role->weapon->info->weaponID : 0; };
    ASSERT_TRUE(support::RunUntil([&] { return role->IsArmed() && control->canBeControl; }, 5));
    const int bow = held();
    // Kept to compare with later: the crossbow has to carry this same crosshair, and the bow has
    // to get it back, not one that looks like it.
    const Ref<CrosshairBase> crosshair = role->weapon->weaponStar.Lock();
    ASSERT_TRUE(crosshair);
    const auto volley = PVPSkillElement::Create("PVPUseHandCrossbowElement", role,
                                                support::Fighter::Skill("PVPUseHandCrossbowElement", "3_0.3"))
                            .As<PVPUseHandCrossbowElement>();
    ASSERT_TRUE(volley);
    role->elements.Insert(0, volley);
    const auto arms = [&] { return role->weapon->animatorCtrl->RoleCtrl->animator.Lock(); };
    List<std::string> states;
    bool inputWhileSwapping = false;
    // Waits for the condition and meanwhile keeps two records: the clips the arms went through,
    // and whether input was ever on before the condition held. The frame that meets the condition
    // is left out of the second, because input may rightly come back in that very frame. The
    // weapon is tested first, as there may be none for a moment in the middle of the swap.
    const auto watch = [&](const auto& until, float seconds) {
        return support::RunUntil(
            [&] {
                if (role->weapon) {
                    if (const AnimatorState* state = arms()->CurrentState();
                        state && (states.IsEmpty() || states.Last() != state->name))
                        states.Add(state->name);
                }
                if (!until()) inputWhileSwapping = inputWhileSwapping || control->canBeControl;
                return until();
            },
            seconds);
    };

    volley->PlayerUseSkill();
    EXPECT_FALSE(control->canBeControl) << "input goes off at once";
    ASSERT_TRUE(watch([&] { return volley->onUse; }, 5));
    EXPECT_FALSE(inputWhileSwapping);
    EXPECT_TRUE(control->canBeControl) << "and comes back with the crossbow";
    EXPECT_EQ(held(), 420101);
    EXPECT_EQ(role->weapon->weaponStar.Lock(), crosshair) << "the crossbow takes over the crosshair";
    EXPECT_TRUE(role->weapon->IgnoreReload);
    EXPECT_FALSE(role->ContainBuff(BuffID::PVPSkill));
    // Two buffs change places here: the cast's own is over once the crossbow is ready, while the
    // one for holding it lasts until the bolts are spent.
    EXPECT_TRUE(role->ContainBuff(BuffID::HandCrossbowsHoldDraw));
    EXPECT_GE(states.IndexOf("Base.PutDown.0"), 0) << Join(states, ", ");
    EXPECT_GT(states.IndexOf("Base.TakeOutWeapon.0"), states.IndexOf("Base.PutDown.0")) << Join(states, ", ");

    // The last bolt puts the crossbow away and gives the bow back.
    states.Clear();
    // Both records start afresh, so that the checks on the way back to the bow cannot be met by
    // what was seen on the way to the crossbow.
    inputWhileSwapping = false;
    int shots = 0;
    // Shoots until the volley is over; the limit of ten tries keeps a crossbow that does not fire
    // from holding the test up for good.
    for (int tries = 0; volley->onUse && tries < 10; ++tries) {
        const int before = volley->bulletCount;
        Input::PressKey(Key::Space);
        support::RunSeconds(role->weapon->info->GetDrawFullTime() + 0.2f);
        Input::ReleaseKey(Key::Space);
        support::RunFrames(1);
        // A shot shows as one bolt fewer. The last one ends the volley, after which the count need
        // no longer be what the shot left, so the end of the volley counts as a shot too.
        if (volley->bulletCount < before || !volley->onUse) ++shots;
        // The next press has to wait out the weapon's own interval between shots, or it would be
        // lost and use up a try.
        if (volley->onUse) support::RunSeconds(role->weapon->info->GetShotInterval() + 0.1f);
    }
    EXPECT_EQ(shots, 3) << "a bolt a shot";
    EXPECT_FALSE(volley->onUse);
    EXPECT_FALSE(control->canBeControl);
    ASSERT_TRUE(watch([&] { return held() == bow && role->IsArmed() && !role->ContainBuff(BuffID::PVPSkillAnim); }, 5));
    EXPECT_FALSE(inputWhileSwapping);
    EXPECT_FALSE(role->ContainBuff(BuffID::HandCrossbowsHoldDraw));
    EXPECT_FALSE(role->weapon->IgnoreReload);
    EXPECT_EQ(role->weapon->weaponStar.Lock(), crosshair);
    EXPECT_GE(states.IndexOf("Base.Speical.S_trplace_1"), 0) << Join(states, ", ");
    EXPECT_TRUE(combat::Holds(role, SpecialStateID::UseHandCrossHurtPercent));
    EXPECT_FALSE(control->canBeControl) << "input stays off while the lesser damage lasts";
    // The lesser damage lasts 2 seconds, and the half second more is leeway. Input and the damage
    // state have to end together, so the state is checked as soon as input is back.
    ASSERT_TRUE(support::RunUntil([&] { return control->canBeControl; }, 2.5f));
    EXPECT_FALSE(combat::Holds(role, SpecialStateID::UseHandCrossHurtPercent));

    // Fallen in the middle of the swap, the player is born again with the bow, input on and the volley over.
    volley->PlayerUseSkill();
    // 0.3 seconds after the press the bow is still on its way down, so the fall comes before the
    // crossbow has replaced it.
    support::RunSeconds(0.3f);
    ASSERT_FALSE(control->canBeControl);
    KillPlayer(Opponent("Archer"));
    ASSERT_TRUE(support::RunUntil([&] { return !role->isDead; }, kRebirthSeconds + 1));
    ASSERT_TRUE(support::RunUntil([&] { return role->IsArmed(); }, 2));
    EXPECT_EQ(held(), bow);
    EXPECT_TRUE(control->canBeControl);
    EXPECT_FALSE(volley->onUse);
    EXPECT_FALSE(combat::Holds(role, SpecialStateID::UseHandCrossHurtPercent));
    EXPECT_FALSE(role->ContainBuff(BuffID::HandCrossbowsHoldDraw));
    // The fighter's own record names a weapon as well, and must not be left with the crossbow when
    // the hand holds the bow.
    EXPECT_EQ(PVPBattleRoleInfo::Of(role)->weaponInfo->weaponID, bow);
    role->elements.Remove(volley);
    volley->Dispose();
}

// A fall in the middle of a cast ends it there: the prop goes, the bow and the crosshair come back and the skill's buff
// goes, so that the player is born again armed. The bomb and the knife go on to their own ends instead.
TEST_F(PVPHud, AFallMidCastGivesTheBowAndCrosshairBack) {
    using Case = support::SkillWithProp<Role>;
    const Case kCases[] = {
        {"PVPIgnoreHurtElement", "2", &Role::zhenTong},
        {"PVPAddHPElement", "0.2", &Role::bengDai_L},
        {"PVPCriticalElement", "3_0.5", &Role::shuijing},
        {"PVPEagleSkillElement", "0", &Role::eagle},
    };
    const Ref<Role> role = Role::Current();
    const auto bowShown = [&] { return role->weapon->entity->IsActiveSelf(); };
    const auto crosshairShown = [&] { return role->weapon->weaponStar->entity->IsActiveSelf(); };
    const auto casting = [&] { return role->ContainBuff(BuffID::PVPSkill); };
    // Unlike the bow's return alone, this asks for the crosshair too, which in a cast that runs to
    // its end comes back later than the bow. After a fall both have to be there together.
    const auto armed = [&] { return bowShown() && crosshairShown() && !casting(); };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.element);
        ASSERT_TRUE(support::RunUntil([&] { return role->IsArmed() && !role->isDead && armed(); }, 5));
        const Ref<PVPSkillElementBase> cast =
            PVPSkillElement::Create(each.element, role,
                                    support::Fighter::Skill(each.element, each.numbers, 100, 10, 20))
                .As<PVPSkillElementBase>();
        role->elements.Insert(0, cast);
        const Ref<Entity> prop = (*role.*each.prop).Lock();
        cast->PlayerUseSkill();
        ASSERT_TRUE(support::RunUntil([&] { return !bowShown(); }, 1));
        // The bow goes at about 0.65 seconds, or 0.43 for the eagle, so the fall comes at most
        // around 0.85, while the buff of each of these skills would still last until 1.5 or later.
        support::RunSeconds(0.2f);
        ASSERT_TRUE(prop->IsActiveSelf() && !crosshairShown() && casting());
        KillPlayer(Opponent("Archer"));
        support::RunFrames(2);
        EXPECT_TRUE(armed());
        EXPECT_FALSE(prop->IsActiveSelf());
        ASSERT_TRUE(support::RunUntil([&] { return !role->isDead; }, kRebirthSeconds + 1));
        // One more second lets whatever the broken cast might still have pending come due, and
        // shows that it neither hides the bow nor brings the prop out again.
        support::RunSeconds(1);
        EXPECT_TRUE(armed()) << "born again armed";
        EXPECT_FALSE(prop->IsActiveSelf());
        role->elements.Remove(cast);
        cast->Dispose();
    }
}

// The shield's glow goes with a fall in the middle of its cast, and a cast that the match's end cuts short lights no
// glow over what follows.
TEST_F(PVPHud, TheShieldsGlowGoesWithAFallAndNeverOutlastsTheFight) {
    const Ref<Role> role = Role::Current();
    const Ref<Entity> glow = Hud()->SkillShield.Lock();
    ASSERT_TRUE(glow);
    // Waits until the player can act, then starts a new shield and hands it back for the caller to
    // remove. The wait allows for a whole revival, since the second cast follows a death. Its
    // check is an EXPECT because a fatal assertion cannot stand in a function that returns a
    // value.
    const auto cast = [&] {
        EXPECT_TRUE(support::RunUntil([&] { return role->IsArmed() && !role->isDead; }, kRebirthSeconds + 5));
        const auto shield = PVPSkillElement::Create("PVPShieldSkillElement", role,
                                                    support::Fighter::Skill("PVPShieldSkillElement", "0.3"))
                                .As<PVPSkillElementBase>();
        role->elements.Insert(0, shield);
        shield->PlayerUseSkill();
        return shield;
    };
    const Ref<PVPSkillElementBase> fallen = cast();
    ASSERT_TRUE(support::RunUntil([&] { return glow->IsActiveSelf(); }, 3));
    KillPlayer(Opponent("Archer"));
    support::RunFrames(1);
    EXPECT_FALSE(glow->IsActiveSelf()) << "a fall puts the glow out";
    role->elements.Remove(fallen);
    fallen->Dispose();

    const Ref<PVPSkillElementBase> cutShort = cast();
    // One second in, the glow is still to come: it lights about 1.93 seconds after the press.
    support::RunSeconds(1);
    // Leaving the battle station stands for the end of the match. The check comes about 4 seconds
    // after the press, inside the span from 1.93 to 4.4 in which an undisturbed cast would have
    // the glow lit, so a glow that ignored the end would be caught.
    BattleController::Instance().GameStation = GameStation::UI;
    support::RunSeconds(3);
    EXPECT_FALSE(glow->IsActiveSelf()) << "no glow once the fight is over";
    // Put back so that the rest of the test's end runs in the state the match was in.
    BattleController::Instance().GameStation = GameStation::Battle;
    role->elements.Remove(cutShort);
    cutShort->Dispose();
}

TEST_F(PVPHud, TheDetailTableFollowsTheStandingAndGivesWayToTheSmallListOnDeath) {
    const Ref<UIPVPDetailRank> table = HudPart<UIPVPDetailRank>();
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->detailButton->entity->IsActiveSelf());
    List<Ref<RoleScoreInfo>> records;
    List<Ref<PVPDetailRankItem>> rows;
    // Gives each row of the table a record of its own, in place of the match's standing, so that
    // the test alone decides how scores and ranks change. The ranks count from 0 while the text
    // counts from 1, so the row at index 2 reads 3.
    for (const Ref<Entity>& row : table->rankItemContent->Children()) {
        const auto record = New<RoleScoreInfo>();
        record->role = Opponent("Bot " + std::to_string(records.Count() + 1));
        record->SetRank(records.Count());
        records.Add(record);
        rows.Add(row->Get<PVPDetailRankItem>());
        row->SetActive(true);
        rows.Last()->SetData(record);
    }
    ASSERT_EQ(rows.Count(), 8);
    EXPECT_EQ(rows[2]->rankText->GetText(), "3");
    EXPECT_EQ(rows[2]->nameText->GetText(), "Bot 3");
    EXPECT_EQ(rows[2]->kdaText->GetText(), "0/0");
    EXPECT_TRUE(rows[2]->Seals[1]->icon->entity->IsActiveSelf()) << "the seal of the second shape";
    EXPECT_FALSE(rows[2]->Seals[0]->icon->entity->IsActiveSelf());

    table->OnDetailButtonDown();
    EXPECT_TRUE(table->rankContent->IsActiveSelf());
    EXPECT_FALSE(table->SmallContent->IsActiveSelf());

    // The small list's row for the same fighter hears his changes too.
    const Ref<PVPSmallRankItem> smallRow =
        HudPart<UIPVPSmallRank>()->rankContent->GetAllInChildren<PVPSmallRankItem>(Hidden::Include).First();
    // The record is shared with the table's last row, so one change to it must reach both lists.
    smallRow->SetData(records[7]);

    // The last scores and climbs past the one above him, who glides down.
    records[7]->SetKillCount(2);
    records[7]->SetDeathCount(1);
    records[7]->SetTotalScore(80);
    // Both ranks are set, as the standing would do it: the one who climbs takes 6 and the one
    // passed takes 7. Setting one alone would leave two rows bound for the same place.
    records[7]->SetRank(6);
    records[6]->SetRank(7);
    // The small row does not glide across its neighbour: it fades out where it was, and in where it goes.
    const auto smallGroup = smallRow->entity->Get<CanvasGroup>();
    // The place is noted before any frame runs. A tenth of a second later the row must be fading
    // but still here, and after a full second it must be opaque again at its new place, so it
    // moves while it cannot be seen.
    const float smallFrom = smallRow->entity.As<Widget>()->AnchoredPosition().y;
    support::RunSeconds(0.1f);
    EXPECT_LT(smallGroup->alpha, 1);
    EXPECT_FLOAT_EQ(smallRow->entity.As<Widget>()->AnchoredPosition().y, smallFrom);
    support::RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(smallGroup->alpha, 1);
    EXPECT_FLOAT_EQ(smallRow->entity.As<Widget>()->AnchoredPosition().y, PVPHudRules::SmallRankPos(6).y);
    EXPECT_EQ(rows[7]->rankText->GetText(), "7");
    EXPECT_EQ(rows[7]->kdaText->GetText(), "2/1");
    EXPECT_EQ(rows[7]->kdaScoreText->GetText(), "80");
    EXPECT_FLOAT_EQ(rows[7]->entity.As<Widget>()->AnchoredPosition().y, PVPHudRules::DetailRankPos(6).y);
    EXPECT_FLOAT_EQ(rows[6]->entity.As<Widget>()->AnchoredPosition().y, PVPHudRules::DetailRankPos(7).y);
    EXPECT_EQ(smallRow->scoreText->GetText(), "80");
    EXPECT_EQ(smallRow->rankText->GetText(), "7");
    Shot("pvp-hud-table");

    KillPlayer(records[0]->role.Lock());
    EXPECT_FALSE(table->rankContent->IsActiveSelf()) << "a death goes back to the small list";
    EXPECT_TRUE(table->SmallContent->IsActiveSelf());
    EXPECT_FALSE(table->detailButton->entity->IsActiveSelf());
    // Closing has to undo the table's registrations. The records are not the table's own, and one
    // that kept its handlers would go on calling rows that are closed.
    table->OnCloseComplete();
    EXPECT_TRUE(records[0]->OnKillCountChanged.IsEmpty()) << "a closed table lets go of the records";
}

TEST_F(PVPHud, TheTargetCardShowsWhomThePlayerAimsAtAndTheDamageOfTheirLastHit) {
    const Ref<UIPVPTargetInfo> target = HudPart<UIPVPTargetInfo>();
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->content->IsActiveSelf());
    const Ref<support::Fighter> aimed = Opponent("Valdu87654321");
    BattleCtrl<BattlePlayerCtrl>()->SwitchTarget(aimed);
    EXPECT_TRUE(target->content->IsActiveSelf());
    EXPECT_EQ(target->nameText->GetText(), "Valdu87654321");
    // The state is put on the fighter directly, which by itself tells the HUD nothing, so the card
    // is asked to look again.
    aimed->States().AddState(SpecialStateID::BloodAnger, 1);
    target->RefBloodAnger(aimed);
    EXPECT_TRUE(target->BloodAngerObj->IsActiveSelf());

    // The health goes down before the event is sent, so that a card which reads the health on
    // hearing of the hit finds it already lowered.
    aimed->hp -= 25;
    Events::Event_PVP_OnAfterRoleHurtValue.Dispatch(aimed, Role::Current(), 25, nullptr);
    EXPECT_EQ(target->damageText->GetText(), "-25");
    EXPECT_FALSE(target->criticalImage->entity->IsActiveSelf());
    Events::Event_PVP_AIIgnorePlayerHurt.Dispatch("killway10");
    EXPECT_EQ(target->damageText->GetText(), Tr("killway10")) << "a blocked hit says so in the damage's place";
    // A second number takes the place of the text for the blocked hit, and starts the fade that
    // the end of this test waits for.
    Events::Event_PVP_OnAfterRoleHurtValue.Dispatch(aimed, Role::Current(), 25, nullptr);
    skill->currentValue = 35;
    // Writing the value changes no display, so the skill's own notice is sent by hand. A value of
    // 35 has to read as 35%.
    skill->onProgressChanged(skill->currentProgress());
    support::RunSeconds(0.15f);
    Shot("pvp-hud-fight");
    EXPECT_EQ(HudPart<UIPVPSkill>()->progressText->GetText(), "35%");

    // Goes to another target and then to none, which shows that the card closes for a missing
    // target whoever was aimed at last. The fade of the damage must go on although the card is
    // closed.
    BattleCtrl<BattlePlayerCtrl>()->SwitchTarget(Opponent("Friend"));
    BattleCtrl<BattlePlayerCtrl>()->SwitchTarget(nullptr);
    EXPECT_FALSE(target->content->IsActiveSelf()) << "no target, no card";
    support::RunSeconds(1.3f);
    EXPECT_FLOAT_EQ(target->damageText->color.a, 0) << "the number has faded";
}

TEST_F(PVPHud, TheDetailRowsColourFriendsKillersAndTheRest) {
    using namespace PVPHudRules;
    EXPECT_FLOAT_EQ(DetailRankPos(0).y, -43.475f);
    // Rows hang downwards from the first at -43.475, 91.4524 apart, so the fourth is at -274.3572
    // - 43.475 = -317.8322.
    EXPECT_FLOAT_EQ(DetailRankPos(3).y, 3 * -91.4524f - 43.475f);
    // Colours are compared by their bytes, which leaves out rounding in their fractions. The
    // opacity is the same 89 in each; the flags change the hue alone.
    EXPECT_EQ(DetailRankColour(false, false, false).HexRgba(), Color::FromBytes(0, 0, 0, 89).HexRgba());
    EXPECT_EQ(DetailRankColour(true, false, false).HexRgba(), Color::FromBytes(217, 30, 30, 89).HexRgba());
    EXPECT_EQ(DetailRankColour(true, true, false).HexRgba(), Color::FromBytes(176, 30, 30, 89).HexRgba())
        << "the killer's row is the same red in both modes";
    EXPECT_EQ(DetailRankColour(true, true, true).HexRgba(), Color::FromBytes(0, 115, 211, 89).HexRgba());
}

TEST_F(PVPHud, TheSkillButtonShowsStoredChargesAndTheShareOfTheNext) {
    struct Case {
        float progress;
        int maxUses;
        float ring;
        std::string percent;
        int stored;
        bool charging;
    };
    // Whole units of progress are stored uses and the fraction is the share of the next: 1.4 is
    // one use, a ring of 0.4 and the text 140%. A whole number leaves the ring at 0, and at the
    // limit of uses nothing is charging any more, as with 2.0 of 2.
    const Case cases[] = {
        {0.35f, 1, 0.35f, "35%", 0, true},
        {1.0f, 1, 0, "100%", 1, false},
        {1.4f, 2, 0.4f, "140%", 1, true},
        {2.0f, 2, 0, "200%", 2, false},
    };
    for (const Case& c : cases) {
        const PVPSkillRules::Charge charge = PVPSkillRules::ChargeOf(c.progress);
        // Compared with a margin, because taking 1 from 1.4 in floating point does not give
        // exactly 0.4.
        EXPECT_NEAR(charge.ring, c.ring, 1e-5f) << c.progress;
        EXPECT_EQ(charge.percent, c.percent) << c.progress;
        EXPECT_EQ(charge.stored, c.stored) << c.progress;
        EXPECT_EQ(PVPSkillRules::ShowsCharging(c.progress, c.maxUses), c.charging) << c.progress;
    }
}

TEST_F(PVPHud, ASealSlotShowsTheFirstSealOfItsShape) {
    const Ref<SealInfo> hawk = New<SealInfo>(Table<Seal>().WithID(101));
    const Ref<SealInfo> oak = New<SealInfo>(Table<Seal>().WithID(202));
    const Ref<SealInfo> strongerHawk = New<SealInfo>(Table<Seal>().WithID(103));
    // The seal of the second shape is passed first and still lands in slot 1, so the place comes
    // from the shape and not from the order. The order decides between the two of the first shape,
    // where the earlier wins. Shapes with no seal leave an empty reference.
    const List<Ref<SealInfo>> slots = PVPHudRules::SealsByShape({oak, hawk, strongerHawk});
    ASSERT_EQ(slots.Count(), 4);
    EXPECT_EQ(slots[0], hawk);
    EXPECT_EQ(slots[1], oak);
    EXPECT_FALSE(slots[2]);
    EXPECT_FALSE(slots[3]);
}

/// A seal whose effect the test turns on and off.
class RunningSeal : public SealBase {
public:
    bool running = false;
    int count = 0;
    bool TriggerEffect() const override { return running; }
    int TriggerCount() const override { return count; }
};

TEST_F(PVPHud, ASealsCellShowsOnlyWhileItsEffectRuns) {
    const Ref<RunningSeal> seal = New<RunningSeal>();
    const Ref<SealElement> seals = Role::Current()->GetElement<SealElement>();
    ASSERT_TRUE(seals);
    ASSERT_FALSE(seals->items.IsEmpty());
    // Takes the place of one of the seals worn since SetUp. The row is refreshed afterwards,
    // because its cells were bound to the earlier seals.
    seals->items[0] = seal;
    const Ref<UIPVPPlayerSealBuff> row = HudPart<UIPVPPlayerSealBuff>();
    row->Refresh({});
    ASSERT_FALSE(row->inUseItems.IsEmpty());
    const Ref<SealBuffItem> cell = row->inUseItems[0].Lock();
    EXPECT_FALSE(cell->entity->IsActiveSelf()) << "before the seal goes off";

    seal->running = true;
    seal->count = 2;
    // The cell is updated by hand, so the change shows at once and the test needs no frames.
    cell->UpdateSeal();
    EXPECT_TRUE(cell->entity->IsActiveSelf());
    ASSERT_TRUE(cell->countText);
    EXPECT_EQ(cell->countText->GetText(), "2");

    seal->running = false;
    cell->UpdateSeal();
    EXPECT_FALSE(cell->entity->IsActiveSelf()) << "once the effect is over";
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// A whole match on the market, from its preparation through the HUD to the result, as the lobby enters it.
class PVPMatchScreens : public support::GameTest {};

TEST_F(PVPMatchScreens, AMatchPreparesFightsAndEndsOnItsScreens) {
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
    // Shortens the match to 30 seconds, before it is entered, so that its result comes within the
    // waits below.
    PVPController::Instance().pvplevel->selfData->time = 30;
    BattlePVPController& match = *game::Battle<BattlePVPController>();
    match.EnterBattle(false);
    // The window may not exist yet on the first frames. Its view is fetched first but looked into
    // only after the window is known to be open.
    ASSERT_TRUE(support::RunUntil(
        [] {
            const Ref<PVPPrepareUI> prepare = Windows().ViewOf<PVPPrepareUI>(matchui::PVPPrepareUI);
            return Windows().IsOpen(matchui::PVPPrepareUI) && prepare->TimerContent->IsActiveSelf();
        },
        30));
    support::RunSeconds(1);
    Shot("prepare");

    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::HudUI); }, 30));
    support::RunSeconds(4);
    Shot("match-hud");

    // The bow's mark is the campaign's, with its four arms round the dot, which stays clear over a busy arena.
    const Ref<CompositeCrosshair> cross =
        Windows().ViewOf<UIHud>(WinName::HudUI)->entity->GetInChildren<CompositeCrosshair>();
    ASSERT_TRUE(cross);
    for (const char* arm : {"down", "right", "left", "top"})
        EXPECT_TRUE(cross->Content->Find(arm)->IsActiveSelf()) << arm;
    EXPECT_EQ(cross->Content->Find("dian").As<Widget>()->Size(), Vec2(10));

    // A drag over the view turns the player either way, as in the campaign.
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    ASSERT_TRUE(player);
    // The same drag is made in both directions. Multiplying the change by the sense turns the
    // second into the terms of the first, so one pair of limits serves both: y follows the drag by
    // more than 5, and x goes against it by more than 1.
    for (const float sense : {1.0f, -1.0f}) {
        const Vec2 before = player->addAngle;
        driver->Drag("scroll", Vec2(300, 100) * sense);
        EXPECT_GT((player->addAngle.y - before.y) * sense, 5) << sense;
        EXPECT_LT((player->addAngle.x - before.x) * sense, -1) << sense;
    }

    const Ref<BattlePVPAIController> bots = BattleCtrl<BattlePVPAIController>();
    ASSERT_TRUE(bots && !bots->curAIList.IsEmpty());
    // The killer is a bot from the map this time, so the card has to find the name in that
    // fighter's own record.
    const Ref<IRole> killer = bots->curAIList.First();
    const Ref<Role> role = Role::Current();
    role->hp = 0;
    role->SetDead(true);
    // The player's own event is sent alone here; it has to be enough to bring up both the killer's
    // card and the panel for the revival.
    Events::Event_PVP_OnPlayerDie.Dispatch(killer, HitMaterial::Head, nullptr);
    support::RunSeconds(1.5f);
    const Ref<UIHud> hud = Windows().ViewOf<UIHud>(WinName::HudUI);
    const Ref<UIRevengeInfo> card = hud->entity->GetInChildren<UIRevengeInfo>(Hidden::Include);
    EXPECT_EQ(card->roleNameText->GetText(), PVPBattleRoleInfo::Of(killer)->name);
    EXPECT_TRUE(hud->entity->GetInChildren<UIPVPRebirth>(Hidden::Include)->RebirthContent->IsActiveSelf());
    Shot("match-killed");

    // The clock runs on through the death, so the result opens by itself once the shortened match
    // is over.
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(matchui::PVPResultUI); }, 60));
    support::RunSeconds(3.5f);
    Shot("result-rank");
}

TEST_F(PVPMatchScreens, ATestRunWritesEachMatchDownAndGoesOnToTheNext) {
    DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    ASSERT_TRUE(support::RunUntilAnswered([] { return DownloadMgr::IsAllDownloaded("pvp"); }));
    ASSERT_TRUE(PVPController::Instance().SetLevel(100002));
    PVPController::Instance().pvplevel->selfData->time = 5;
    PVPController::Instance().isPVPTest = true;
    // A file left by an earlier run would make the check below pass at once, so it is removed
    // before the match starts.
    if (Files::Exists(PVPTest::Path())) Files::Remove(PVPTest::Path());
    int nextMatches = 0;
    Events::Event_PVP_TestStart.Register({&PVPController::Instance(), [&nextMatches] { ++nextMatches; }});
    game::Battle<BattlePVPController>()->EnterBattle(false);
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(matchui::PVPResultUI); }, 60));
    EXPECT_TRUE(support::RunUntil([] { return Files::Exists(PVPTest::Path()); }, 10)) << "the match is written down";
    // No input is given after the result opens. The event can come only if the test run closes the
    // result and leaves the battle by itself.
    EXPECT_TRUE(support::RunUntil([&nextMatches] { return nextMatches > 0; }, 30))
        << "nobody at the screen, it leaves the battle for the next match";
}

}  // namespace
}  // namespace game
