#include "apps/host/ShownFrames.h"

#include <chrono>
#include <cstdlib>

#include <unistd.h>

#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "game/guide/GuideUIController.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/menu/SubpageUI.h"

namespace host {

using namespace engine;

namespace {

/// Faded in whole and no longer covered by the mask that holds taps back while it fades.
bool IsWelcomeComplete() {
    const Ref<game::UICommpont> root = game::UIController::commpont();
    const Ref<game::GuideUIController> guide = root ? root->guideUIController.Lock() : nullptr;
    if (!guide || !guide->DialogParent || !guide->DialogParent->IsActive()) return false;
    const Ref<CanvasGroup> fade = guide->DialogParent->Get<CanvasGroup>();
    return (!fade || fade->alpha >= 1) && !(guide->DialogMask && guide->DialogMask->IsActive());
}

/// Laid out and faded in: a window spends its first frames laid out but clear (`UIViewBase::OnHide`).
bool IsOnScreen(const Ref<game::UIModel>& window) {
    if (!window->isVisiable() || !window->viewBase()->entity->IsActive()) return false;
    const Ref<CanvasGroup> fade = window->viewBase()->entity->Get<CanvasGroup>();
    return !fade || fade->alpha > 0;
}

}  // namespace

bool IsHubTakingClicks() {
    const game::UIController& windows = game::UIController::Instance();
    if (!windows.IsOpen(game::WinName::SubpageUI) || windows.isLoading || windows.isFreezed()) return false;
    // Its opening ends with a moment in which its entries take no click.
    const Ref<game::SubpageUI> hub = windows.ViewOf<game::SubpageUI>(game::WinName::SubpageUI);
    return hub && !hub->IsHoldingClicks();
}

namespace {

std::string DescribeFrame() {
    const game::UIController& windows = game::UIController::Instance();
    std::string words;
    if (IsHubTakingClicks()) words += " hub";
    if (IsWelcomeComplete()) words += " welcome";
    List<game::WinName> named;
    for (const Ref<game::UIModel>& window : windows.winList()) {
        if (named.Contains(window->winName) || !IsOnScreen(window)) continue;
        named.Add(window->winName);
        words += " " + ToString(window->winName);
    }
    return words;
}

}  // namespace

void ReportShownFrames() {
    const char* named = std::getenv(kShownFramesVariable);
    const std::optional<int> descriptor = named ? TryParseInt(named) : std::nullopt;
    if (!descriptor) return;
    Display::WatchShownFrames(DescribeFrame, [descriptor = *descriptor](const std::string& drawn) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const std::string line =
            fmt::format("{}{}\n", std::chrono::duration_cast<std::chrono::nanoseconds>(now).count(), drawn);
        // A watcher that has gone away leaves the game as it is.
        [[maybe_unused]] const ssize_t written = write(descriptor, line.data(), line.size());
    });
}

}  // namespace host
