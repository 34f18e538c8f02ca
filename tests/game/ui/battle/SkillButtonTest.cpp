/*
 * Presses the skill buttons of the HUD and checks what they show while a card runs, cools down and
 * is ready again. A test equips one card in slot 1 before the battle starts, and the first button
 * binds to it. From then on the card's own state drives the button, while the HUD keeps the number
 * of the selected slot, with 0 for none. Presses call the click handler and then run frames, so
 * that the button can catch up with the card.
 */
#include "engine/io/Preferences.h"
#include "game/core/events/Events.h"
#include "game/data/tables/SkillTables.h"
#include "game/skills/SkillBehavior.h"
#include "game/skills/SkillManager.h"
#include "game/ui/battle/UIHud.h"
#include "game/ui/battle/widgets/SkillButton.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIController.h"
#include "support/Battle.h"
#include "support/Frames.h"

namespace game {
namespace {

/// A card that lasts a second and then cools down for three.
class Trial : public SkillBehavior {
protected:
    // All the hooks are empty, so the running and the cooling seen in the tests come from
    // SkillBehavior and the row's times.
    void OnInit() override {}
    void OnLevelInit(int) override {}
    void OnEnter() override {}
    void OnRunning(float) override {}
    void OnExit() override {}
    void OnDispose() override {}
};

class SkillButtons : public support::BattleTest {
protected:
    /// Equips a card of that kind in the first slot and enters the first mission.
    void Play(std::string kind, bool throws = false) {
        const Ref<RoleSkillData> row = New<RoleSkillData>();
        row->ID = 9001;
        // The card is a Trial whatever the kind says. The name in the row is what makes the button
        // and the HUD treat it as "BulletTime", "Overheating" or "Grenade".
        row->behavior = std::move(kind);
        row->cd = 3;
        row->duration = 1;
        row->btnIcon = "grenade";
        row->isThrowingSkill = throws;
        skill = New<Trial>();
        skill->Initialize(row);
        // Slots count from 1, while the HUD's buttons count from 0: slot 1 is skillButtons[0]. The
        // card has to be in place before the battle is entered.
        SkillManager::Instance().equippedallSkillBehavior.Set(1, skill);
        Enter(100101);
        StartFight();
        hud = UIController::Instance().ViewOf<UIHud>(WinName::HudUI);
        button = hud->skillButtons.First().Lock();
    }

    void Press() {
        // Calls the handler directly, without a tap on the screen, so a refused press is refused
        // by the code behind the button.
        button->button->onClick();
        support::RunFrames();
    }

    Ref<Trial> skill;
    Ref<UIHud> hud;
    Ref<SkillButton> button;
};

TEST_F(SkillButtons, BindTheEquippedCardAndShowItsCoolDown) {
    Play("Trial");
    ASSERT_EQ(button->skillBehavior.Lock(), skill);
    EXPECT_TRUE(button->entity->IsActiveSelf());
    EXPECT_FALSE(button->lockObj->IsActiveSelf());
    EXPECT_FALSE(hud->skillButtons[1]->entity->IsActiveSelf());
    // The hint waits on the one fitting card until the first press.
    EXPECT_TRUE(button->skillGuideMask->IsActiveSelf());

    Press();
    EXPECT_TRUE(skill->isActive);
    EXPECT_TRUE(button->isSelect);
    EXPECT_EQ(hud->curSelectSkillIndex, 1);
    EXPECT_EQ(Preferences::GetInt(SkillButton::kSkillButtonPre), 1);
    EXPECT_FALSE(button->skillGuideMask->IsActiveSelf());

    // The card runs for its one second first, so the cooling starts well within the limit of
    // three.
    ASSERT_TRUE(support::RunUntil([&] { return button->isCding; }, 3));
    EXPECT_EQ(button->cdText->GetText(), "3.0");
    EXPECT_EQ(button->cdCG->alpha, 1);
    // The text follows every tenth of a second, though it is built only when the tenth changes.
    for (int frame = 0; frame < 30; ++frame) {
        support::RunFrames();
        ASSERT_EQ(button->cdText->GetText(), fmt::format("{:.1f}", skill->nowCD)) << frame;
    }
    EXPECT_EQ(button->cdText->GetText().substr(0, 2), "2.");
    Shot("skill-cooling");
    // A press while it cools down does nothing.
    Press();
    EXPECT_FALSE(skill->isActive);

    // The thirty frames above have used up part of the three seconds, so the rest fits within this
    // limit.
    ASSERT_TRUE(support::RunUntil([&] { return !button->isCding; }, 3));
    EXPECT_EQ(button->cdCG->alpha, 0);
    EXPECT_TRUE(button->cdOk->IsActiveSelf());
    Shot("skill-ready");
    support::RunSeconds(button->cdShowTime + 0.1f);
    EXPECT_FALSE(button->cdOk->IsActiveSelf());
}

TEST_F(SkillButtons, RefuseWhileTheBowIsBusyAndLetGoOnASecondPress) {
    Play("Trial");
    hud->isChangeReloadCount = true;
    Press();
    EXPECT_FALSE(skill->isActive);
    hud->isChangeReloadCount = false;

    Press();
    ASSERT_TRUE(button->isSelect);
    skill->Break(nullptr);
    support::RunFrames();
    // Breaking the card off may leave it cooling, which would be a reason of its own to refuse.
    // With the cooling cleared and slot 1 marked as selected, CanSelect(1) meets a second press on
    // the same slot: it answers false and puts the selection back to 0.
    skill->isCDRunning = false;
    button->RefreshUIItem();
    hud->curSelectSkillIndex = 1;
    EXPECT_FALSE(hud->CanSelect(1));
    EXPECT_EQ(hud->curSelectSkillIndex, 0);
}

TEST_F(SkillButtons, ATimedCardDrainsItsCircleAndKeepsTheSlowDisplayUntilItCools) {
    Play("BulletTime");
    EXPECT_TRUE(button->bulletTimeCircle->entity->IsActiveSelf());
    EXPECT_FALSE(button->overheatingCircle->entity->IsActiveSelf());
    Press();
    EXPECT_TRUE(hud->bulletTimeObj->IsActiveSelf());
    support::RunSeconds(0.5f);
    // Half of the one second has passed, so about half of the circle is left. The tolerance of 0.1
    // covers the frames run by the press.
    EXPECT_NEAR(button->bulletTimeCircle->FillAmount(), 0.5f, 0.1f);
    // Its card does not let a second press break it off.
    Press();
    EXPECT_TRUE(skill->isActive);
    EXPECT_TRUE(button->isSelect);

    ASSERT_TRUE(support::RunUntil([&] { return button->isCding; }, 2));
    EXPECT_FALSE(hud->bulletTimeObj->IsActiveSelf());
    EXPECT_EQ(button->bulletTimeCircle->FillAmount(), 0);
}

TEST_F(SkillButtons, AHeatCardShowsItsOwnFrameAndTheHeatWhileItRuns) {
    Play("Overheating");
    EXPECT_TRUE(button->overheatingCircle->entity->IsActiveSelf());
    EXPECT_FALSE(button->bulletTimeCircle->entity->IsActiveSelf());
    Press();
    EXPECT_TRUE(button->overheatingSelect->IsActiveSelf());
    EXPECT_FALSE(button->selectObj->IsActiveSelf());
    support::RunFrames(2);
    EXPECT_TRUE(hud->overHeatObj->IsActiveSelf());
}

TEST(SkillButtonSounds, TenKindsClickEachWithItsOwnSound) {
    const auto& sounds = SkillButton::SkillClickSoundMap();
    EXPECT_EQ(sounds.Count(), 10);
    // A kind may use a sound named after another one, as "Beacon" does with the grenade's. A kind
    // that is not listed, such as "Trial", has no entry.
    EXPECT_EQ(sounds.GetOr("Beacon"), AudioName::ui_skill_grenade);
    EXPECT_EQ(sounds.GetOr("SwordAura"), AudioName::ui_skill_swordAura);
    EXPECT_FALSE(sounds.Find("Trial"));
}

TEST_F(SkillButtons, AThrowingCardTakesTheFireButtonsPlaceUntilTheThrow) {
    Play("Grenade", true);
    Press();
    EXPECT_TRUE(hud->grenadeBtn->entity->IsActiveSelf());
    EXPECT_FALSE(hud->entity->Find("fire")->IsActiveSelf());
    int throws = 0;
    Events::Event_ThrowObject.Register([&throws] { ++throws; });
    hud->grenadeBtn->onClick();
    EXPECT_EQ(throws, 1);
    // No frame runs after the click, so the button has to hide and the selection has to clear
    // within the click itself.
    EXPECT_FALSE(hud->grenadeBtn->entity->IsActiveSelf());
    EXPECT_EQ(hud->curSelectSkillIndex, 0);
}

TEST_F(SkillButtons, TheReviveProtectionLetsGoOfTheSelection) {
    Play("Grenade", true);
    Press();
    ASSERT_TRUE(button->isSelect);
    // Starting the protection drops the selection at once, again with no frame in between, and the
    // fire button takes its place back.
    Events::Event_LandInvincible.Dispatch(true);
    EXPECT_FALSE(button->isSelect);
    EXPECT_EQ(hud->curSelectSkillIndex, 0);
    EXPECT_FALSE(hud->grenadeBtn->entity->IsActiveSelf());
    EXPECT_TRUE(hud->entity->Find("fire")->IsActiveSelf());
}

}  // namespace
}  // namespace game
