/*
 * Checks the pop-up that weighs the player's weapon against a mission: which buttons a layout
 * shows, which layout a verdict leads to, and how the verdict's entries become rows. The tests
 * hand the window verdicts made by hand, so the player's real weapon need not fall short. They
 * then read the answer from which entities are switched on, as the view keeps its buttons and
 * hides those not offered.
 */
#include "apps/drive/Sight.h"
#include "engine/ui/Image.h"
#include "game/campaign/Mission.h"
#include "game/campaign/select/ChallengePopUI.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/campaign/select/WeaponPropertyItem.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "support/Game.h"

namespace game {
namespace {

class ChallengePop : public support::GameTest {
protected:
    Ref<ChallengePopUI> Pop(const EnterModeResult& verdict) {
        Open(ChallengePopUIArgs{verdict});
        Settle();
        return Windows().ViewOf<ChallengePopUI>(WinName::ChallengePopUI);
    }

    /// The choices that the window offers, in the order of its row.
    static std::string Offered(const ChallengePopUI& pop) {
        std::string names;
        const auto add = [&](const char* name, const Ref<Entity>& part) {
            // Asks for the part's own switch, whatever its parents' state, and joins the names
            // with single spaces.
            if (part->IsActiveSelf()) names += names.empty() ? name : std::string(" ") + name;
        };
        add("start", pop.StartButton->entity);
        add("arsenal", pop.ArsenalButton->entity);
        add("upgrade", pop.UpgradeParentObj.Lock());
        add("equip", pop.EquipButton->entity);
        return names;
    }
};

TEST_F(ChallengePop, EachLayoutShowsItsChoicesAndPlacesTheList) {
    const Ref<ChallengePopUI> pop = Pop({.tip = ModeEnterTip::Tips});
    struct Case {
        const char* layout;
        std::string offered;
        bool yellowArsenal;
        float listY;
    };
    // The layouts are applied to one window in turn, so each must also undo the one before: the
    // arsenal button turns yellow for arsenal_start and has to be purple again for the next. The
    // expected text follows the row and not the layout's name, so upgrade_start reads "start
    // upgrade". An unknown layout offers nothing.
    for (const Case& each :
         {Case{"arsenal", "arsenal", false, 8}, Case{"arsenal_equip", "arsenal equip", false, 70},
          Case{"start_equip", "start equip", false, 70}, Case{"arsenal_upgrade", "arsenal upgrade", false, 70},
          Case{"upgrade_start", "start upgrade", false, 70}, Case{"arsenal_start", "start arsenal", true, 70},
          Case{"unknown", "", false, 70}}) {
        pop->SwitchButtons(each.layout);
        EXPECT_EQ(Offered(*pop), each.offered) << each.layout;
        EXPECT_EQ(pop->ArsenalButton->entity->Get<Image>()->GetSprite(),
                  each.yellowArsenal ? pop->ButtonYellow : pop->ButtonPurple)
            << each.layout;
        EXPECT_EQ(pop->PropList->AnchoredPosition().y, each.listY) << each.layout;
    }
}

TEST_F(ChallengePop, TheCheckChoosesTheLayout) {
    // Static, so an earlier opening may have left it true; cleared, it shows that this opening
    // sets it.
    ChallengePopUI::guideChallengePopui = false;
    // Upgrading would do: upgrade or start anyway, and the tutorial may point here now.
    Ref<ChallengePopUI> pop = Pop({.tip = ModeEnterTip::Tips});
    EXPECT_EQ(Offered(*pop), "start upgrade");
    EXPECT_TRUE(ChallengePopUI::guideChallengePopui);
    Shot("challenge-upgrade");
    PressBack();

    // The wrong chapter cannot be upgraded away: another weapon, or the arsenal.
    const bool hasBest = static_cast<bool>(WeaponSystem::Instance().GetCurrentMissionRecommondWeaponMax());
    pop = Pop({.tip = ModeEnterTip::No, .result = {{ModeResultType::Level, ModeEnterType::Red}}});
    // Whether a better weapon is at hand depends on the player's stock, so the test asks the
    // weapon system and accepts the layout that fits the answer.
    EXPECT_EQ(Offered(*pop), hasBest ? "arsenal equip" : "arsenal");
    Shot("challenge-arsenal");
    PressBack();

    // Damage, unlike the chapter's level, can be raised by an upgrade. Starting anyway is not
    // offered, as the verdict is No and not Tips.
    pop = Pop({.tip = ModeEnterTip::No, .result = {{ModeResultType::Damage, ModeEnterType::Red}}});
    EXPECT_EQ(Offered(*pop), "arsenal upgrade");
}

TEST_F(ChallengePop, TheWeaponEntryGroupsARowForEachAcceptedTypeInTheOrderOfTheCheck) {
    // Two accepted types, so the verdict's one weapon entry must become a group of two rows.
    Campaign().CurrentMission()->needWeapon = {WeaponType::CompositeArch, WeaponType::HandArch};
    const Ref<ChallengePopUI> pop = Pop({.tip = ModeEnterTip::No,
                                         .result = {{ModeResultType::Damage, ModeEnterType::Green},
                                                    {ModeResultType::Weapon, ModeEnterType::Red},
                                                    {ModeResultType::Range, ModeEnterType::Yellow},
                                                    {ModeResultType::Stability, ModeEnterType::Green}}});
    Shot("challenge-rows");
    List<std::string> shape;
    for (const Ref<Entity>& child : pop->PropItemsContent->Children()) {
        // Children that are switched off are skipped, as they are not part of what the player
        // sees.
        if (!child->IsActiveSelf()) continue;
        int rows = 0;
        for (const Ref<Entity>& row : child->Children()) rows += row->IsActiveSelf() && row->Get<WeaponPropertyItem>();
        // A child that is itself a property item is a plain row; one without the component is a
        // container whose active rows were counted above.
        shape.Add(child->Get<WeaponPropertyItem>() ? "row" : "group of " + std::to_string(rows));
    }
    EXPECT_EQ(Join(shape, ", "), "row, group of 2, row, row");

    // Opened again, the rows of the first opening go back to their pools.
    PressBack();
    // The view from the first opening is read again. Had its four entries stayed, five children
    // would be showing instead of one.
    Pop({.tip = ModeEnterTip::No, .result = {{ModeResultType::Range, ModeEnterType::Red}}});
    int shown = 0;
    for (const Ref<Entity>& child : pop->PropItemsContent->Children()) shown += child->IsActiveSelf();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace game
