/*
 * Shows the tasks of one day, the day buttons and the final prize, and redraws them after each
 * change. `Refresh` starts the run if need be and calls `ShowAll`, which unlocks due days, chooses
 * a day and hands its tasks to the items. An item acts on its task and reports back through
 * `onCollected`, which the window ties to `ShowAll`. The state itself lives in the tasks, so the
 * window keeps little more than the selected day.
 */
#include "game/activities/newbie/NewbieTaskController.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/tables/CampaignTables.h"
#include "game/events/RewardView.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {
namespace {

NewbieTaskController& Tasks() { return NewbieTaskController::Instance(); }

std::string DescriptionOf(const NewbieTaskData& row) {
    // This kind also names the difficulty. The parameter counts from 0 and the text keys from 1,
    // so 0 gives SpecialMode0001.
    if (row.info == "CompleteBeachLanding")
        return Tr(row.describe, row.infoNum, Tr(fmt::format("SpecialMode{:04}", row.infoNumParame + 1)));
    // A parameter of 0 means that the text takes none.
    return row.infoNumParame != 0 ? Tr(row.describe, row.infoNumParame) : Tr(row.describe);
}

std::string WaitText(TimeSpan wait) {
    // Shows the two largest units: 25 hours and 30 minutes read as 1 day and 1 hour, while 5 hours
    // and 30 minutes keep their minutes.
    if (wait.Days() < 1) return fmt::format("{}{}{}{}", wait.Hours(), Tr("mp28"), wait.Minutes(), Tr("mp29"));
    return fmt::format("{}{}{}{}", wait.Days(), Tr("Member10"), wait.Hours(), Tr("mp28"));
}

}  // namespace

/// One task of the day that is shown.
class NewbieTaskItem : public Component {
public:
    // Called unchecked after a reward is collected, so the window sets it before any button can be
    // pressed.
    Callback<> onCollected;

    void Describe(Fields& fields) override {
        FIELDS(details, taskNameText, progressText, reward, receiveBtn, goToBtn, adBtn, received, lockImage, lockText);
    }

    void Refresh(const Ref<NewbieTask>& task) {
        currentTask = task;
        const NewbieTaskData& row = *task->taskData;
        taskNameText->SetText(DescriptionOf(row));
        progressText->SetText(Format("{0}/{1}", task->Progress(), row.infoNum));
        if (const std::optional<RewardLine> line = task->Reward()) reward->Show(*line);

        // The states exclude one another, so at most one of the go, receive and received elements
        // shows. The ad button joins the go button when the row allows it.
        const NewbieTaskState state = task->State();
        details->SetActive(state != NewbieTaskState::Locked);
        lockImage->SetActive(state == NewbieTaskState::Locked);
        lockText->SetText(Tr("NewbieTask04", WaitText(task->GetRemainUnlockTime())));
        goToBtn->entity->SetActive(state == NewbieTaskState::Unlocked);
        adBtn->entity->SetActive(state == NewbieTaskState::Unlocked && row.canAdJump);
        receiveBtn->entity->SetActive(state == NewbieTaskState::Completed);
        received->SetActive(state == NewbieTaskState::Collected);
    }

private:
    void OnCreate() override {
        // Attached once. The handlers read `currentTask` at the press, so they follow the item
        // when another day is shown.
        receiveBtn->AddListener({this, &NewbieTaskItem::Collect});
        goToBtn->AddListener({this, [this] { currentTask->GoToTask(); }});
        adBtn->AddListener({this, &NewbieTaskItem::OfferAd});
    }

    void Collect() {
        currentTask->CollectTask();
        onCollected();
    }

    void OfferAd() {
        // The task is copied into the callback, because the item may show another day's task by
        // the time the ad ends; reading `currentTask` then would complete the wrong one.
        const auto finish = [this, task = currentTask] {
            task->AdCompleTask();
            onCollected();
        };
        UIAdsController::Instance().OfferAds(RewardAdsType::NewbieTaskAds, "newbiefreefinish", {this, finish});
    }

    Weak<Entity> details, received, lockImage;
    Weak<Label> taskNameText, progressText, lockText;
    Weak<RewardView> reward;
    Weak<UIBtnBase> receiveBtn, goToBtn, adBtn;
    Ref<NewbieTask> currentTask;
};
REGISTER_CLASS(NewbieTaskItem);

/// The first week's tasks, day by day, beside the weapon for finishing them all. Opening it starts the run.
class NewbieTaskWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(prize, weaponDamage, prizeBtn, completeTip, receiveTip, remainTimeText, dayButtons, taskItems);
    }

    void OnChildStart() override {
        prizeBtn->AddListener({this, &NewbieTaskWindowUI::CollectPrize});
        for (const Weak<NewbieTaskItem>& item : taskItems) item->onCollected = {this, &NewbieTaskWindowUI::ShowAll};
        for (int day = 0; day < dayButtons.Count(); ++day) {
            dayButtons[day]->AddListener(this, &NewbieTaskWindowUI::RefreshToDay, day);
            // Goes upwards, so the latest unlocked day stays selected; before the run starts it
            // remains 0.
            if (Tasks().IsDayUnlocked(day)) currentSelectIndex = day;
        }
    }

    void Refresh(const Args&) override {
        // Has to come before drawing, so that the first day is already unlocked when its tasks are
        // shown.
        Tasks().StartNewbieTask();
        ShowAll();
    }

    void OnPhysicalBack() override { CloseSelf(); }

private:
    void Update() override {
        // There is no timer when the run was over at start-up; the text is then left alone.
        if (!Tasks().remainTimer) return;
        const TimeSpan left = TimeSpan::FromSeconds(Tasks().remainTimer->RemainTime());
        remainTimeText->SetText(fmt::format("{}{}{}{}{}{}", left.Days(), Tr("Member10"), left.Hours(), Tr("mp28"),
                                            left.Minutes(), Tr("mp29")));
    }

    void ShowAll() {
        Tasks().RefreshAllDayTask();
        // Comes after the refresh, which may set the mark for a day that the player is about to
        // see.
        NewbieTaskController::SetHaveNewUnlockTask(false);
        // Goes downwards, so the earliest day with a reward to collect wins: with days 1 and 4
        // waiting, 1 is chosen. With none waiting, the selection stays.
        for (int day = dayButtons.Count() - 1; day >= 0; --day) {
            for (const char* face : {"Label", "Selected/SelectedLabel"})
                dayButtons[day]->entity->Find(face)->Get<Label>()->SetText(Tr("NewbieTask22", day + 1));
            if (NewbieTaskController::HaveCompleteTask(Tasks().TasksOf(day))) currentSelectIndex = day;
        }
        RefreshToDay(currentSelectIndex);
        ShowPrize();
    }

    void ShowPrize() {
        const Ref<NewbieTask> finalTask = Tasks().newbieTasks.First();
        // The final task's row has to name a weapon as its reward: `value` throws when there is
        // none, and the damage below is read from the weapon.
        const RewardLine line = finalTask->Reward().value();
        const Ref<WeaponInfo> weapon = line.info.As<WeaponInfo>();
        prize->Show(line);
        weaponDamage->SetText(Format("{0} {1}", Tr("scoreType_6"), weapon->GetDamage()));

        // A weapon that the player already owns counts as collected, whatever the state of the
        // task, so the prize button stays hidden.
        const NewbieTaskState state = weapon->IsOwned() ? NewbieTaskState::Collected : finalTask->State();
        completeTip->SetActive(state == NewbieTaskState::Unlocked);
        prizeBtn->entity->SetActive(state == NewbieTaskState::Completed);
        receiveTip->SetActive(state == NewbieTaskState::Collected);
    }

    void RefreshToDay(int index) {
        currentSelectIndex = index;
        for (int day = 0; day < dayButtons.Count(); ++day)
            dayButtons[day]->entity->FindDescendant("Selected")->SetActive(day == index);
        const List<Ref<NewbieTask>> tasks = Tasks().TasksOf(index);
        // Each day needs at least as many tasks as the window has items; further ones would not be
        // shown.
        for (int i = 0; i < taskItems.Count(); ++i) taskItems[i]->Refresh(tasks[i]);
    }

    void CollectPrize() {
        Tasks().newbieTasks.First()->CollectTask();
        // The whole window is redrawn, as the prize button has to give way to the received mark.
        ShowAll();
    }

    Weak<RewardView> prize;
    Weak<Label> weaponDamage, remainTimeText;
    Weak<UIBtnBase> prizeBtn;
    Weak<Entity> completeTip, receiveTip;
    List<Weak<UIBtnBase>> dayButtons;
    List<Weak<NewbieTaskItem>> taskItems;
    int currentSelectIndex = 0;
};
REGISTER_CLASS(NewbieTaskWindowUI);

}  // namespace game
