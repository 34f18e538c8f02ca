/*
 * Places the mode entries over the current chapter's map and fades them as the strip of maps moves
 * away. `RefreshPlayMode` pairs each mode on offer with its placement record and hands the pairs
 * to the entry items. `Update` recomputes the fade from the strip's distance to `PageOffset`.
 */
#include "game/campaign/select/ChapterItem.h"

#include "engine/ui/Canvas.h"
#include "game/campaign/select/PlayModeSelectItem.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PlayerData.h"
#include "game/modes/gamble/ui/GambleEnterBtn.h"

namespace game {

REGISTER_CLASS(ScrollRectEx);
REGISTER_CLASS(ChapterConfig);
REGISTER_CLASS(ChapterItem);

namespace {

constexpr int kOpensTryOut = 100105;
constexpr int kOpensLanding = 100108;

bool IsOffered(const Ref<PlayMode>& mode) {
    if (mode->type == ModeType::Christmas) return false;
    if (mode->type == ModeType::Land) return Campaign().IsMissionComplete(kOpensLanding);
    // The current mode stays on offer even while it counts as locked.
    return mode == CurrentMode() || !mode->IsLocked();
}

bool IsTryOutOffered() {
    const DateTime offered = Player::player->data->unlockWeaponTryUse;
    // The offer stands while the stored time is still `DateTime::Min()`, or is at most a day away
    // in either direction.
    return Campaign().IsMissionComplete(kOpensTryOut) &&
           (offered == DateTime::Min() || std::abs((DateTime::Now() - offered).TotalDays()) <= 1);
}

}  // namespace

void ScrollRectEx::OnBeginDrag(const Ref<PointerEvent>& event) {
    // The scroll view handles the event first, so the listeners see its result.
    ScrollView::OnBeginDrag(event);
    OnBeginDragCallBack();
}

void ScrollRectEx::OnDrag(const Ref<PointerEvent>& event) {
    ScrollView::OnDrag(event);
    OnDragCallBack();
}

void ScrollRectEx::OnEndDrag(const Ref<PointerEvent>& event) {
    ScrollView::OnEndDrag(event);
    OnEndDragCallBack();
}

void ChapterItem::Describe(Fields& fields) {
    FIELDS(movedContent, UnLock, Locked, config);
    OPTIONAL_FIELDS(gambleEnterBtn);
}

void ChapterItem::RefreshPlayMode(bool hide) {
    const Ref<Chapter> chapter = CurrentChapter();
    List<std::pair<Ref<PlayMode>, const MissionInfo*>> entries;
    const auto offer = [&](const Ref<PlayMode>& mode, bool tryOut) {
        const MissionInfo* record = config->Find(chapter->index, [&](const MissionInfo& info) {
            return tryOut ? info.nameKey == MissionInfo::kTryOut : info.mode == mode->type;
        });
        // A mode without a record for this chapter gets no entry. With `hide` the list stays
        // empty, so no entries are shown below.
        if (record && !hide) entries.Add({mode, record});
    };
    for (const auto& [type, mode] : chapter->modeList) {
        if (IsOffered(mode)) offer(mode, false);
        // The try-out has no mode of its own: it borrows the daily mission's and is told apart by
        // its record.
        if (type == ModeType::DailyMission && IsTryOutOffered()) offer(mode, true);
    }
    if (gambleEnterBtn) {
        gambleEnterBtn->Refresh();
        if (hide) gambleEnterBtn->entity->SetActive(false);
    }
    // The loop indexes the children by entry, so their number is settled first.
    ShowChildren(UnLock, entries.Count());
    for (int i = 0; i < entries.Count(); ++i) {
        UnLock->Children()[i]->Get<PlayModeSelectItem>()->Refresh(entries[i].first, *entries[i].second);
    }
}

void ChapterItem::RefreshUnlock() {
    SetShown(UnLock, CurrentChapter()->IsUnLock());
    SetShown(Locked, !CurrentChapter()->IsUnLock());
}

float ChapterItem::PageOffset() const {
    // Chapters count from 1: at a width of 1000 the first stands at 0 and the third at -2000.
    return -GetWidget()->Width() * static_cast<float>(CurrentChapter()->index - 1);
}

void ChapterItem::Update() {
    const float away = std::abs(movedContent->AnchoredPosition().x - PageOffset());
    // At a width of 1000, 250 away gives an alpha of 0.5, and 500 or more gives 0.
    entity->Get<CanvasGroup>()->alpha = std::max(0.f, 1 - away / (GetWidget()->Width() / 2));
}

}  // namespace game
