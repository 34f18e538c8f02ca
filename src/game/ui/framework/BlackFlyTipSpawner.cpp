/*
 * Floats short messages up the screen from a pool of copies of one template, and announces failed
 * saves the same way. Say and SpawnBlackTip lead to Show, which starts the tweens and gives the
 * tip back to the pool when they end.
 */
#include "game/ui/framework/BlackFlyTipSpawner.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/language/LanguageController.h"
#include "game/data/store/DataMgr.h"

namespace game {
namespace {

constexpr float kRise = 80;
constexpr float kMoveSeconds = 0.2f;
constexpr float kLeavesAfter = 0.8f;
/// Long enough to read a sentence.
constexpr float kSaveNoticeSeconds = 4;

}  // namespace

REGISTER_CLASS(BlackFlyTipSpawner);

void BlackFlyTipSpawner::OnCreate() {
    BlackTipPool = New<TemplatePool>(BlackTipTemplate, entity);
    DataMgr::Instance().onSaveFailed += {this, &BlackFlyTipSpawner::OnSaveFailed};
}

void BlackFlyTipSpawner::OnSaveFailed(bool diskFull) {
    // A failure at second 10 holds the notice until 14; another at 12 is dropped, one at 14 shows
    // again.
    if (Time::UnscaledNow() < saveNoticeEnds_) return;
    saveNoticeEnds_ = Time::UnscaledNow() + kSaveNoticeSeconds;
    Show({}, Tr(diskFull ? "save_disk_full" : "save_failed"), kSaveNoticeSeconds);
}

void BlackFlyTipSpawner::SpawnBlackTip(Vec3 position, const std::string& tip) {
    if (const Ref<BlackFlyTipSpawner> spawner = Instance()) spawner->Show(position, tip, kLeavesAfter);
}

void BlackFlyTipSpawner::Say(std::string_view key) { SpawnBlackTip({}, Tr(key)); }

void BlackFlyTipSpawner::Show(Vec2 position, const std::string& text, float holdSeconds) {
    const Ref<Widget> tip = BlackTipPool->Spawn<Widget>();
    const Ref<CanvasGroup> fade = tip->Get<CanvasGroup>();
    tip->GetInChildren<Label>()->SetText(text);
    // `position` sets the column and the starting height; the resting height is targetY for every
    // tip. Place and alpha are set each time, as a reused tip ended elsewhere and faded out.
    tip->SetAnchoredPosition(position - Vec2(0, kRise));
    fade->alpha = 0;

    tip->TweenAnchoredY(targetY, kMoveSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    fade->TweenAlpha(1, kMoveSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    // The delay counts from the spawn, so an ordinary tip lasts 0.8 + 0.2 = 1 second, just when it
    // is removed.
    tip->TweenAnchoredY(targetY + kRise, kMoveSeconds).SetDelay(holdSeconds).SetEase(Ease::InQuad).SetUnscaled();
    fade->TweenAlpha(0, kMoveSeconds).SetDelay(holdSeconds).SetEase(Ease::InQuad).SetUnscaled();
    // By the real clock, as the tweens run: a stopped battle must still let its tips go.
    Delay::RealSeconds(holdSeconds + kMoveSeconds, {this, [this, tip] { BlackTipPool->Remove(tip); }});
}

}  // namespace game
