/*
 * Puzzles that win a battle node. Each class listens for what its panel or level reports and keeps
 * the outcome in plain fields, and IsMet reads those fields when the base class asks. The base
 * holds that question back until the characters exist. Once met, a puzzle calls Release, which
 * ends in Dispose, so later reports no longer reach it. The two code puzzles share one listener
 * and differ in how they draw the password, which happens in their constructors, before Construct
 * starts listening.
 */
#include "game/battle/objectives/MiniGames.h"

#include <charconv>

#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/events/Events.h"
#include "game/core/time/Timer.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"

namespace game::GameTask {

namespace {

List<std::string> Choices(const std::string& text) { return SplitNonEmpty(text, '_'); }

/// A switch number as the answer writes it: digits with an optional minus and nothing around them, so that a part
/// with a space or a plus in it makes no answer.
std::optional<int> SwitchNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use without calling it an error: "12a"
    // gives 12 with end at the "a". Comparing end with the end of the text refuses such a part,
    // and error covers a number too large for an int.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void MiniGameTask::OnBattleRunning() {
    // Readiness latches: once set it stays set, even if isNexting turns true again later.
    if (isReady) return;
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    // Without a BattleAICtrl there is nothing to wait for, so the puzzle is ready at once.
    isReady = !actors || !actors->isNexting;
}

// The circle

RotatingPointerMiniGame::RotatingPointerMiniGame(const Ref<TaskItem>& item)
    : MiniGameTask(item), needCount(Util::ToInt(item->param1)) {}

void RotatingPointerMiniGame::Construct() {
    MiniGameTask::Construct();
    // Points add up over several reports. With needCount 3, reports of 2 and then 1 give 2 (not
    // enough) and 3 (met). Even a needCount of 0 takes one report, because isCountOk changes only
    // here.
    Listen(Events::RotatingPointerMiniGame, {this, [this](int points) {
                                                 setCount += points;
                                                 isCountOk = setCount >= needCount;
                                                 if (isCountOk) Events::Event_OnGetEventChangeItemShow.Dispatch();
                                             }});
}

bool RotatingPointerMiniGame::IsMet() {
    if (!isCountOk) return false;
    // Listening ends before the success event goes out, so a report raised by one of its handlers
    // can't change the count.
    Release();
    Events::RotatingPointerMiniGameSuccess.Dispatch();
    return true;
}

// A code entered in a panel

CodeMiniGame::CodeMiniGame(const Ref<TaskItem>& item, Event<std::string> entered, std::string_view panel)
    : MiniGameTask(item), entered_(entered), panel_(panel) {}

void CodeMiniGame::Construct() {
    MiniGameTask::Construct();
    Listen(entered_, {this, [this](const std::string& code) {
                          // The whole text must match, underscores included. Each entry overwrites
                          // isOk, so a wrong code entered after the right one, but before IsMet is
                          // asked, takes the success back.
                          isOk = code == password;
                          Log::Info("{} code entered {}, wanted {}", panel_, code, password);
                          if (isOk) Events::Event_OnGetEventChangeItemShow.Dispatch();
                      }});
}

bool CodeMiniGame::IsMet() {
    if (!isOk) return false;
    Release();
    return true;
}

// The safe box

PasswordCrackMiniGame::PasswordCrackMiniGame(const Ref<TaskItem>& item)
    : CodeMiniGame(item, Events::PasswordCrackMiniGame, "safe") {
    SetData();
}

bool PasswordCrackMiniGame::Accepts(const Ref<TaskItem>&) {
    const Ref<Constant> row = Constant::Of(ConstantGroup::SafeCode);
    if (!row) return false;
    // The choices come from one shared constant row, so the task's own row isn't looked at. A
    // single place without choices refuses the puzzle.
    for (const std::string* value : {&row->value1, &row->value2, &row->value3, &row->value4, &row->value5}) {
        if (Choices(*value).IsEmpty()) return false;
    }
    return true;
}

void PasswordCrackMiniGame::SetData() {
    const Ref<Constant> row = Constant::Of(ConstantGroup::SafeCode);
    if (!row) return;
    num1 = Choices(row->value1);
    num2 = Choices(row->value2);
    num3 = Choices(row->value3);
    num4 = Choices(row->value4);
    num5 = Choices(row->value5);
    // One choice per place: with "1_2" in value1 and single choices 5, 7, 0 and 3 in the others,
    // the password is "1_5_7_0_3" or "2_5_7_0_3".
    password = CombineRandomStrings({num1, num2, num3, num4, num5});
}

std::string PasswordCrackMiniGame::CombineRandomStrings(const List<List<std::string>>& arrays) {
    List<std::string> parts;
    for (const List<std::string>& choices : arrays) {
        // The drawn number is used as an index, so the upper bound must be exclusive. An empty
        // list still adds an empty part, which keeps the later places in position.
        parts.Add(choices.IsEmpty() ? std::string() : choices[engine::Random::Range(0, choices.Count())]);
    }
    return Join(parts, "_");
}

// The hack panel

MatrixPasswordMiniGame::MatrixPasswordMiniGame(const Ref<TaskItem>& item)
    : CodeMiniGame(item, Events::MatrixPasswordMiniGame, "hack") {
    SetData();
}

std::string MatrixPasswordMiniGame::GenerateRandomDigits(int count) {
    List<std::string> digits;
    // Digits are drawn independently and may repeat, as in "7_0_7_3".
    for (int i = 0; i < count; ++i) digits.Add(ToText(engine::Random::Range(0, 10)));
    return Join(digits, "_");
}

// The submarine

SubmarineDrainageMiniGame::SubmarineDrainageMiniGame(const Ref<TaskItem>& item)
    : MiniGameTask(item), time1(Util::ToFloat(item->param1)) {}

void SubmarineDrainageMiniGame::Construct() {
    MiniGameTask::Construct();
    Listen(Events::SubmarineAngleOverLimit, {this, &SubmarineDrainageMiniGame::OnOverLimit});
    Listen(Events::SubmarineAngleNormal, {this, &SubmarineDrainageMiniGame::OnNormal});
}

void SubmarineDrainageMiniGame::OnOverLimit(bool isOver) {
    // Every report cancels the running timer first, so at most one exists and a new tilt gets the
    // full time1 again. A false report only cancels.
    StopTimer();
    if (!isOver) return;
    timer = New<Timer>(time1);
    timer->OnComplete += {this, [this] { isTimeOutFail = true; }};
    timer->Start();
}

void SubmarineDrainageMiniGame::OnNormal(bool isNormal) {
    // A false report leaves the timer running; only a true one ends the countdown and wins.
    if (!isNormal) return;
    StopTimer();
    isOk = true;
}

void SubmarineDrainageMiniGame::StopTimer() {
    // The field is emptied before Stop runs, so code reached from Stop already finds no timer
    // here.
    if (timer) std::exchange(timer, nullptr)->Stop();
}

bool SubmarineDrainageMiniGame::IsMet() {
    if (!isOk) return false;
    Release();
    return true;
}

void SubmarineDrainageMiniGame::Dispose() {
    // The timer's callback holds this object, so it is stopped before the base lets go. IsMet
    // comes through here as well, by way of Release.
    StopTimer();
    MiniGameTask::Dispose();
}

// The circuit

ConnectCircuitMiniGame::ConnectCircuitMiniGame(const Ref<TaskItem>& item)
    : MiniGameTask(item), correctCombination(item->param1), activeSwitches{MAX_COUNT} {
    for (const std::string& part : Split(correctCombination, '_')) correctList.Add(SwitchNumber(part).value_or(0));
}

bool ConnectCircuitMiniGame::Accepts(const Ref<TaskItem>& item) {
    const List<std::string> parts = Split(item->param1, '_');
    return parts.All([](const std::string& part) { return SwitchNumber(part).has_value(); });
}

void ConnectCircuitMiniGame::Construct() {
    MiniGameTask::Construct();
    Listen(Events::CircuitSwitchShoot, {this, &ConnectCircuitMiniGame::OnSwitchShot});
}

void ConnectCircuitMiniGame::OnSwitchShot(int number) {
    // Each shot toggles its switch, so a second shot opens it again and no number is listed twice
    // by shooting.
    if (activeSwitches.Contains(number)) {
        activeSwitches.Remove(number);
    } else {
        activeSwitches.Add(number);
    }
    std::string closed;
    for (const int n : activeSwitches) closed += ToText(n) + " ";
    Log::Info("switch {} shot; closed: {}", number, closed);
}

bool ConnectCircuitMiniGame::IsMet() {
    // Equal counts plus containment make the order irrelevant: the answer "1_3" is met by 3 and 1,
    // while 1, 2 and 3 closed together fail on the count.
    if (activeSwitches.Count() != correctList.Count()) return false;
    if (!activeSwitches.All([this](int n) { return correctList.Contains(n); })) return false;
    // Cleared before the event, so its handlers find no switch closed.
    activeSwitches.Clear();
    Events::CircuitSwitchComplete.Dispatch();
    Release();
    return true;
}

REGISTER_OBJECTIVE(RotatingPointerMiniGame);
REGISTER_OBJECTIVE(PasswordCrackMiniGame);
REGISTER_OBJECTIVE(MatrixPasswordMiniGame);
REGISTER_OBJECTIVE(SubmarineDrainageMiniGame);
REGISTER_OBJECTIVE(ConnectCircuitMiniGame);

}  // namespace game::GameTask
