/*
 * Runs a cursor over a grid in a snake path and lets the player pick the hidden digits it passes.
 * Init measures the grid, builds the cells once, scatters the code's digits and starts the slots
 * rolling. Update moves the cursor: Sweep alternates a crossing with a step down, Slide carries it
 * on past the last cell, and Return brings it back to the first. During Sweep, TrackCell keeps
 * curRow and curcol in step with the cursor, and clicks judge that cell. Filling the last slot
 * leads to GameEnd; ResetPop clears cells, counters and timers for another opening.
 */
#include "game/ui/battle/minigames/HackPasswordMiniGame.h"

#include "engine/scene/tween/TweenComponent.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "game/ai/actor/Battlefield.h"
#include "game/battle/objectives/MiniGames.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/fx/audio/AudioController.h"

namespace game {

REGISTER_CLASS(HackPasswordItem);
REGISTER_CLASS(HackPasswordMiniGame);

namespace {

constexpr int kLast = HackPasswordMiniGame::kSize - 1;
constexpr float kRowCrossingSeconds = 2;
constexpr float kRowStepSeconds = 0.5f;
/// The cursor crawls over a hidden digit.
constexpr float kOverDigitSpeed = 0.3f;
constexpr float kSlideSeconds = 0.8f;
/// Where the cursor comes back in from, left of the first cell.
constexpr float kReturnFromX = -50;
constexpr float kCloseDelay = 1.1f;

}  // namespace

// A cell

void HackPasswordItem::Describe(Fields& fields) { FIELDS(errorColor, passwordText, lightImage, lightObj, selectObj); }

// The digit stays hidden: RestItem switched the text off, and OnSelect is what shows it.
void HackPasswordItem::SetPassword(const std::string& digit) {
    isCorrectPassword = true;
    password = digit;
    passwordText->SetText(digit);
}

void HackPasswordItem::OnPass(bool isLight) {
    if (!isSelect) lightObj->SetActive(isLight);
}

bool HackPasswordItem::OnSelect() {
    if (!isCorrectPassword) return false;
    lightObj->SetActive(false);
    selectObj->SetActive(true);
    passwordText->entity->SetActive(true);
    isSelect = true;
    return true;
}

void HackPasswordItem::RestItem() {
    lightObj->SetActive(false);
    selectObj->SetActive(false);
    passwordText->entity->SetActive(false);
    isSelect = isCorrectPassword = false;
    password = "0";
    OnClick(false);
}

void HackPasswordItem::OnClick(bool isError) { lightImage->color = isError ? errorColor : Color{1, 1, 1, 1}; }

// The panel

void HackPasswordMiniGame::Describe(Fields& fields) {
    MiniGamePanel::Describe(fields);
    FIELDS(unSelectColor, selectEdColor, rollingDigitColor, foundDigitColor, pointer, content, itemTemplate, selectBtn,
           pointCorrectObj, pointCorrectObj1, effectObj, fingerObj, fadeTween, reduceTimeTween, gamdendPop, gamdEndText,
           remainText, passwordTexts, passwordImages);
}

void HackPasswordMiniGame::OnChildStart() {
    selectBtn->AddListener({this, &HackPasswordMiniGame::OnClickSelectBtn});
    pointerRegoinVec = pointer->AnchoredPosition();
    itemTemplate->SetActive(false);
}

AudioName HackPasswordMiniGame::LoopSound() const { return AudioName::ui_miniGame_safeBox_roll_loop; }

void HackPasswordMiniGame::Init(const Ref<GameTaskItem>& objective) {
    gamdendPop->SetActive(false);
    matrixPasswordMiniGame = objective.As<GameTask::MatrixPasswordMiniGame>();
    ReadMetrics();
    CreateItems();
    RandomPasswordPosition(matrixPasswordMiniGame ? matrixPasswordMiniGame->password : "");
    phase = Phase::Sweep;
    isNeedChangerow = false;
    StartMove();
    InitPasswordTween();
    RefreshDailyMissionTimer(remainText, true);
    Audio().Play(AudioName::ui_miniGame_safeBox_roll_loop, AudioType::Guide, true);
}

void HackPasswordMiniGame::ReadMetrics() {
    grid = content->Get<GridLayout>();
    cellSize = grid->CellSize();
    spacing = grid->Spacing();
    const int columns = grid->Columns() > 0 ? grid->Columns() : kSize;
    // No gap follows the last column: five columns of 100 with gaps of 10 are 5 * 110 - 10 = 540
    // wide, and from centre to centre the cursor travels 440.
    matrixWidth = columns * (cellSize.x + spacing.x) - spacing.x;
    moveXDistance = matrixWidth - cellSize.x;
    moveYDistance = cellSize.y + spacing.y;
}

void HackPasswordMiniGame::CreateItems() {
    // Cells outlive an opening; ResetPop blanks them and the next Init fills the same ones.
    if (PasswordMatrix[0][0]) return;
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            const Ref<Entity> cell = Instantiate(itemTemplate.Lock(), content.Lock());
            cell->SetName(fmt::format("Cell{}{}", row, column));
            cell->SetActive(true);
            PasswordMatrix[row][column] = cell->Get<HackPasswordItem>();
            PasswordMatrix[row][column]->RestItem();
        }
    }
}

Vec2 HackPasswordMiniGame::CellCentre(int row, int column) const {
    // Rows run downwards, so y is negative: with cells of 100 and gaps of 10, row 1, column 2 has
    // its centre at (270, -160).
    return {(cellSize.x + spacing.x) * column + cellSize.x / 2, -((cellSize.y + spacing.y) * row + cellSize.y / 2)};
}

void HackPasswordMiniGame::RandomPasswordPosition(const std::string& password) {
    CharStr = password;
    const List<std::string> parts = Split(password, '_');
    for (int i = 0; i < Min(parts.Count(), passwordCount); ++i) {
        int row = 0, column = 0;
        // Never the first or the last cell, and one digit to a cell, also when the code repeats a digit.
        do {
            // The retry needs a free cell to exist, and cells blanked since the last opening, or
            // old digits would still count as taken.
            row = Random::Range(0, kSize);
            column = Random::Range(0, kSize);
        } while ((row == kLast && column == kLast) || (row == 0 && column == 0) ||
                 PasswordMatrix[row][column]->isCorrectPassword);
        PasswordMatrix[row][column]->SetPassword(parts[i]);
    }
}

Ref<HackPasswordItem> HackPasswordMiniGame::CurrentItem() const {
    if (curRow < 0 || curRow >= kSize || curcol < 0 || curcol >= kSize) return nullptr;
    return PasswordMatrix[curRow][curcol];
}

Vec2 HackPasswordMiniGame::PointerPosition() const { return pointer->AnchoredPosition(); }

void HackPasswordMiniGame::SetPointerPosition(Vec2 position) { pointer->SetAnchoredPosition(position); }

// The cursor

void HackPasswordMiniGame::StartMove() {
    const Vec2 to = GetNextMovePos();
    // Distance tells the two kinds of move apart: in a grid 540 wide, a crossing of 440 is over
    // 270 and takes 2 seconds, while a step down of 110 takes 0.5.
    BeginMove(to, Distance(to, PointerPosition()) > matrixWidth / 2 ? kRowCrossingSeconds : kRowStepSeconds);
}

void HackPasswordMiniGame::BeginMove(Vec2 to, float seconds) {
    move = {.from = PointerPosition(), .to = to, .seconds = seconds};
    moving = true;
    speed = 1;
    // TrackCell lights cells only on entry, and the first cell is never entered from another, so
    // it is lit here.
    if (curRow == 0 && curcol == 0) {
        PasswordMatrix[0][0]->OnPass(true);
        IsCorrectPassword();
    }
}

Vec2 HackPasswordMiniGame::GetNextMovePos() const {
    const Vec2 at = PointerPosition();
    if (isNeedChangerow) return at - Vec2(0, moveYDistance);
    // The cursor's half of the grid gives the direction, so each crossing turns back from the side
    // where the last one ended.
    return at + Vec2(at.x > matrixWidth / 2 ? -moveXDistance : moveXDistance, 0);
}

void HackPasswordMiniGame::Update() {
    // Comes before the return below, so the digits keep rolling while the cursor is paused.
    for (int slot = 0; slot < passwordCount; ++slot) {
        if (rolling[slot]) passwordTexts[slot]->SetText(ToText(shuffle.Range(0, 10)));
    }
    if (!moving || paused) return;
    // Speed scales the elapsed time, so a change never makes the cursor jump. A crossing of 440 in
    // 2 seconds covers 220 a second, and 66 over a hidden digit at 0.3.
    move.elapsed += Time::Delta() * speed;
    const float t = move.seconds > 0 ? Min(move.elapsed / move.seconds, 1.f) : 1.f;
    SetPointerPosition(move.from + (move.to - move.from) * t);
    if (phase == Phase::Sweep) TrackCell();
    if (t >= 1 && moving) OnMoveEnd();
}

void HackPasswordMiniGame::OnMoveEnd() {
    switch (phase) {
        case Phase::Sweep: isNeedChangerow = !isNeedChangerow; return StartMove();
        case Phase::Slide: return AfterSlide();
        case Phase::Return: phase = Phase::Sweep; return StartMove();
    }
}

void HackPasswordMiniGame::TrackCell() {
    if (curRow == kLast && curcol == kLast) return EndSweep();
    const Vec2 at = PointerPosition();
    const float pitchX = cellSize.x + spacing.x;
    const float pitchY = cellSize.y + spacing.y;
    // The sign of step matches the row, right on even rows and left on odd ones, as EnterNextCell
    // flips it with every new row.
    const bool atRowEnd = step > 0 ? curcol == kLast : curcol == 0;
    bool entered = false;
    if (atRowEnd) {
        // A new cell begins in the middle of the gap. With a pitch of 110 and a gap of 10, row 1
        // begins beyond 105, as column 1 does below; y is negative, hence the abs.
        entered = std::abs(at.y) > pitchY * Min(curRow + 1, kLast) - spacing.y / 2;
    } else if (step > 0) {
        entered = at.x > pitchX * (curcol + 1) - spacing.x / 2;
    } else {
        // Leftwards, column 4 gives way to column 3 below 435, halfway between 430 and 440.
        entered = at.x < pitchX * curcol - spacing.x / 2;
    }
    if (entered) EnterNextCell();
}

void HackPasswordMiniGame::EnterNextCell() {
    // The old cell must go dark before curRow and curcol move on, since CurrentItem follows them.
    CurrentItem()->OnPass(false);
    const bool atRowEnd = curRow % 2 == 0 ? curcol == kLast : curcol == 0;
    if (atRowEnd) {
        ++curRow;
        step = -step;
    } else {
        curcol += step;
    }
    CurrentItem()->OnPass(true);
    IsCorrectPassword();
    if (curRow == kLast && curcol == kLast) EndSweep();
}

// More than a test: it sets the speed and the markers for the current cell. A cell already found
// counts as empty, so the cursor passes it at full speed.
void HackPasswordMiniGame::IsCorrectPassword() {
    const Ref<HackPasswordItem> item = CurrentItem();
    if (!item || !item->isCorrectPassword || item->isSelect) {
        speed = 1;
        return SetMarkers(false);
    }
    speed = kOverDigitSpeed;
    SetMarkers(true);
    Audio().PlayOneShot(AudioName::sfx_miniGame_hackPassword_tip);
    if (order == 0) ShowFinger();
}

void HackPasswordMiniGame::SetMarkers(bool shown) {
    for (const Weak<Entity>& marker : {pointCorrectObj, pointCorrectObj1, effectObj}) marker->SetActive(shown);
}

void HackPasswordMiniGame::ShowFinger() {
    // Only until the mission has been won once.
    const Ref<Mission> mission = Battlefield::CurrentMission();
    if (mission && mission->IsComplete()) return;
    Audio().PlayOneShot(AudioName::ui_guide_finger_popup);
    fadeTween->Restart();
    // The cursor stands still on the digit's cell, so the next click picks that digit and ends the
    // guide.
    paused = true;
    fingerObj->SetActive(true);
    isInGuide = true;
}

void HackPasswordMiniGame::GuideEnd() {
    paused = false;
    fingerObj->SetActive(false);
    fadeTween->Rewind();
    isInGuide = false;
}

void HackPasswordMiniGame::EndSweep() {
    phase = Phase::Slide;
    // curRow and curcol still name the last cell during the slide, so a click is judged against it
    // until AfterSlide.
    move = {.from = PointerPosition(), .to = PointerPosition() + Vec2(cellSize.x, 0), .seconds = kSlideSeconds};
    speed = 1;
}

void HackPasswordMiniGame::AfterSlide() {
    // Set before BeginMove, which lights the first cell only when both are zero. That cell is then
    // current while the cursor is still coming in from x = -50.
    curRow = curcol = 0;
    step = 1;
    isNeedChangerow = false;
    SetPointerPosition({kReturnFromX, -cellSize.y * 0.5f});
    PasswordMatrix[kLast][kLast]->OnPass(false);
    phase = Phase::Return;
    BeginMove(CellCentre(0, 0), kRowStepSeconds);
}

// Picks

void HackPasswordMiniGame::OnClickSelectBtn() {
    const Ref<HackPasswordItem> item = CurrentItem();
    // The last test ignores clicks between the final find and the closing of the panel.
    if (!item || item->isSelect || order >= passwordCount) return;
    if (item->OnSelect()) {
        if (isInGuide) GuideEnd();
        ClickCorrectItem(item);
        Audio().PlayOneShot(AudioName::ui_miniGame_safeBox_success);
    } else {
        ClickErrorItem(item);
        Audio().PlayOneShot(AudioName::ui_miniGame_safeBox_fail);
    }
}

void HackPasswordMiniGame::ClickCorrectItem(const Ref<HackPasswordItem>& item) {
    // Finds fill the slots in the order that accessOrder lists, whichever digit of the code was
    // found.
    const int slot = accessOrder[order];
    StopRolling(slot);
    passwordImages[slot]->color = selectEdColor;
    passwordTexts[slot]->color = foundDigitColor;
    passwordTexts[slot]->SetText(item->password);
    // The cursor still stands on this cell, and entering the next one would otherwise be the first
    // chance to restore these.
    speed = 1;
    SetMarkers(false);
    if (++order == passwordCount) GameEnd(true);
}

void HackPasswordMiniGame::ClickErrorItem(const Ref<HackPasswordItem>& item) {
    Penalise(reduceTimeTween);
    paused = true;
    item->OnClick(true);
    // One wrong pick costs one penalty: the button stays off and the cursor frozen until the hold
    // ends.
    selectBtn->SetInteractable(false);
    errorHold.Stop();
    errorHold = Delay::RealSeconds(kWrongHold, {this, [this, item] {
                                                    paused = isInGuide;
                                                    selectBtn->SetInteractable(true);
                                                    item->OnClick(false);
                                                }});
}

void HackPasswordMiniGame::GameEnd(bool success) {
    moving = false;
    for (int slot = 0; slot < passwordCount; ++slot) StopRolling(slot);
    gamdendPop->SetActive(true);
    gamdEndText->SetText(Tr("SpecialMode0052"));
    Audio().Stop(AudioType::Guide);
    // The objective's own code, whichever slots the picks filled.
    Events::MatrixPasswordMiniGame.Dispatch(CharStr);
    Audio().PlayOneShot(AudioName::ui_miniGame_safeBox_unlock);
    closing.Stop();
    closing = Delay::RealSeconds(kCloseDelay, {this, [this, success] { closePopAction(success); }});
}

// The slots

void HackPasswordMiniGame::InitPasswordTween() {
    for (int slot = 0; slot < passwordCount; ++slot) {
        passwordTexts[slot]->SetText("0");
        passwordTexts[slot]->color = rollingDigitColor;
        // Update replaces the zero with random digits from 0 to 9 until StopRolling clears the
        // flag.
        rolling[slot] = true;
    }
}

void HackPasswordMiniGame::StopRolling(int slot) { rolling[slot] = false; }

void HackPasswordMiniGame::ResetPop() {
    gamdendPop->SetActive(false);
    Audio().Stop(AudioType::Guide);
    for (const auto& row : PasswordMatrix) {
        for (const Ref<HackPasswordItem>& item : row) {
            if (item) item->RestItem();
        }
    }
    for (const Weak<Image>& slot : passwordImages) slot->color = unSelectColor;
    for (int slot = 0; slot < passwordCount; ++slot) StopRolling(slot);
    selectBtn->SetInteractable(true);
    curRow = curcol = order = 0;
    isInGuide = false;
    fingerObj->SetActive(false);
    fadeTween->Rewind();
    reduceTimeTween->Rewind();
    SetMarkers(false);
    isNeedChangerow = false;
    step = 1;
    SetPointerPosition(pointerRegoinVec);
    moving = paused = false;
    phase = Phase::Sweep;
    errorHold.Stop();
    // Left running, this timer could close the next opening of the panel.
    closing.Stop();
    StopRemainingTime();
}

}  // namespace game
