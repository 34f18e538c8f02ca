/*
 * Plays missions through the battle fixture and checks that the HUD's texts, marks and warnings
 * agree with the battle behind them. Each test enters a level and starts the fight before it reads
 * anything, since the window, the role and the enemies belong to the running battle. Input then
 * goes in as keys, kills or dispatched events, the game is run for some frames or seconds, and the
 * outcome is read from the texts on show or from the view's own objects. A test that needs other
 * level data edits it before it enters.
 */
#include "apps/drive/Sight.h"
#include "engine/input/Input.h"
#include "game/ai/actor/control/AiController.h"
#include "game/battle/layout/AIItem.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/battle/objectives/Objectives.h"
#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/core/time/Clock.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/profile/Player.h"
#include "game/player/Role.h"
#include "game/player/buffs/Buff.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/skills/PlayerSkill.h"
#include "game/skills/eagle/EagleEye.h"
#include "game/ui/battle/HudHurt.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/crosshairs/Crosshairs.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

class Hud : public support::BattleTest {
protected:
    // Goes through the view of the HUD window, so call it while the HUD is open and keep the
    // result: the death test still reads it after the window has closed.
    static Ref<HudHurt> Hurt() {
        return Windows().ViewOf<UIHud>(WinName::HudUI)->entity->FindDescendant("Hurt")->Get<HudHurt>();
    }
};

TEST_F(Hud, KeepsTwoStarLinesWhateverTheModeAsks) {
    Enter(100101);
    StartFight();
    const Ref<UIHud> hud = Windows().ViewOf<UIHud>(WinName::HudUI);
    // The mission brings two branch tasks of its own, so this third is one more than the HUD has
    // lines for.
    Battle().TaskCtrl->BranchTasks.Add(New<GameTask::LevelComplete>());
    ASSERT_EQ(Battle().TaskCtrl->BranchTasks.Count(), 3);
    // The task went straight into the list, so the test itself raises the event that has the HUD
    // read the tasks again.
    Events::BranchTaskChanged.Dispatch();
    const Ref<Entity> lines = hud->entity->FindDescendant("StarsLineContent");
    // The parent is switched off while its second line stays on by its own flag. IsActiveSelf
    // tells the two apart, whereas IsVisible below is false for a line under a hidden parent.
    EXPECT_FALSE(lines->IsActiveSelf());
    EXPECT_TRUE(lines->Find("StarLine2")->IsActiveSelf());
    EXPECT_FALSE(drive::IsVisible("StarLine1"));
    // The text is filled in even while hidden, so the line is right whenever its parent is shown.
    EXPECT_FALSE(lines->Find("StarLine1/Text")->Get<Label>()->GetText().empty());
}

TEST_F(Hud, ARestartChosenWhileTheHudIsClosedIsStillNoted) {
    Enter(100101);
    StartFight();
    EXPECT_FALSE(UIHud::isResetGame);
    Windows().CloseWin(WinName::HudUI);
    // Lets the closing finish, so that the event arrives with no HUD on the screen. The flag is
    // read through the class and needs no open window.
    support::RunSeconds(0.5f);
    Events::Event_OnRetryGame.Dispatch();
    EXPECT_TRUE(UIHud::isResetGame);
}

TEST_F(Hud, ATimeLimitThatLosesTheMissionCountsDownUntilItIsLost) {
    Enter(100108);
    StartFight();
    EXPECT_TRUE(drive::IsVisible("TimerContent"));
    EXPECT_FALSE(drive::IsVisible("CountContent"));
    // std::stoi stops at the first character that is no digit, so "90s" reads as 90.
    const auto secondsShown = [] { return std::stoi(drive::TextOf("TimerText")); };
    const int first = secondsShown();
    // Up to two seconds of the ninety may have gone by the time the text is first read.
    EXPECT_GE(first, 88);
    EXPECT_LE(first, 90);
    EXPECT_TRUE(drive::TextOf("TimerText").ends_with("s"));
    support::RunSeconds(10);
    EXPECT_EQ(secondsShown(), first - 10);
    Shot("hud-time-limit");
    // At most 80 seconds are left after the ten above, so 90 is enough for the clock to run out.
    ASSERT_TRUE(support::RunUntil([&] { return result.has_value(); }, 90));
    // An empty optional does not equal false, so this holds only for a battle that has ended and
    // was lost.
    EXPECT_EQ(result, false);
    EXPECT_FALSE(role->isDead) << "the clock, not the guards, was to end it";
    EXPECT_EQ(drive::TextOf("TimerText"), "0s");
    support::RunFrames();
    Settle();
}

// A press that finds the bow still putting its next arrow on is kept for as long as it is held: the draw begins as
// soon as the bow can draw, and its time counts from then, not from the press.
TEST_F(Hud, AFireKeyHeldWhileTheBowIsNotReadyDrawsAsSoonAsItIs) {
    Enter(100101);
    StartFight();
    ASSERT_TRUE(AwaitReady());
    // The shot is what makes the bow put on its next arrow, the state in which the key is then
    // pressed.
    Shoot();
    ASSERT_TRUE(support::RunUntil([&] { return role->ContainBuff(BuffID::EquipArrow); }, 3));
    Input::PressKey(Key::Space);
    support::RunFrames(2);
    EXPECT_FALSE(role->ContainBuff(BuffID::Draw));
    ASSERT_TRUE(support::RunUntil([&] { return !role->ContainBuff(BuffID::EquipArrow); }, 5));
    support::RunFrames(2);
    EXPECT_TRUE(role->ContainBuff(BuffID::Draw)) << "the held key draws once the arrow is on";
    EXPECT_FALSE(role->ContainBuff(BuffID::DrawFull)) << "the draw counts from its own start";
    support::RunSeconds(weapon->info->GetDrawFullTime() + 0.2f);
    EXPECT_TRUE(role->ContainBuff(BuffID::DrawFull));
    // Counted just before the release, so the difference of one below belongs to that release
    // alone.
    const int arrows = weapon->ArrowContainer->ownerArrow;
    Input::ReleaseKey(Key::Space);
    support::RunFrames(2);
    EXPECT_EQ(weapon->ArrowContainer->ownerArrow, arrows - 1) << "and the release shoots";

    // A press that the bow takes at once draws as it always did.
    ASSERT_TRUE(AwaitReady());
    Input::PressKey(Key::Space);
    support::RunFrames(2);
    EXPECT_TRUE(role->ContainBuff(BuffID::Draw));
    Input::ReleaseKey(Key::Space);
    support::RunFrames(2);
}

// The campaign pauses from the HUD's button or Esc. The eagle eye's cool-down is a clock of the profile that counts
// real time, as it does while the game is closed, so it runs on behind the pause window.
TEST_F(Hud, TheEagleEyesCooldownRunsOnBehindThePauseWindow) {
    Enter(100101);
    StartFight();
    EXPECT_TRUE(drive::IsVisible("HudUI/pause"));
    driver->PressKey(Key::E);
    support::RunSeconds(4);
    const Ref<EagleEye> eye = Player::player->skill->GetSkill(SkillName::EagleEye).As<EagleEye>();
    ASSERT_FALSE(eye->clock->IsTimeOut());
    driver->PressKey(Key::Escape);
    ASSERT_TRUE(support::RunUntil([] { return Windows().IsOpen(WinName::GamePauseUI); }, 2));
    // Read only once the pause window is open, so the whole ten seconds below pass behind it. With
    // 30 seconds left here, 19.5 to 20.5 must be left afterwards, while a clock that paused would
    // still say 30.
    const double left = eye->clock->GetCDTime();
    support::RunSeconds(10);
    EXPECT_NEAR(eye->clock->GetCDTime(), left - 10, 0.5);
}

// Of the HUD's three marks, the hidden weapon and the hand crossbow take their own, every other kind the bow's.
TEST_F(Hud, EachKindOfWeaponTakesItsOwnMark) {
    Enter(100101);
    StartFight();
    const Ref<Entity> hud = Windows().ViewOf<UIHud>(WinName::HudUI)->entity;
    // Switched-off marks are searched too, because a mark that is not in use may be inactive.
    const Weak<CrosshairBase> bow = hud->GetInChildren<CompositeCrosshair>(Hidden::Include);
    const Weak<CrosshairBase> crossbow = hud->GetInChildren<HandCrosshair>(Hidden::Include);
    const Weak<CrosshairBase> hidden = hud->GetInChildren<HiddenCrosshair>(Hidden::Include);
    ASSERT_TRUE(bow && crossbow && hidden);
    EXPECT_TRUE(Role::Current()->weapon->weaponStar == bow);
    // Calls the choice directly for each kind in the table, with no need to equip such a weapon.
    // The last three rows are the kinds that fall back to the bow's mark.
    const struct {
        WeaponType type;
        Weak<CrosshairBase> mark;
    } cases[] = {{WeaponType::CompositeArch, bow}, {WeaponType::Hidden, hidden}, {WeaponType::HandArch, crossbow},
                 {WeaponType::Special, bow},       {WeaponType::knife, bow},     {WeaponType::None, bow}};
    for (const auto& [type, mark] : cases)
        EXPECT_TRUE(CrosshairBase::ForWeapon(type, bow, crossbow, hidden) == mark) << static_cast<int>(type);
}

// A landing counts down every enemy that all its waves bring, each kill of a key enemy taking one off.
TEST_F(Hud, ALandingCountsTheEnemiesOfAllItsWavesDown) {
    // The levels are fetched first, because the lines below edit the data of one of them.
    DownloadTheLandings();
    // The first wave is won by killing both its zombies as key enemies.
    const Ref<layout::NodeInfo> wave = ChapterController::GetLevelData(1500101)->nodeInfos.First();
    const Ref<TaskItem> goal = New<TaskItem>();
    goal->taskName = TaskID::KillSomeKeyAI;
    goal->param1 = "2";
    // Replaces the whole list, which leaves this goal as the wave's only condition for success.
    wave->taskInfo->taskSuccessList = {goal};
    // Every enemy of the wave is marked as a key one, so whichever is killed first below counts.
    // The edits stand before Enter so that the battle starts from them.
    for (const Ref<AIItem>& row : wave->aiInfo->aiItems) row->isKey = true;
    Enter(1500101);
    StartFight();
    ASSERT_TRUE(drive::IsVisible("CountContent"));
    const int all = Battle().EnemiesInBattle();
    EXPECT_GT(all, LivingEnemies().Count()) << "the later waves are counted too";
    const auto shown = [] { return std::stoi(drive::TextOf("CountText")); };
    support::RunFrames();
    EXPECT_EQ(shown(), all);
    Kill(LivingEnemies().First());
    support::RunFrames(3);
    EXPECT_EQ(shown(), all - 1);
}

// The counterpart of the timed mission: the same entry into the fight, but a level that sets no
// limit.
TEST_F(Hud, AMissionWithoutALimitShowsNoTimer) {
    Enter(100101);
    StartFight();
    EXPECT_FALSE(drive::IsVisible("TimerContent"));
}

TEST_F(Hud, AGuardWhoOpensFireIsPointedAtAndTheEdgeDeepensUntilHisShotKills) {
    Enter(100101);
    StartFight();
    const Ref<HudHurt> hurt = Hurt();
    const List<Ref<AIBase>> sentries = LivingEnemies();
    const Ref<AIBase> witness = sentries[0];
    const Vec3 at = witness->view()->Position();
    // Turns the witness towards the comrade about to die, so that he sees the kill and is alarmed.
    // The target keeps the witness's own height, so he turns level and does not tilt.
    witness->view()->LookAt(Vec3(sentries[1]->view()->Position().x, at.y, sentries[1]->view()->Position().z));
    EXPECT_FLOAT_EQ(hurt->underFireObj->alpha, 0);
    Kill(sentries[1]);

    ASSERT_TRUE(support::RunUntil([&] { return HudHurt::ShotProgress(witness).has_value(); }, 15));
    support::RunFrames(2);
    const auto arrows = [&] {
        return hurt->indicators->Children().CountIf([](const Ref<Entity>& arrow) { return arrow->IsActiveSelf(); });
    };
    const auto shooters = [] {
        return LivingEnemies().CountIf([](const Ref<AIBase>& ai) { return HudHurt::ShotProgress(ai).has_value(); });
    };
    ASSERT_GE(shooters(), 1);
    // Compares two live counts rather than a fixed number, since the kill may alarm more than one
    // guard.
    EXPECT_EQ(arrows(), shooters());
    const float early = hurt->underFireObj->alpha;
    EXPECT_GT(early, 0.1f);
    EXPECT_FALSE(role->isDead);
    // With the quarter run further down, this comes to 0.95 of the kill time: late enough for a
    // deep edge, yet short of the hit.
    support::RunSeconds(witness->AiInfo->killTime * 0.7f);
    Shot("hud-under-fire");
    EXPECT_GT(hurt->underFireObj->alpha, early) << "the nearer the hit, the deeper the edge";
    EXPECT_EQ(arrows(), shooters()) << "an arrow for each, for as long as he shoots";

    support::RunSeconds(witness->AiInfo->killTime * 0.25f);
    Shot("hud-under-fire-late");
    ASSERT_TRUE(support::RunUntil([&] { return role->isDead; }, witness->AiInfo->killTime));
    support::RunSeconds(0.2f);
    EXPECT_GT(hurt->hurtImage->color.a, 0.9f) << "the hit flashes, though the HUD closes";
    EXPECT_TRUE(hurt->hurtImage->entity->IsActive());
    Shot("hud-shot-dead");
    ASSERT_TRUE(support::RunUntil([&] { return result.has_value(); }, 8));
    EXPECT_EQ(result, false);
    Settle();
    EXPECT_FLOAT_EQ(hurt->underFireObj->alpha, 0);
    EXPECT_FLOAT_EQ(hurt->hurtImage->color.a, 0);
    // The flash outlives the closing HUD, but its image must end up under the view it belongs to,
    // ready for the next battle.
    EXPECT_TRUE(hurt->hurtImage->entity->IsWithin(hurt->entity));
}

}  // namespace
}  // namespace game
