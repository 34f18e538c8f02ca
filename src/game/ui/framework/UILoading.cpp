#include "game/ui/framework/UILoading.h"

#include "engine/render/WarmUp.h"
#include "engine/ui/Canvas.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/progression/showcase/UI3DManager.h"
#include "game/ui/framework/UIController.h"

namespace game {

REGISTER_CLASS(UILoading);

namespace {

constexpr float kFadeSeconds = 0.3f;
/// The cover waits for what the next scene will draw to be warmed, but not for ever: a window that is minimised draws
/// nothing, so warms nothing.
constexpr int kMostWarmingFrames = 90;

/// The campaign mode about to be played asks for its own picture on the cover.
bool ShowsLandingCover() {
    const Ref<Chapter> chapter = ChapterController::Instance().currentChapter;
    return UI3DManager::ispve && chapter && chapter->currentMode && chapter->currentMode->Rules().showsLandingCover;
}

}  // namespace

void UILoading::Open() {
    Hold();
    FadeTo(1);
    beachlandLoading->SetActive(ShowsLandingCover());
}

void UILoading::OpenWithoutAnim() {
    Hold();
    entity->GetOrAdd<CanvasGroup>()->alpha = 1;
}

void UILoading::Hold() {
    closing.Stop();
    tween.Kill();
    entity->SetActive(true);
    UIController::Instance().isLoading = true;
    ++m_loadingCache;
}

void UILoading::Close(float minTime, Completion<> callback) {
    closing.Stop();
    if (!UIController::Instance().isLoading) return callback();
    if (--m_loadingCache > 0) return;
    closing = StartRoutine(FadeOutAfter(minTime, std::move(callback)));
}

Routine UILoading::FadeOutAfter(float seconds, Completion<> callback) {
    co_await RealSeconds(seconds);
    for (int frame = 0; WarmUp::IsPending() && frame < kMostWarmingFrames; ++frame) co_await NextFrame();
    FadeTo(0).OnComplete({this, [this] { entity->SetActive(false); }});
    UIController::Instance().isLoading = false;
    callback();
}

Tween UILoading::FadeTo(float alpha) {
    tween.Kill();
    return tween = entity->GetOrAdd<CanvasGroup>()->TweenAlpha(alpha, kFadeSeconds).SetUnscaled();
}

}  // namespace game
