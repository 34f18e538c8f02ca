/*
 * Runs the button that leads from a chapter's map to the gamble mode. `Refresh` decides whether it
 * shows and takes its place and name from the chapter's configuration, while `Update` keeps
 * switching between the countdown and the free label by server time.
 */
#include "game/modes/gamble/ui/GambleEnterBtn.h"

#include "engine/ui/Label.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/TimeUtil.h"
#include "game/core/util/Entities.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/tables/PlayerActivityTables.h"
#include "game/modes/gamble/ui/RangeWindowNames.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/MenuShared.h"

namespace game {

REGISTER_CLASS(GambleEnterBtn);

void GambleEnterBtn::Describe(Fields& fields) {
    FIELDS(config, Label_name, selectBtn, timer, freeText);
    OPTIONAL_FIELDS(redPoint);
}

void GambleEnterBtn::OnCreate() { selectBtn->AddListener({this, &GambleEnterBtn::OnClick}); }

void GambleEnterBtn::Refresh() {
    // `IsLock()` must return true for the entry to show, whatever its name suggests.
    entity->SetActive(Menu::IsOnline() && GambleSystem::IsLock() && !GambleSystem::Run().isClearance &&
                      TimeUtil::IsSync);
    entity->SetName("Gamble");
    const MissionInfo* record =
        config->Find(CurrentChapter()->index, [](const MissionInfo& info) { return info.mode == ModeType::Gamble; });
    // Without a record for this chapter, the position and label stay as they were.
    if (!record) return;
    PlaceAt(record->position);
    Label_name->SetText(Tr(record->nameKey));
}

void GambleEnterBtn::PlaceAt(Vec2 position) {
    const Ref<Widget> widget = GetWidget();
    widget->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    const Ref<Widget> parent = entity->Parent().As<Widget>();
    if (!parent) return widget->SetAnchoredPosition(position);
    const Vec2 origin = parent->LocalRect().Min();
    const Vec2 pivot = parent->Pivot();
    // A centred parent pivot gives no shift. With pivot (1, 1) and a rectangle starting at (-1000,
    // -600), the shift is (500, 300), so position (10, 20) becomes (510, 320).
    widget->SetAnchoredPosition(origin * (Vec2(0.5f) - pivot) + position);
}

void GambleEnterBtn::Update() {
    // Zero or less means the free entry is ready.
    const double seconds = (GambleSystem::Run().lastFreeTime - TimeUtil::GetServerTimeNow()).TotalSeconds();
    SetShown(timer, seconds > 0);
    SetShown(freeText, seconds <= 0);
    if (seconds > 0) timer->SetText(Util::formatDateTimeDayToSec(seconds));
}

void GambleEnterBtn::OnClick() { UIController::Instance().PopupWin(rangeui::GambleStartChallengeWindowUI); }

}  // namespace game
