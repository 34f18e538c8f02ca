#include "game/campaign/story/PlotWindowUI.h"

#include "game/core/events/Events.h"
#include "game/core/util/Entities.h"
#include "game/data/tables/CampaignTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/fx/audio/AudioName.h"
#include "game/ui/framework/CompleteMissionTipController.h"

namespace game {

REGISTER_CLASS(PlotWindowUI);

namespace {

constexpr float kSecondsPerLetter = 0.005f;
constexpr float kPauseAfterVoice = 1;

/// A line's entry in one of the plot's lists; empty when the list is too short.
std::string EntryOf(const std::string& list, int line) {
    const List<std::string> entries = Split(list, '|');
    return entries.HasIndex(line) ? entries[line] : "";
}

}  // namespace

void PlotWindowUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(skipBtn, leftAvatorImage, nameText, descriptionText);
}

void PlotWindowUI::OnChildStart() { skipBtn->AddListener({this, &PlotWindowUI::OnClickSkipBtn}); }

void PlotWindowUI::Refresh(const Args& args) {
    isOpen = true;
    curPlotData = args[0].As<Ref<PlotData>>();
    callBack = ActionAt(args, 1);
    ShowPlot(0);
}

void PlotWindowUI::ShowPlot(int index) {
    StopLine();
    showIndex = index;
    const std::string icon = EntryOf(curPlotData->icons, index);
    // The icons alone set the scene's length: with two of them, index 2 finds no entry and closes
    // the window, whatever the other lists hold.
    if (icon.empty()) {
        CloseSelf();
        return;
    }
    Util::LoadSprite(leftAvatorImage, "UI/Plot/" + icon);
    nameText->SetText(Tr(EntryOf(curPlotData->names, index)));
    const std::string words = Tr(EntryOf(curPlotData->descs, index));
    // The time grows with the text's size in bytes: 200 bytes take 1 second.
    typing = TypeOut(descriptionText, words, kSecondsPerLetter * static_cast<float>(words.size()));

    const std::string audio = EntryOf(curPlotData->audios, index);
    const std::optional<AudioName> voice = TryParseEnum<AudioName>(audio);
    // A line with "0" or an unknown name has no voice; skipTimer stays empty after StopLine, so
    // nothing advances it but the player.
    if (audio == "0" || !voice) return;
    skipTimer = New<Timer>(AudioController::Instance().PlayOneShot(*voice, AudioType::Guide) + kPauseAfterVoice);
    skipTimer->SetUpdate(false);
    // If the pause window is open when the time runs out, the line stays until the player skips
    // it, as the timer is not started again.
    skipTimer->OnComplete += {this, [this] {
                                  if (!UIController::Instance().IsOpen(WinName::GamePauseUI)) OnClickSkipBtn();
                              }};
    skipTimer->Start();
}

void PlotWindowUI::StopLine() {
    typing.Kill();
    // The member is emptied before Stop runs, since the timer's own OnComplete can lead here
    // through ShowPlot.
    if (skipTimer) std::exchange(skipTimer, nullptr)->Stop();
    AudioController::Instance().StopAudioByType(AudioType::Guide);
}

void PlotWindowUI::OnCloseStart() {
    UIViewBase::OnCloseStart();
    StopLine();
    // Taken out of the member before it runs, so a second pass cannot run it again.
    std::exchange(callBack, {})();
    CompleteMissionTipController::Instance().ShowNext();
}

void PlotWindowUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // Cleared before the event goes out, so its listeners already read the window as closed.
    isOpen = false;
    Events::Event_Guide_PlotPopEnd.Dispatch(curPlotData->ID);
}

}  // namespace game
