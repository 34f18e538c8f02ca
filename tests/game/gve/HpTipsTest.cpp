/*
 * Drives the tips that float over monsters in a defence battle: damage and heal numbers, health
 * bars, score tips and the pools that hand them out. The fixture builds monsters from table rows
 * and wires each tip's widgets by hand, then calls ChangeHp, which binds the tip to a monster and
 * fills it. After that the tips live on frame updates, so the tests let frames or seconds pass
 * before they look again. Lifetimes are checked by stopping shortly before and shortly after the
 * expected moment. A monster behind the player leaves its tip parked and unbound.
 */
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/gve/ShieldStateParam.h"
#include "game/gve/ui/GVEChangeHPUI.h"
#include "game/gve/ui/HpTips.h"
#include "game/player/elements/SpecialStateElement.h"
#include "game/ui/battle/icons/Tracking.h"
#include "game/ui/framework/UICommpont.h"
#include "support/Archer.h"
#include "support/Widgets.h"

namespace game {
namespace {

using support::AddWidget;
using support::RunFrames;
using support::RunSeconds;

// A fixed maximum of 100 makes a monster's hp read as a percentage: 57.8 points fill 0.578 of a
// bar.
struct HundredPoints : Object, IBattleRoleInfo {
    float GetMaxHp() const override { return 100; }
};

/// Monsters of a defence battle in front of the player, or behind him, with the tips that float over them.
class HpTips : public support::ArcherTest {
protected:
    // Each test gets a canvas of its own, the parent of the tips that Number and Bar make.
    void SetUp() override {
        ArcherTest::SetUp();
        Arm(kBow);
        canvas = support::MakeCanvas();
    }

    // The place is text of the form x_y_z: a z of 18 puts the monster in front of the player, -30
    // behind him. The kind goes only into the row's type; the object built is a GVEAIBase in each
    // case.
    Ref<GVEAIBase> Monster(GVEMonsterType type = GVEMonsterType::Normal, const std::string& kind = "GVEAIBase",
                           const std::string& at = "-3_0_18") {
        const auto row = FromJson<Ref<AIItem>>(
            Json::Parse(R"({"ID": 1, "type": ")" + kind + R"(", "model": "Soldier", "createPoint": ")" + at + R"("})"));
        // Counted up first, so UIDs start at 1 and two monsters of one test never share one.
        row->UID = ++uids;
        const auto monster = New<GVEAIBase>(New<AIInfo>()->ChangeData(row), nullptr);
        monster->LoadView();
        // The view may not be ready when LoadView returns, so the frames run until the controls
        // exist. Head reads its point from that view.
        support::RunUntil([&] { return monster->HasCtrls(); }, 1);
        // The tips read the monster's kind and figures from here, so this has to be filled before
        // a tip is bound to the monster.
        monster->gveAIInfo = New<GVEAIInfo>();
        monster->gveAIInfo->monsterType = type;
        monster->gveAIInfo->magickaMonsterData = New<MagickaMonsterData>();
        monster->gveAIInfo->magickaMonsterData->sliderHigh = 0.5f;
        monster->battleRoleInfo = New<HundredPoints>();
        monster->hp = 100;
        // Keeps the monster alive until the test ends, even where a caller passes it straight on
        // and holds no reference.
        kept.Add(monster);
        return monster;
    }

    static Ref<Entity> Head(const Ref<GVEAIBase>& monster) { return monster->aiView->HeadPoint.Lock(); }

    // Does by hand the wiring of label and badges, which have to be set before ChangeHp writes to
    // them.
    Ref<HPChange> Number() {
        const auto tip = AddWidget(canvas)->AddComponent<HPChange>();
        tip->hpText = AddWidget(tip->entity)->AddComponent<Label>();
        tip->headShot = AddWidget(tip->entity);
        tip->critical = AddWidget(tip->entity);
        return tip;
    }

    // Makes one slider for each size of monster and one for the shield, every one a separate
    // child, so that their visibility can be checked apart.
    Ref<HPSlider> Bar() {
        const auto tip = AddWidget(canvas)->AddComponent<HPSlider>();
        const auto bar = [&] { return AddWidget(tip->entity)->AddComponent<Slider>(); };
        tip->SSlider = bar();
        tip->MSlider = bar();
        tip->LSlider = bar();
        tip->ShieldSlider = bar();
        tip->boosHP = AddWidget(tip->entity)->AddComponent<Label>();
        return tip;
    }

    // The order is S, M, L, which the expected lists follow.
    static std::vector<bool> Shown(const Ref<HPSlider>& bar) {
        return {bar->SSlider->entity->IsActive(), bar->MSlider->entity->IsActive(), bar->LSlider->entity->IsActive()};
    }

    Ref<Widget> canvas;
    List<Ref<AIBase>> kept;
    int uids = 0;
};

// Covers the number's text, badge, colour and lifetime, then the case of a monster out of sight.
TEST_F(HpTips, ADamageNumberTakesABadgeByItsSizeAHealIsGreenAndEitherLastsTwoSeconds) {
    const Ref<GVEAIBase> monster = Monster();
    struct Case {
        float hp;
        std::string text;
        Vec2 badge;
        float textX;
    };
    // The limits are strict and apply to the unrounded amount: 1000 keeps the small badge, while
    // 1000.5 takes the next one although both read "1000". The text drops the fraction, so 2.2
    // reads "2".
    for (const Case& each : {Case{-1000, "1000", {80, 60}, 0}, Case{-1000.5f, "1000", {110, 70}, 8},
                             Case{-10000.5f, "10000", {120, 70}, 11.7f}, Case{-2.2f, "2", {80, 60}, 0}}) {
        const Ref<HPChange> tip = Number();
        tip->ChangeHp(monster, each.hp, Head(monster), false);
        EXPECT_EQ(tip->hpText->GetText(), each.text) << each.hp;
        EXPECT_EQ(tip->critical->Size(), each.badge) << each.hp;
        EXPECT_FLOAT_EQ(tip->hpText->entity->LocalPosition().x, each.textX) << each.hp;
        EXPECT_EQ(tip->hpText->color, Color::FromBytes(255, 0, 15));
        // The sideways offset is only held to a range of 70 either way, not to a set value; a heal
        // has none.
        EXPECT_LE(Abs(tip->offset.x), 70);
        EXPECT_FALSE(tip->headShot->IsActive() || tip->critical->IsActive());
        EXPECT_EQ(tip->hpText->FontSize(), 30);
    }

    // The head shot is read from the monster and not passed to ChangeHp, so it has to be set
    // before the call. It enlarges the text from 30 to 35 and shows its badge.
    monster->headShot = true;
    const Ref<HPChange> marked = Number();
    marked->ChangeHp(monster, -5, Head(monster), false);
    EXPECT_EQ(marked->hpText->FontSize(), 35);
    EXPECT_TRUE(marked->headShot->IsActive());
    EXPECT_FALSE(marked->critical->IsActive());

    const Ref<HPChange> heal = Number();
    heal->ChangeHp(monster, 2.2f, Head(monster), false);
    // A heal rounds up where damage cuts off: 2.2 becomes "+3" here and "2" above.
    EXPECT_EQ(heal->hpText->GetText(), "+3");
    EXPECT_EQ(heal->hpText->color, Color::FromBytes(155, 255, 74));
    EXPECT_EQ(heal->offset, Vec2(0));
    EXPECT_FALSE(heal->headShot->IsActive());
    // Over the head, where the player sees it.
    const Vec2 seen = UIUtility::Convert3DToUI(Tracking::WorldCamera(), Head(monster)->Position());
    // With no sideways offset, x has to match the projected head.
    EXPECT_NEAR(heal->entity->LocalPosition().x, seen.x, 0.01f);
    RunSeconds(1.9f);
    EXPECT_TRUE(heal->entity->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(heal->entity->IsActive());

    const Ref<GVEAIBase> behind = Monster(GVEMonsterType::Normal, "GVEAIBase", "-3_0_-30");
    const Ref<HPChange> unseen = Number();
    // The text stays empty because a number for a monster out of sight is parked before anything
    // is written to it.
    unseen->ChangeHp(behind, -5, Head(behind), false);
    EXPECT_EQ(unseen->entity->LocalPosition(), Tracking::kParked);
    EXPECT_EQ(unseen->hpText->GetText(), "");
}

TEST_F(HpTips, ABarShowsByTheMonstersKindStaysForGoodUntilAHitAndLeavesSoonAfterDeath) {
    struct Case {
        GVEMonsterType type;
        std::vector<bool> shown;
    };
    for (const Case& each :
         {Case{GVEMonsterType::Normal, {true, false, false}}, Case{GVEMonsterType::Elite, {false, true, false}},
          Case{GVEMonsterType::Boss, {false, false, true}}}) {
        const Ref<GVEAIBase> monster = Monster(each.type);
        // The fraction tells cutting from rounding: the slider shows 0.578, while the boss's label
        // reads 57 and not 58.
        monster->hp = 57.8f;
        const Ref<HPSlider> bar = Bar();
        // A change of 0 with the last argument true shows the bar without a hit and without a time
        // limit.
        bar->ChangeHp(monster, 0, nullptr, true);
        RunFrames(1);
        EXPECT_EQ(Shown(bar), each.shown) << ToString(each.type);
        const Ref<Slider> shown = each.type == GVEMonsterType::Boss    ? bar->LSlider.Lock()
                                  : each.type == GVEMonsterType::Elite ? bar->MSlider.Lock()
                                                                       : bar->SSlider.Lock();
        EXPECT_NEAR(shown->Value(), 0.578f, 0.001f);
        // This boss has no shield state, so its shield slider has to be hidden. For the other
        // kinds the check passes either way.
        EXPECT_FALSE(bar->ShieldSlider->entity->IsActive() && each.type == GVEMonsterType::Boss);
        if (each.type == GVEMonsterType::Boss) EXPECT_EQ(bar->boosHP->GetText(), "57");
    }

    // A bar asked to stay stays, until a hit makes it one of three seconds.
    const Ref<GVEAIBase> monster = Monster();
    const Ref<HPSlider> bar = Bar();
    bar->ChangeHp(monster, 0, nullptr, true);
    RunSeconds(5);
    EXPECT_TRUE(bar->entity->IsActive());
    // The last argument is false now, which gives the lasting bar a limit counted from this hit:
    // present at 2.9 seconds, gone at 3.1.
    bar->ChangeHp(monster, 5, Head(monster), false);
    RunSeconds(2.9f);
    EXPECT_TRUE(bar->entity->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(bar->entity->IsActive());
    EXPECT_FALSE(bar->isActive);

    const Ref<HPSlider> lasting = Bar();
    lasting->ChangeHp(monster, 0, nullptr, true);
    RunFrames(1);
    // Only the flag is set and no death is announced, so the bar has to notice it on its own
    // updates. It is still there after 0.1 seconds and gone after 0.3.
    monster->isDead = true;
    RunSeconds(0.1f);
    EXPECT_TRUE(lasting->entity->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(lasting->entity->IsActive());

    // A monster behind the player binds no bar.
    const Ref<HPSlider> unseen = Bar();
    unseen->ChangeHp(Monster(GVEMonsterType::Normal, "GVEAIBase", "-3_0_-30"), 0, nullptr, true);
    EXPECT_EQ(unseen->entity->LocalPosition(), Tracking::kParked);
    EXPECT_FALSE(unseen->isActive);
}

TEST_F(HpTips, TheShieldBossesBarShowsWhatIsLeftOfItsShield) {
    // The row's type is all that sets this monster apart from the boss of the test before.
    const Ref<GVEAIBase> boss = Monster(GVEMonsterType::Boss, "BOSS_Rou_Dun");
    const auto states = New<SpecialStateElement>(boss);
    boss->elements.Add(states);
    const auto shield = New<ShieldStateParam>(boss, 40, 5);
    // The state carries a reference to the shield, so the value written next reaches the bar: 10
    // of 40 left fills 0.25.
    states->AddTimerState(SpecialStateID::GVEShield, 3600, {Value(Ref<ShieldStateParam>(shield))});
    shield->value = 10;
    const Ref<HPSlider> bar = Bar();
    bar->ChangeHp(boss, 0, nullptr, true);
    RunFrames(1);
    EXPECT_TRUE(bar->ShieldSlider->entity->IsActive());
    EXPECT_FLOAT_EQ(bar->ShieldSlider->Value(), 0.25f);
    // The bar looks for the state again on each frame, so losing it hides the slider one frame
    // later.
    states->RemoveState(SpecialStateID::GVEShield);
    RunFrames(1);
    EXPECT_FALSE(bar->ShieldSlider->entity->IsActive());
}

TEST_F(HpTips, AScoreShowsForHalfASecondAndGoesBackToItsPool) {
    const Ref<GVEAIBase> monster = Monster();
    const auto tip = AddWidget(canvas)->AddComponent<ScoreChange>();
    tip->hpText = AddWidget(tip->entity)->AddComponent<Label>();
    // This tip was not taken from a pool, so it is given one by hand to go back to when its time
    // ends.
    GVEChangeHPUI::scoreChangeController = New<HPSliderController<ScoreChange>>(AddWidget(canvas), canvas);
    tip->controller = GVEChangeHPUI::scoreChangeController.Get();
    tip->ChangeHp(monster, 100, Head(monster), false);
    EXPECT_EQ(tip->hpText->GetText(), "+100");
    RunSeconds(0.4f);
    EXPECT_TRUE(tip->entity->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(tip->entity->IsActive());
    // The pools are the battle's.
    BattleScope::EndBattle();
    EXPECT_FALSE(GVEChangeHPUI::scoreChangeController.Get());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Bars are keyed by monster and reused while shown; numbers are not, so quick hits float side by
// side.
TEST_F(HpTips, APoolKeepsOneBarPerMonsterAndANumberPerHit) {
    const Ref<GVEAIBase> first = Monster(), second = Monster(GVEMonsterType::Normal, "GVEAIBase", "2_0_18");
    const Ref<HPSlider> pattern = Bar();
    // The pattern is hidden so that only what the pool hands out is seen as active.
    pattern->entity->SetActive(false);
    const auto bars = New<HPSliderController<HPSlider>>(pattern->entity, canvas);
    bars->ChangeHp(first, 10, nullptr, false);
    bars->ChangeHp(first, 10, nullptr, false);
    EXPECT_EQ(bars->sliderDir.Count(), 1) << "two hits on one monster move one bar";
    const Ref<HPSlider> shown = bars->sliderDir.GetOr(first).Lock();
    ASSERT_TRUE(shown);
    // Closing a bar also has to remove its monster's entry, or the next hit would move a bar that
    // is no longer shown.
    shown->CloseHp();
    EXPECT_EQ(bars->sliderDir.Count(), 0);
    bars->ChangeHp(second, 10, nullptr, false);
    EXPECT_FALSE(shown->entity->IsActive()) << "a bar that closed went back to the pool";
    EXPECT_TRUE(bars->sliderDir.GetOr(second).Lock());
    // Held here because ClearAll drops the entry through which the bar is reached, and its entity
    // is checked afterwards.
    const Ref<HPSlider> other = bars->sliderDir.GetOr(second).Lock();
    bars->ClearAll();
    EXPECT_EQ(bars->sliderDir.Count(), 0);
    EXPECT_FALSE(other->entity->IsActive());

    const Ref<HPChange> number = Number();
    number->entity->SetActive(false);
    const auto numbers = New<HPSliderController<HPChange>>(number->entity, canvas);
    numbers->ChangeHp(first, -5, Head(first), false);
    numbers->ChangeHp(first, -5, Head(first), false);
    // Counts direct children of the canvas that are active and hold an HPChange, so the hidden
    // pattern and the bars stay out of the sum.
    const int active = canvas->Children().CountIf(
        [](const Ref<Entity>& child) { return child->IsActive() && child->Get<HPChange>(); });
    EXPECT_EQ(active, 2) << "each hit has a number of its own";
}

}  // namespace
}  // namespace game
