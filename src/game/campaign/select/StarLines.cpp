/*
 * Builds a mission's star objectives and writes them into the lines of a container. Show asks Of
 * for the list and matches it to the container's children by position, so both must keep the same
 * order.
 */
#include "game/campaign/select/StarLines.h"

#include "game/campaign/select/SelectCommon.h"
#include "game/data/enums/TaskEnums.h"
#include "game/data/store/DataMgr.h"

namespace game {

namespace {

std::string Description(const TaskItem& task) {
    const std::string ownKey = task.taskDescrip;
    // A task's own text key wins; otherwise the table's text for its task name is used. Both
    // receive param1.
    if (!ownKey.empty()) return Tr(ownKey, task.param1);
    return Tr(DataMgr::Instance().TaskDescritionDic.GetOr(std::string(ToString(task.taskName))), task.param1);
}

}  // namespace

List<Ref<TaskItem>> StarLines::Of(const Ref<Mission>& mission) {
    const Ref<LevelInfo> level = mission ? mission->LevelData() : nullptr;
    if (!level || level->nodeInfos.IsEmpty()) return {};
    // Completing the level is not in the layout's branch list, so an entry is made for it here and
    // put first.
    List<Ref<TaskItem>> tasks{New<TaskItem>()};
    tasks[0]->taskName = TaskID::LevelComplete;
    tasks[0]->taskDescrip = TextKey("File04");
    tasks.AddAll(level->nodeInfos.First()->taskInfo->taskBranchList);
    return tasks;
}

void StarLines::Show(const Ref<Entity>& container, const Ref<Mission>& mission, bool showProgress) {
    const List<Ref<TaskItem>> tasks = Of(mission);
    for (int i = 0; i < container->Children().Count(); ++i) {
        const Ref<Entity> line = container->Children()[i];
        // Lines beyond the list are hidden, and no lines are added: with 2 tasks and 3 lines, the
        // third goes dark. Without a layout they are all hidden.
        line->SetActive(tasks.HasIndex(i));
        if (!tasks.HasIndex(i)) continue;
        // Earned objectives are looked up by task name, not by position.
        const bool earned = showProgress && mission->completeTaskIDs.Contains(tasks[i]->taskName);
        line->Find("Star")->Get<Image>()->color = earned ? kStarEarned : kStarOpen;
        const Ref<Label> text = line->Find("Text")->Get<Label>();
        text->SetText(Description(*tasks[i]));
        // Grey text means "not earned yet", so it is used only when progress is shown.
        text->color = earned || !showProgress ? kUntinted : kStarOpen;
    }
}

}  // namespace game
