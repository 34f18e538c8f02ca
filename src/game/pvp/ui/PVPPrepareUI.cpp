/*
 * Shows the map and the fighters while a match starts, then counts down to its beginning. Refresh
 * fills the map and either the camps or the single opponents, according to the running match;
 * SetToSetting and SetToTimer then switch between the two panels. The countdown belongs to the
 * caller: the screen subscribes to its updates and lets go when it is given another timer or has
 * closed.
 */
#include "game/pvp/ui/PVPPrepareUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/language/LanguageController.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Entities.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/fx/audio/AudioController.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPMatchSystem.h"
#include "game/ui/framework/UIParts.h"
#include "game/ui/framework/animation/UIAnimationBase.h"

namespace game {

using UIParts::SetShown;

REGISTER_CLASS(PVPTargetItem);
REGISTER_CLASS(PVPPrepareUI);

void PVPTargetItem::Init(const Ref<PVPBattleRoleInfo>& battleRoleInfo) {
    Init(battleRoleInfo->icon, battleRoleInfo->name);
}

void PVPTargetItem::Init(const Ref<Sprite>& sprite, const std::string& name) {
    if (iconImage) iconImage->SetSprite(sprite);
    if (nameText) nameText->SetText(name);
}

void PVPPrepareUI::Describe(Fields& fields) {
    UIViewBase::Describe(fields);
    FIELDS(targetContent, campTargetContent, TimerContent, settingContent, levelIcon, levelName, remainTime,
           targetItems, campTargetItems, tipAnimation, contentAnimation, campAnimation, animationCurve, ZLImage,
           LieYingImage, ZLSprite, LieYingSprite, TeamAText, TeamBText);
}

// False also when no arena match is running, so the screen then falls back to the single layout.
bool PVPPrepareUI::CampMode() const {
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    return match && match->isCampMode;
}

void PVPPrepareUI::Refresh(const Args& args) {
    UIViewBase::Refresh(args);
    if (const Ref<PVPLevel> map = PVPController::Instance().pvplevel) {
        if (levelIcon) Util::LoadSprite(levelIcon.Lock(), map->selfData->icon);
        if (levelName) levelName->SetText(Tr(map->selfData->name));
    }
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    // CampMode is true only with a match present, which is why `match` is used below without a
    // check of its own.
    if (CampMode()) {
        FillCamps(match->playerCampZL);
    } else {
        FillSingle();
    }
}

// Takes the opponents off the front of the match system's list, one for each slot. The slot at
// index `totalCount` is the player's, so the list of slots needs one more than `totalCount` for
// the player to appear.
void PVPPrepareUI::FillCamps(bool playerCampZL) {
    PVPMatchSystem& match = PVPMatchSystem::Instance();
    match.InitCampNpcInfo();
    for (int i = 0; i < campTargetItems.Count() && i < PVPMatchSystem::totalCount; ++i) {
        if (match.NPCInfos4UI.IsEmpty()) break;
        const Ref<PVPBattleRoleInfo> next = match.NPCInfos4UI.TakeAt(0);
        if (campTargetItems[i]) campTargetItems[i]->Init(next);
    }
    if (campTargetItems.Count() > PVPMatchSystem::totalCount) {
        if (const Ref<PVPTargetItem> self = campTargetItems[PVPMatchSystem::totalCount].Lock()) {
            // The player has no role info here: the slot gets a translated label for a name, and
            // the portrait is loaded separately.
            self->Init(nullptr, Tr("PVPbattle05"));
            if (self->iconImage)
                Util::LoadSprite(self->iconImage.Lock(), "UI/jibie/" + Player::player->data->HeadImage);
        }
    }
    // Despite its name, `ZLImage` shows the player's own camp and `LieYingImage` the other one, so
    // the sprites swap when the player is not in ZL. The team texts below follow the same rule,
    // with team A as the player's.
    if (!playerCampZL) {
        if (ZLImage) ZLImage->SetSprite(LieYingSprite);
        if (LieYingImage) LieYingImage->SetSprite(ZLSprite);
    } else {
        if (ZLImage) ZLImage->SetSprite(ZLSprite);
        if (LieYingImage) LieYingImage->SetSprite(LieYingSprite);
    }
    if (TeamAText) TeamAText->SetText(Tr(playerCampZL ? "TeamWar07" : "TeamWar06"));
    if (TeamBText) TeamBText->SetText(Tr(playerCampZL ? "TeamWar06" : "TeamWar07"));
}

void PVPPrepareUI::FillSingle() {
    PVPMatchSystem& match = PVPMatchSystem::Instance();
    match.InitNpcInfo();
    for (const Weak<PVPTargetItem>& item : targetItems) {
        if (match.NPCInfos4UI.IsEmpty()) break;
        // The opponent is taken before the slot is checked, so an empty slot uses one up rather
        // than passing it to the next.
        const Ref<PVPBattleRoleInfo> next = match.NPCInfos4UI.TakeAt(0);
        if (item) item->Init(next);
    }
}

void PVPPrepareUI::SetToSetting() {
    SetShown(settingContent, true);
    SetShown(targetContent, false);
    SetShown(TimerContent, false);
    SetShown(campTargetContent, false);
}

// Moves the screen to the countdown. It may be called again with another timer: the old one is
// unsubscribed first, or both would drive the same number.
void PVPPrepareUI::SetToTimer(const Ref<Timer>& countdown) {
    SetShown(settingContent, false);
    SetShown(TimerContent, true);
    if (timer) timer->OnUpdate -= Callback<>{this, &PVPPrepareUI::OnTimerUpdate};
    timer = countdown;
    // No rounded remaining time is expected to equal -1, so the first update shows its number even
    // if the previous countdown ended on the same one.
    lastValue = -1;
    if (timer) timer->OnUpdate += Callback<>{this, &PVPPrepareUI::OnTimerUpdate};
    if (tipAnimation) tipAnimation->PlayOpenAnimation();
    const bool camp = CampMode();
    SetShown(campTargetContent, camp);
    SetShown(targetContent, !camp);
    if (const Weak<UIAnimationBase>& list = camp ? campAnimation : contentAnimation) list->PlayOpenAnimation();
    // Shows the first number at once instead of waiting for the timer's next update.
    OnTimerUpdate();
}

// Runs at each timer update but acts only when the rounded second changes. Rounding up keeps "3"
// on screen from 3.0 down to just above 2.0, and 0 appears only when no time is left.
void PVPPrepareUI::OnTimerUpdate() {
    if (!timer) return;
    const int value = static_cast<int>(std::ceil(timer->RemainTime()));
    if (value == lastValue) return;
    lastValue = value;
    if (!remainTime) return;
    remainTime->SetText(std::to_string(value));
    // Each pulse starts again from normal size, whatever scale the one before it left.
    remainTime->entity->SetLocalScale(Vec3(1));
    remainTime->entity->TweenScale(2, 0.3f).SetEase(animationCurve);
    AudioController::Instance().PlayOneShot(AudioName::Time_end);
}

void PVPPrepareUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The timer can outlive the screen in its owner's hands, and would otherwise keep calling into
    // a closed window.
    if (timer) timer->OnUpdate -= Callback<>{this, &PVPPrepareUI::OnTimerUpdate};
}

}  // namespace game
