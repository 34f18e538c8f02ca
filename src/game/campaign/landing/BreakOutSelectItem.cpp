/*
 * Draws one marker of a mission map and the line leading from it, and answers taps on it.
 * RefreshItemState comes first: it stores the mission, the tap action and the difficulty flag that
 * the icons, the selection frame and the locked tip read afterwards. A tap on an unlocked mission
 * passes through the stored action and then lights the frame. The tween methods play or rewind the
 * line, the unlock effect and the appearance separately from that state.
 */
#include "game/campaign/landing/BreakOutSelectItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/Mission.h"
#include "game/campaign/landing/BeachLandingUI.h"
#include "game/core/language/LanguageController.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"

namespace game {

REGISTER_CLASS(BreakOutSelectItem);

namespace {

constexpr int kNodesPerDifficulty = 8;
constexpr float kShortest = 0.00001f;

void Restart(const Weak<TweenComponent>& tween) {
    // The tween references are weak and may be unset, so a marker without a given animation skips
    // it.
    if (tween) tween->Restart();
}

void Rewind(const Weak<TweenComponent>& tween) {
    if (tween) tween->Rewind();
}

}  // namespace

void BreakOutSelectItem::Describe(Fields& fields) {
    FIELDS(padding, lineWidth, norlLockTextColor, hardLockTextColor, norlpassColor, hardpassColor, norLine, hardLine,
           norlLockIcon, hardUnlockIcon, levelText, passIconImage, unlockIcon, lineImage, lightLineImage, selectBtn);
    FIELDS(unlockObj, lockObj, lineObj, passObj, unPassObj, norlLightObj, hardLightObj, norlSelectObj, hardSelectObj,
           rect, textObjrect, lineRect, lightLineRect, unlockTweens, lineTween, itemScaleTween, lineFadeTween);
}

void BreakOutSelectItem::OnCreate() { selectBtn->AddListener({this, &BreakOutSelectItem::OnClickBtn}); }

void BreakOutSelectItem::RefreshItemState(const Ref<Mission>& bound, const ClickAction& onClick, Vec2 itemPos,
                                          float rotationOffset) {
    mission = bound;
    onClickAction = onClick;
    // Set before the colours and SetItemIcon below, which choose between the normal and hard looks
    // by this flag.
    isNorl = mission->battleHard == BattleHard::H1;
    levelText->SetText(ToText(BeachLandingUI::GetNowMissionIndex(*mission)));
    levelText->color = mission->IsUnlocked() ? Color(1, 1, 1, 1) : isNorl ? norlLockTextColor : hardLockTextColor;
    rect->SetAnchoredPosition(itemPos);
    textObjrect->SetLocalEuler({0, 0, rotationOffset});
    passIconImage->color = isNorl ? norlpassColor : hardpassColor;
    SetItemIcon();
}

void BreakOutSelectItem::SetItemIcon() {
    const bool isUnlocked = mission->IsUnlocked();
    unlockIcon->SetSprite(isNorl ? norlLockIcon : hardUnlockIcon);
    norlLightObj->SetActive(isUnlocked && isNorl);
    hardLightObj->SetActive(isUnlocked && !isNorl);
    lightLineImage->SetSprite(isNorl ? norLine : hardLine);
    lineImage->color = isNorl ? norlLockTextColor : hardLockTextColor;
    lockObj->SetActive(!isUnlocked);
    unlockObj->SetActive(isUnlocked);
    // A mission that is neither complete nor running shows neither of these two marks.
    passObj->SetActive(mission->station == MissionStation::Complete);
    unPassObj->SetActive(mission->station == MissionStation::Running);
    if (lineObj) lineObj->SetActive(mission->station == MissionStation::Complete);
}

void BreakOutSelectItem::OnSelectItem(bool isSelect) {
    norlSelectObj->SetActive(isSelect && isNorl);
    hardSelectObj->SetActive(isSelect && !isNorl);
}

void BreakOutSelectItem::OnClickBtn() {
    // A marker that has not been given a mission yet ignores taps; the lock check and the tip both
    // dereference it.
    if (!mission) return;
    if (!mission->IsUnlocked()) return ShowMsg();
    if (onClickAction) onClickAction(this, mission);
    OnSelectItem(true);
}

void BreakOutSelectItem::ShowMsg() const { BlackFlyTipSpawner::SpawnBlackTip({}, LockedTip()); }

// A hard marker names its own position, and a normal one the position before it, so position 4
// gives 3. The first normal mission of a chapter has no predecessor there and names the previous
// land chapter with its node count instead: landChapterID 3 gives 2 and 8.
std::string BreakOutSelectItem::LockedTip() const {
    const int position = BeachLandingUI::GetNowMissionIndex(*mission);
    if (!isNorl) return Tr("Breakout05", position);
    if (mission->index == 1) {
        const Ref<Chapter> chapter = mission->chapter.Lock();
        return Tr("Breakout06", (chapter ? chapter->landChapterID : 1) - 1, kNodesPerDifficulty);
    }
    return Tr("Breakout05", position - 1);
}

// The line starts and ends one padding short of the two points. With padding 10, from (0, 0) to
// (30, 40) the length is 50 and the direction (0.6, 0.8), so the line sits at (6, 8), turned about
// 53 degrees and 30 long.
void BreakOutSelectItem::DrawLine(Vec2 localPosA, Vec2 localPosB) {
    const Vec2 along = localPosB - localPosA;
    const float length = glm::length(along);
    // Points closer than both paddings leave no room, so the width becomes 0 instead of negative.
    if (length <= 2 * padding) return lineRect->SetSize({0, lineRect->Height()});
    const Vec2 unit = length <= kShortest ? Vec2(0) : along / length;
    lineRect->SetLocalEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))});
    lineRect->SetAnchoredPosition(unit * padding);
    lineRect->SetSize({length - 2 * padding, lineWidth});
}

void BreakOutSelectItem::PlayLineTween(Completion<> callBack) {
    if (!lineTween) {
        // Without a line animation the callback still runs, at once, so a sequence waiting on it
        // goes on.
        if (callBack) callBack();
        return;
    }
    Tween tween = lineTween->Handle();
    tween.Restart();
    if (callBack) tween.OnComplete(std::move(callBack));
}

void BreakOutSelectItem::PlayUnlockTween() {
    // SetItemIcon hides the lock of an unlocked mission; it is shown again here so that it stays
    // in view while the line plays and until the unlock tweens start.
    lockObj->SetActive(true);
    PlayLineTween({this, [this] {
                       for (const Weak<TweenComponent>& tween : unlockTweens) Restart(tween);
                   }});
}

void BreakOutSelectItem::RewindTween() {
    Rewind(lineTween);
    // Flattens the lit line to zero width, even where there is no tween to rewind.
    lightLineRect->SetLocalScale({0, 1, 1});
}

void BreakOutSelectItem::ItemShowTween() {
    Restart(itemScaleTween);
    Restart(lineFadeTween);
}

void BreakOutSelectItem::ItemResetShowTween() {
    Rewind(itemScaleTween);
    Rewind(lineFadeTween);
}

}  // namespace game
