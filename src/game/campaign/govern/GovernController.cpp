/*
 * Builds the groups from the campaign's chapters, then lets each group catch up on the time since
 * its last save. The mark of the first collected tax is settled before that, because no state
 * moves without it.
 */
#include "game/campaign/govern/GovernController.h"

#include "game/campaign/ChapterController.h"
#include "game/data/profile/Player.h"

namespace game {

bool GovernGroup::GroupHavePreRebellion() const {
    return governInfos.Any([](const Ref<GovernInfo>& info) {
        return info->governType == GovernType::Player && info->playerGovernState == PlayerGovernState::PreRebellion;
    });
}

void GovernGroup::Refresh() {
    governInfos.SortBy([](const Ref<GovernInfo>& info) { return info->lastRefreshDate; });
    // Each pass takes at most one step per chapter, and passes repeat until none moves. A chapter
    // thus sees its group's state as of about the same period, instead of one chapter running
    // through all its periods first.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Ref<GovernInfo>& info : governInfos) changed |= info->TimerChangedStateOnce();
    }
    SaveData();
}

void GovernGroup::SaveData() const {
    for (const Ref<GovernInfo>& info : governInfos) info->SavePlayerData();
}

void GovernController::Init() {
    m_PassedFirstGovern = Player::player->data->HaveReceiveGovern;
    governGroups.Clear();
    for (const Ref<Chapter>& chapter : ChapterController::Instance().chapters) {
        const Ref<GovernInfo> info = chapter->governInfo;
        // Any state but the first shows that a tax was collected.
        const bool hasMovedOn =
            info->governType == GovernType::Player && info->playerGovernState != PlayerGovernState::Govern;
        // Must come before Refresh below, where the steps depend on this mark.
        if (hasMovedOn && !m_PassedFirstGovern) SetPassedFirstGovern(true);
        if (governGroups.IsEmpty() || governGroups.Last().governInfos.Count() == groupChapterCount)
            governGroups.Add({});
        governGroups.Last().governInfos.Add(info);
    }
    Refresh();
}

void GovernController::SetPassedFirstGovern(bool passed) {
    m_PassedFirstGovern = passed;
    Player::player->Write(&PlayerData::HaveReceiveGovern, passed);
}

const GovernGroup& GovernController::GetGovernGroup(const Ref<GovernInfo>& governInfo) const {
    // Chapter indexes count from 1: with one chapter to a group, chapter 3 is in group 2. This
    // relies on Init adding the chapters in index order.
    return governGroups[governInfo->chapter->index / groupChapterCount - 1];
}

void GovernController::Refresh() {
    for (GovernGroup& group : governGroups) group.Refresh();
}

void GovernController::SaveData() const {
    for (const GovernGroup& group : governGroups) group.SaveData();
}

}  // namespace game
