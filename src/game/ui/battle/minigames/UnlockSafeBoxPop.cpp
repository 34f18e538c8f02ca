/*
 * Runs a safe-box puzzle in which strips of characters roll past a window and the player stops
 * them one after another on their target. Each reel moves its own strip and sends its bottom cell
 * back to the top; the panel judges a pick from the distance that the strip has travelled.
 * currentScrollIndex says which reel is being picked, and the reels before it are solved and stand
 * still. A hit centres the reel, moves on and fills the bar by one step; a miss holds the unsolved
 * reels for a moment and costs time. The full bar reports the puzzle as solved.
 */
#include "game/ui/battle/minigames/UnlockSafeBoxPop.h"

#include <cmath>

#include "engine/scene/tween/TweenComponent.h"
#include "game/battle/objectives/MiniGames.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_CLASS(SafeBoxStrItem);
REGISTER_CLASS(SafeBoxScrollItem);
REGISTER_CLASS(UnlockSafeBoxPop);

namespace {

/// A decoy that would match the target is taken this far along the alphabet instead.
constexpr int kDecoyShift = 10;
constexpr float kCentringSeconds = 0.1f;
/// A wrapped cell stands this much above its place in the even pitch.
constexpr float kWrapLift = 1;
/// The place under the window for each whole pitch run, counted from the last wrap.
constexpr int kPlaceUnderWindow = 2;
constexpr float kSelectSeconds = 0.2f;
// Longer than kSelectSeconds, so the hit mark is still up when the pointer steps to the next reel.
constexpr float kSelectWait = 0.5f;
constexpr float kSuccessDelay = 1;

}  // namespace

// A character

void SafeBoxStrItem::Describe(Fields& fields) { FIELDS(norlColor, greenColor, redColor, text); }

void SafeBoxStrItem::Init(const std::string& shown, bool target, int place) {
    password = shown;
    isPassword = target;
    index = place;
    text->SetText(shown);
    // Gives the cell its resting colour, which for the target is green from the start. It also
    // clears the red that a wrong pick may have left.
    OnSelectItme(true);
}

void SafeBoxStrItem::OnSelectItme(bool isSuccess) {
    text->color = !isSuccess ? redColor : isPassword ? greenColor : norlColor;
}

// A reel

void SafeBoxScrollItem::Describe(Fields& fields) {
    FIELDS(passwordIndex, objRect, content, safeBoxStrItemTexts, spacing, topMargin, bottomMargin);
}

// Deals a new strip and sets it rolling, whatever state the last game left. Wrap may have
// reordered the cell list; that does no harm, because text, place and position are all dealt again
// in the list's present order.
void SafeBoxScrollItem::InitItem(const std::string& target, int speedIndex) {
    running = paused = false;
    centring.Kill();
    content->SetAnchoredY(0);
    firstIndex = 0;
    const Ref<Widget> first = safeBoxStrItemTexts.First()->GetWidget();
    itemHight = first->Height();
    itemWidth = first->Width();
    hight = Pitch() * kCells + topMargin + bottomMargin;
    password = target;
    index = speedIndex;

    strs.Clear();
    for (int place = 0; place < kCells; ++place) {
        if (place == passwordIndex) {
            strs.Add(target);
            continue;
        }
        const int at = Random::Range(0, static_cast<int>(AllChars.size()));
        std::string decoy(1, AllChars[at]);
        // Keeps the target unique on the strip, since cells are marked as the target by comparing
        // text. The remainder brings a shift past the last character back to the start.
        if (decoy == target) decoy = std::string(1, AllChars[(at + kDecoyShift) % AllChars.size()]);
        strs.Add(decoy);
    }
    for (int place = 0; place < safeBoxStrItemTexts.Count(); ++place) {
        const Ref<SafeBoxStrItem> cell = safeBoxStrItemTexts[place].Lock();
        // strs holds kCells entries, so the reel must not have more cells than that.
        cell->Init(strs[place], strs[place] == target, place);
        cell->GetWidget()->SetAnchoredPosition({itemWidth * 0.5f, -(Pitch() * place + topMargin)});
    }
    running = true;
}

float SafeBoxScrollItem::Speed() const {
    constexpr float kBase = 250, kPerReel = 5, kStepSeconds = 0.5f;
    // Reel 1 runs at (250 - 5) / 0.5 = 490 units a second and reel 2 at 480, so each later reel is
    // a little slower.
    return (kBase - kPerReel * index) / kStepSeconds;
}

// The strip rolls downwards, so its y falls; the sign is turned to give a distance that grows from
// 0.
float SafeBoxScrollItem::Travelled() const { return -content->AnchoredPosition().y; }

void SafeBoxScrollItem::Update() {
    if (!running || paused) return;
    content->SetAnchoredY(content->AnchoredPosition().y - Speed() * Time::Delta());
    Wrap();
}

void SafeBoxScrollItem::Wrap() {
    // The bottom cell goes round to the top whenever the strip has run another pitch.
    while (Pitch() * firstIndex < Travelled() && !safeBoxStrItemTexts.IsEmpty()) {
        // firstIndex counts the wraps since InitItem. The loop catches up after a long frame: with
        // a pitch of 100 and 250 travelled it goes from 0 to 3, moving three cells.
        ++firstIndex;
        const Weak<SafeBoxStrItem> bottom = safeBoxStrItemTexts.Last();
        safeBoxStrItemTexts.RemoveAt(safeBoxStrItemTexts.Count() - 1);
        safeBoxStrItemTexts.Insert(0, bottom);
        // The position is relative to the moving content, so each wrapped cell goes one pitch
        // higher than the last.
        bottom->GetWidget()->SetAnchoredPosition({itemWidth * 0.5f, Pitch() * firstIndex + kWrapLift});
    }
}

// Moves the strip by a signed distance: a positive one lifts it back after it ran too far, a
// negative one lets it run on to the next alignment.
void SafeBoxScrollItem::MoveToCenter(float distance) {
    centring.Kill();
    centring = content->TweenAnchoredY(content->AnchoredPosition().y + distance, kCentringSeconds);
}

Ref<SafeBoxStrItem> SafeBoxScrollItem::ItemAt(int place) const {
    // Searches by the place given in InitItem, not by list position, which changes with each wrap.
    // The result is empty when no cell has that place.
    const Weak<SafeBoxStrItem> found =
        safeBoxStrItemTexts.Find([place](const Weak<SafeBoxStrItem>& cell) { return cell->index == place; });
    return found.Lock();
}

// The panel

void UnlockSafeBoxPop::Describe(Fields& fields) {
    MiniGamePanel::Describe(fields);
    FIELDS(safeBoxScrollItems, correctTextObj, correctShowObj, correctColor, errorColor, greeColor, redcolor);
    FIELDS(pointerRect, regoinPosY, fillImage, fillBgRect, selectArea, selectLine, paceText, remainTimeText, comfirmBtn,
           correctObj, errorObj, errorBg, errorBtnObj, allCorrectOBj, reduceTimeTween);
}

void UnlockSafeBoxPop::OnChildStart() {
    comfirmBtn->AddListener({this, &UnlockSafeBoxPop::OnClickComfirm});
    if (safeBoxScrollItems.Count() > 1) {
        // The pointer steps by this distance for each solved reel, so the reels must stand evenly
        // spaced.
        itemDistance = safeBoxScrollItems[1]->GetWidget()->AnchoredPosition().x -
                       safeBoxScrollItems[0]->GetWidget()->AnchoredPosition().x;
    }
    // The pointer's start and the area's colour are taken from the scene before play changes them,
    // and ReSetPop puts them back.
    selectHome = regoinPosY->AnchoredPosition();
    areaColor = selectArea->color;
}

AudioName UnlockSafeBoxPop::LoopSound() const { return AudioName::ui_miniGame_safeBox_roll_loop; }

void UnlockSafeBoxPop::Init(const Ref<GameTaskItem>& objective) {
    passwordCrackMiniGame = objective.As<GameTask::PasswordCrackMiniGame>();
    fillImage->SetAnchoredX(0);
    fillAmount = 0;
    ShowPace();
    InitSafeScrollItem();
    RefreshDailyMissionTimer(remainTimeText, true);
    Audio().Play(AudioName::ui_miniGame_safeBox_roll_loop, AudioType::Guide, true);
}

void UnlockSafeBoxPop::InitSafeScrollItem() {
    CharStr = passwordCrackMiniGame ? passwordCrackMiniGame->password : "";
    passwordStrs = Split(CharStr, '_');
    for (int reel = 0; reel < safeBoxScrollItems.Count(); ++reel) {
        // The password "A_7_K" gives the first three reels A, 7 and K; a reel beyond the last part
        // gets an empty target.
        const std::string part = passwordStrs.HasIndex(reel) ? passwordStrs[reel] : "";
        safeBoxScrollItems[reel]->InitItem(part, reel + 1);
        if (correctTextObj.HasIndex(reel)) correctTextObj[reel]->SetText(part);
    }
}

// Judges a pick and leaves two results behind: the place under the window, which OnWrong uses to
// redden a cell, and centerDistance, which is valid for this pick only when the strip is aligned.
bool UnlockSafeBoxPop::IsInArea(const SafeBoxScrollItem& reel) {
    // Pitch and length come from the first reel for all reels, so they must share the same
    // measures.
    const SafeBoxScrollItem& first = *safeBoxScrollItems.First();
    const float pitch = first.Pitch();
    const float run = std::fmod(Max(reel.Travelled(), 0.f), first.hight);
    const int whole = static_cast<int>(std::floor(run / pitch));
    const float past = Clamp(run - pitch * std::floor(run / pitch), 0.f, pitch);
    bool aligned = false;
    int rows = whole;
    // Just before the next alignment, or just after the last one.
    if (past >= pitch - topOffest) {
        // With a pitch of 100, a topOffest of 20 and a run of 190, past is 90: the strip counts as
        // 2 rows on, and centerDistance is -10, the way still to go.
        aligned = true;
        rows = (whole + 1) % SafeBoxScrollItem::kCells;
        centerDistance = past - pitch;
    }
    if (past <= bottomOffest) {
        aligned = true;
        centerDistance = past;
    }
    // Each row rolled brings the place before it under the window: 0 rows give place 2, 1 row
    // gives place 1, and 3 rows go round to the last place. The margins make hight longer than the
    // cells, so rows can reach kCells, which falls back to 0.
    nowSelectStrIndex = rows >= 0 && rows < SafeBoxScrollItem::kCells
                            ? (kPlaceUnderWindow - rows + SafeBoxScrollItem::kCells) % SafeBoxScrollItem::kCells
                            : 0;
    return aligned && nowSelectStrIndex == reel.passwordIndex;
}

void UnlockSafeBoxPop::OnClickComfirm() {
    // After the last reel is solved the index equals the count, and further clicks do nothing.
    if (!safeBoxScrollItems.HasIndex(currentScrollIndex)) return;
    const Ref<SafeBoxScrollItem> reel = safeBoxScrollItems[currentScrollIndex].Lock();
    if (IsInArea(*reel)) {
        OnCorrect(reel);
    } else {
        OnWrong(reel);
    }
}

void UnlockSafeBoxPop::OnCorrect(const Ref<SafeBoxScrollItem>& reel) {
    reel->DoPasue();
    // The tween and Update both write the content's y, so the reel is paused before it is centred.
    reel->MoveToCenter(centerDistance);
    if (correctShowObj.HasIndex(currentScrollIndex)) correctShowObj[currentScrollIndex]->SetActive(true);
    // Moved on after the mark of the solved reel is shown and before UnlockNext, which compares
    // the new index with the number of reels.
    ++currentScrollIndex;
    UnlockNext();
    correctObj->SetActive(true);
    FillAnimation(1);
    Audio().PlayOneShot(AudioName::ui_miniGame_safeBox_success);
}

void UnlockSafeBoxPop::OnWrong(const Ref<SafeBoxScrollItem>& reel) {
    comfirmBtn->SetInteractable(false);
    // Set before OnClickFail, which colours this cell red now and restores it after the hold.
    wrongItem = reel->ItemAt(nowSelectStrIndex);
    OnClickFail(true);
    errorObj->SetActive(true);
    Audio().PlayOneShot(AudioName::ui_miniGame_safeBox_fail);
    Penalise(reduceTimeTween);
    errorHold.Stop();
    errorHold = Delay::RealSeconds(kWrongHold, {this, [this] {
                                                    comfirmBtn->SetInteractable(true);
                                                    errorObj->SetActive(false);
                                                    OnClickFail(false);
                                                    // OnClickFail turns the area red but does not turn
                                                    // it back, so that is done here.
                                                    selectArea->color = areaColor;
                                                }});
}

void UnlockSafeBoxPop::OnClickFail(bool isFail) {
    errorBtnObj->SetActive(isFail);
    errorBg->SetActive(isFail);
    // Starts at the current reel, so solved reels are not set rolling again.
    for (int reel = currentScrollIndex; reel < safeBoxScrollItems.Count(); ++reel) {
        if (isFail) {
            safeBoxScrollItems[reel]->DoPasue();
        } else {
            safeBoxScrollItems[reel]->DoPlay();
        }
    }
    selectLine->color = isFail ? errorColor : correctColor;
    if (isFail) selectArea->color = redcolor;
    if (const Ref<SafeBoxStrItem> cell = wrongItem.Lock()) cell->OnSelectItme(!isFail);
}

void UnlockSafeBoxPop::UnlockNext() {
    if (currentScrollIndex >= safeBoxScrollItems.Count()) {
        allCorrectOBj->SetActive(true);
        pointerRect->SetActive(false);
        return;
    }
    selectArea->color = greeColor;
    selectTween.Kill();
    selectTween =
        Tween::Interval(this, kSelectSeconds).OnComplete({this, [this] {
                                                              pointerRect->SetAnchoredX(
                                                                  pointerRect->AnchoredPosition().x + itemDistance);
                                                              selectArea->entity->SetLocalScale(Vec3(1));
                                                              selectArea->color = areaColor;
                                                          }});
    selectWait.Stop();
    selectWait = Delay::Seconds(kSelectWait, {this, [this] {
                                                  correctObj->SetActive(false);
                                                  selectArea->color = areaColor;
                                              }});
}

void UnlockSafeBoxPop::FillAnimation(int stepCount) {
    fillTween.Kill();
    // fillAmount jumps to the new share at once while the bar follows over half a second, so a
    // quick second hit builds on the right value.
    fillAmount = StepFill(fillAmount, stepCount);
    const float target = FillEnd(fillAmount, fillBgRect->Width());
    // Each hit adds 0.2, so the fifth one fills the bar. The event goes out at once, while the
    // sound and the close wait for the bar to arrive.
    if (fillAmount >= 1) Events::PasswordCrackMiniGame.Dispatch(CharStr);
    ShowPace();
    fillTween = fillImage->TweenAnchoredX(target, kFillSeconds)
                    .SetEase(Ease::Linear)
                    .OnUpdate({this, &UnlockSafeBoxPop::ShowPace})
                    .OnComplete({this, [this] {
                                     if (fillAmount >= 1) OnMissisonSuccess();
                                 }});
}

void UnlockSafeBoxPop::ShowPace() {
    const float width = fillBgRect->Width();
    // Read from the bar's present position, so the number climbs with the tween. It is cut, not
    // rounded: 59.9 of 300 shows 19. A bar without width shows 0.
    const int percent = width > 0 ? static_cast<int>(fillImage->AnchoredPosition().x / width * 100) : 0;
    paceText->SetText(Tr("SpecialMode0056", percent));
}

void UnlockSafeBoxPop::OnMissisonSuccess() {
    Audio().Stop(AudioType::Guide);
    Audio().PlayOneShot(AudioName::ui_miniGame_safeBox_unlock);
    successDelay.Stop();
    // The panel stays up a second longer so that the solved state can be seen; closePopAction then
    // starts the window's close.
    successDelay = Delay::RealSeconds(kSuccessDelay, {this, [this] { closePopAction(true); }});
}

void UnlockSafeBoxPop::ReSetPop() {
    StopRemainingTime();
    // The hold after a wrong pick would have enabled the button again, but its timer is stopped
    // below.
    comfirmBtn->SetInteractable(true);
    fillTween.Kill();
    selectTween.Kill();
    // Timers and tweens are ended before the looks are restored, since a late callback could move
    // the pointer, change a colour or report success in the next game.
    for (const RoutineHandle& timer : {errorHold, selectWait, successDelay}) timer.Stop();
    allCorrectOBj->SetActive(false);
    selectArea->color = areaColor;
    selectLine->color = correctColor;
    reduceTimeTween->Rewind();
    errorObj->SetActive(false);
    correctObj->SetActive(false);
    errorBg->SetActive(false);
    errorBtnObj->SetActive(false);
    fillImage->SetAnchoredX(0);
    fillAmount = 0;
    currentScrollIndex = 0;
    pointerRect->SetActive(true);
    pointerRect->SetAnchoredPosition(selectHome);
    for (const Weak<Entity>& marker : correctShowObj) marker->SetActive(false);
    // The reels rest until InitItem deals them again and clears the pause.
    for (const Weak<SafeBoxScrollItem>& reel : safeBoxScrollItems) reel->DoPasue();
}

}  // namespace game
