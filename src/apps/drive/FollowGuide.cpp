// `follow-guide`: a newcomer who does whatever the tutorial points at, with a finger, until no tutorial is left to run.

#include "apps/drive/FollowGuide.h"

#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "apps/drive/Sight.h"
#include "engine/ui/Image.h"
#include "game/guide/GameGuide.h"
#include "game/guide/GuideBattleNodes.h"
#include "game/guide/GuideNode.h"
#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"
#include "game/ui/framework/UIBtnBase.h"

namespace drive {

using namespace engine;

namespace {

/// A tutorial may start a moment after the last has ended, as when a battle has loaded.
constexpr float kQuietSeconds = 8;
constexpr float kLimitSeconds = 900;
constexpr float kLookSeconds = 0.2f;
/// Long enough for any bow to draw fully.
constexpr float kDrawSeconds = 2.5f;
/// Out and back, so that the view ends where it began.
constexpr Vec2 kAimDrag{80, 0};
/// Before a screenshot of a step.
constexpr float kSettleSeconds = 1;

Ref<game::GuideNode> RunningStep() {
    for (const Ref<game::GameGuide>& guide : game::GuideSystem::Instance().gameGuides) {
        if (guide->IsOnTutorial()) return guide->guideNodes[guide->nodeIndex];
    }
    return nullptr;
}

bool IsShown(const Weak<Widget>& widget) { return widget && widget->IsActive(); }

std::optional<Vec2> PointOn(const Ref<Widget>& widget) { return widget ? ReachablePoint(widget) : std::nullopt; }

/// Does the one thing that the screen asks for now; false when there is nothing to do yet. `look` runs just before.
bool ActOnce(Driver& driver, const std::function<void()>& look) {
    const Ref<game::GuideUIController> overlay = game::GuideSystem::Instance().uiController.Lock();
    if (!overlay) return false;
    const Ref<game::GuideNode> step = RunningStep();
    // Holds a finger on `point` for `seconds`; false where there is no point to press.
    const auto press = [&](const std::optional<Vec2>& point, float seconds) {
        if (!point) return false;
        look();
        driver.HoldAt(*point, seconds);
        return true;
    };

    if (const Ref<game::GuideNodeNewbieSight> sight = step.As<game::GuideNodeNewbieSight>()) {
        const std::optional<Vec2> point = PointOn(sight->uiNodeTrans.Lock());
        if (!point) return false;
        look();
        driver.DragFrom(*point, kAimDrag);
        driver.DragFrom(*point, -kAimDrag);
        return true;
    }
    if (const Ref<game::GuideNodeNewbieFire> lesson = step.As<game::GuideNodeNewbieFire>()) {
        return press(PointOn(lesson->uiNodeTrans.Lock()), kDrawSeconds);
    }
    if (IsShown(overlay->blackListKillObj)) {
        return press(PointOn(overlay->blackBtn->GetWidget()), 0);
    }
    if (IsShown(overlay->dialogRoot)) {
        // The tap waits until the dialog has faded in.
        const Ref<Widget> target =
            IsShown(overlay->GiftTips) ? overlay->CancelBtnGift->GetWidget() : overlay->dialogClick.Lock();
        if (IsShown(overlay->DialogMask)) return false;
        return press(PointOn(target), 0);
    }
    return press(PointOn(overlay->uiNode.Lock()), 0);
}

/// With a file prefix, the screen is kept as PREFIX-N.png before each thing done, to look at every step.
void FollowGuide(Driver& driver, Arguments& arguments) {
    const std::string shots = arguments.IsEmpty() ? std::string() : arguments.Word();
    int shot = 0;
    const auto look = [&] {
        if (shots.empty()) return;
        // Once the hints have slid in.
        driver.Wait(kSettleSeconds);
        driver.Shot(fmt::format("{}-{:03}.png", shots, shot++));
    };
    float quiet = 0;
    for (float elapsed = 0; quiet < kQuietSeconds; elapsed += kLookSeconds) {
        if (elapsed > kLimitSeconds)
            throw Error(fmt::format("the tutorials still run after {} seconds", kLimitSeconds));
        const bool isRunning = game::GuideSystem::Instance().OnGameGuid();
        quiet = isRunning ? 0 : quiet + kLookSeconds;
        if (!isRunning || !ActOnce(driver, look)) driver.Wait(kLookSeconds);
    }
}

}  // namespace

bool FollowGuideStep(Driver& driver) {
    return game::GuideSystem::Instance().OnGameGuid() && ActOnce(driver, [] {});
}

DRIVE_COMMAND("follow-guide", "[SHOT_PREFIX]", FollowGuide);

}  // namespace drive
