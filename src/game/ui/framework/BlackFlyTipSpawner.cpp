#include "game/ui/framework/BlackFlyTipSpawner.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/language/LanguageController.h"

namespace game {
namespace {

constexpr float kRise = 80;
constexpr float kMoveSeconds = 0.2f;
constexpr float kLeavesAfter = 0.8f;

}  // namespace

REGISTER_CLASS(BlackFlyTipSpawner);

void BlackFlyTipSpawner::SpawnBlackTip(Vec3 position, const std::string& tip) {
    if (const Ref<BlackFlyTipSpawner> spawner = Instance()) spawner->Show(position, tip);
}

void BlackFlyTipSpawner::Say(std::string_view key) { SpawnBlackTip({}, Tr(key)); }

void BlackFlyTipSpawner::Show(Vec2 position, const std::string& text) {
    const Ref<Widget> tip = BlackTipPool->Spawn<Widget>();
    const Ref<CanvasGroup> fade = tip->Get<CanvasGroup>();
    tip->GetInChildren<Label>()->SetText(text);
    tip->SetAnchoredPosition(position - Vec2(0, kRise));
    fade->alpha = 0;

    tip->TweenAnchoredY(targetY, kMoveSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    fade->TweenAlpha(1, kMoveSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    tip->TweenAnchoredY(targetY + kRise, kMoveSeconds).SetDelay(kLeavesAfter).SetEase(Ease::InQuad).SetUnscaled();
    fade->TweenAlpha(0, kMoveSeconds).SetDelay(kLeavesAfter).SetEase(Ease::InQuad).SetUnscaled();
    Delay::Seconds(kLeavesAfter + kMoveSeconds, {this, [this, tip] { BlackTipPool->Remove(tip); }});
}

}  // namespace game
