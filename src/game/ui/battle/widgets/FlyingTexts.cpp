/*
 * Flies short texts from the centre of their container to a random point on a half circle, fading
 * them on the way. Each `Init` first calls `Prepare`, then `Fly`, whose end hands the entity back
 * to the pool.
 */
#include "game/ui/battle/widgets/FlyingTexts.h"

#include "game/core/language/LanguageController.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

constexpr float kSteepShare = 0.8f;
constexpr float kGoldDelay = 0.2f;

}  // namespace

REGISTER_CLASS(FlyText);
REGISTER_CLASS(HudAddGold);
REGISTER_CLASS(FlyBuffText);

void FlyingText::Prepare(const std::string& text) {
    Tween::KillAll(this);
    showText->SetText(text);
    cv->alpha = 0;
    entity->SetLocalPosition(Vec3(0));
}

void FlyingText::Fly(float offsetX, const Ref<TemplatePool>& pool) {
    // The offset must not exceed `distance`, or the root is of a negative number. With a radius of
    // 209, an offset of 100 gives a height of about 183.5.
    const float offsetY = std::sqrt(static_cast<float>(distance * distance) - offsetX * offsetX);
    cv->alpha = 1;
    TweenSequence(this)
        .Append(cv->TweenAlpha(0, duration).SetEase(Ease::InQuart).SetEase(fadeCureve))
        .Join(entity->TweenLocalPosition({offsetX, offsetY, 0}, duration))
        .OnComplete({this, [this, pool] { pool->Remove(entity); }});
}

float FlyingText::SteepOffset() const {
    // At 0.8 of the radius, the height never falls below 0.6 of it: 125.4 for 209.
    const float reach = kSteepShare * static_cast<float>(distance);
    return Random::Range(-reach, reach);
}

void FlyText::Init(int count, const Ref<TemplatePool>& pool) {
    Prepare(Tr("SpecialMode0032", count));
    Fly(SteepOffset(), pool);
}

void HudAddGold::Init(float count, const Ref<TemplatePool>& pool) {
    Prepare(Format("+{0}", count));
    // The text stays invisible during the wait, because `Prepare` left its alpha at 0.
    Tween::Interval(this, kGoldDelay).SetUnscaled().OnComplete({this, [this, pool] { Fly(SteepOffset(), pool); }});
}

void FlyBuffText::Init(const std::string& key, const Ref<TemplatePool>& pool) {
    Prepare(Tr(key));
    Fly(static_cast<float>(Random::Range(-distance, distance)), pool);
}

}  // namespace game
