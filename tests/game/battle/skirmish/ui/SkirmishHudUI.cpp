/*
 * Shows a skirmish's field and result and offers the way out, looking the battle up anew at each
 * use. Refresh hides the result label, and ShowResult sets its text before showing it, so an
 * earlier result never appears first.
 */
#include "game/battle/skirmish/ui/SkirmishHudUI.h"

#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/GameStation.h"
#include "game/battle/skirmish/Skirmish.h"
#include "game/ui/framework/LocalizedLabel.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(SkirmishHudUI);

void SkirmishHudUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(fieldText, resultText, leaveBtn);
}

void SkirmishHudUI::OnChildStart() {
    UIViewBase::OnChildStart();
    leaveBtn->AddListener({this, &SkirmishHudUI::LeaveBattle});
}

void SkirmishHudUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    fieldText->SetText(Battle<Skirmish>()->field->name);
    resultText->entity->SetActive(false);
}

void SkirmishHudUI::ShowResult(bool won) {
    resultText->SetKey(won ? "result_won" : "result_lost");
    resultText->entity->SetActive(true);
}

// The same exit is passed whatever the result was.
void SkirmishHudUI::LeaveBattle() { Battle<Skirmish>()->Leave(OutGameStation::Win); }

}  // namespace game
