/*
 * Shows one stat of the weapon on show as two bar fills and a text, and holds small helpers for
 * prices, countdowns and currency offers. ShowGain and ShowPotential each work out a second value
 * and pass it to Show, which does the drawing. They read the weapon from Arsenal(), so
 * currShowWeapon must be set before either is called.
 */
#include "game/progression/ui/WeaponWidgets.h"

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Assets.h"
#include "game/core/events/Events.h"
#include "game/data/tables/WeaponTables.h"
#include "game/shop/ui/CurrencyRecommendationPopUI.h"

namespace game {

REGISTER_CLASS(WeaponPro);
REGISTER_CLASS(PriceTag);

namespace {

constexpr int kSecondsPerMinute = 60;

/// The end of the stat's bar for a whole family of weapons.
float FamilyMaximum(WeaponType type, WeaponPropertyType property) {
    const Ref<Attribute> maxima = WeaponSystem::GetAttibute(type);
    // With no maxima, Show scales the bar by the larger of its two values instead.
    if (!maxima) return 0;
    switch (property) {
        case WeaponPropertyType::Damage: return static_cast<float>(maxima->max_damage);
        case WeaponPropertyType::Range: return static_cast<float>(maxima->max_range);
        case WeaponPropertyType::Stability: return maxima->max_stability;
        case WeaponPropertyType::ArrowSpeed: return static_cast<float>(maxima->max_arrowSpeed);
        case WeaponPropertyType::MaxArrow: return static_cast<float>(maxima->max_maxArrow);
        default: return maxima->max_reloadTime;
    }
}

const char* IconOf(PurchaseType currency) {
    switch (currency) {
        case PurchaseType::Gold: return "icon/gold";
        case PurchaseType::Diamond: return "icon/diamond";
        case PurchaseType::PVPGold: return "icon/pvp-coin";
        default: return "icon/ticket";
    }
}

}  // namespace

// Applies to the text alone; the bars divide raw values by raw maxima.
float DisplayScale(WeaponPropertyType property) { return property == WeaponPropertyType::Stability ? 100 : 1; }

std::string MinutesAndSeconds(double seconds) {
    // Drops the fraction and stops at zero: 125.9 gives 2 and 5, -3 gives 0 and 0.
    const int whole = std::max(0, static_cast<int>(seconds));
    return Tr("Weapon003", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void OfferCurrency(PurchaseType type, int64_t amount, const Callback<>& retry) {
    // Registered before the popup opens, so the retry is in place when the event fires.
    Events::Event_PopRewardEnd.Register(retry);
    UIController::Instance().PopupWin(CurrencyRecommendationPopUIArgs{type, amount});
}

void WeaponPro::ShowGain(float gain) {
    const float current = Arsenal().GetWeaponPropertyValue(property);
    Show(current, current + gain);
}

void WeaponPro::ShowPotential() {
    float best = 0;
    const float current = Arsenal().GetWeaponPropertyValue(property, &best);
    Show(current, best);
}

void WeaponPro::Show(float current, float after) {
    const WeaponType type = Arsenal().currShowWeapon->type;
    if (property == WeaponPropertyType::MaxArrow)
        NameText->SetText(Tr(type == WeaponType::CompositeArch ? "nameIndex1601" : "Equip015"));
    if (property == WeaponPropertyType::ReloadTime)
        NameText->SetText(Tr(type == WeaponType::Hidden ? "Equip016" : "Equip014"));

    const auto text = [&](float value) {
        // Keeps two decimals after scaling: a stability of 0.45678 becomes 45.68.
        return Tr(FormatStr, std::round(value * DisplayScale(property) * 100) / 100);
    };
    const std::string now = text(current), later = text(after);
    // Compares the rounded texts, so a change too small to see shows a single value.
    ValueText->SetText(now == later ? now : Tr("weapon_stat_change", now, later));

    // Including both values keeps the fills at or below 1: maximum 50, current 40 and after 60
    // give 0.67 and 1.
    const float end = std::max({FamilyMaximum(type, property), current, after});
    // The smaller value goes here and the larger to After, even when the stat falls.
    Current->SetFillAmount(end > 0 ? std::min(current, after) / end : 0);
    After->SetFillAmount(end > 0 ? std::max(current, after) / end : 0);
}

void WeaponPro::showUPEffect() {
    constexpr float kBurstSeconds = 1.2f;
    if (!UpEffect) return;
    UpEffect->SetActive(true);
    for (const auto& particles : UpEffect->GetAllInChildren<ParticleSystem>()) particles->Play();
    // Otherwise the timer of an earlier call would hide the effect partway through this burst.
    particleTimer.Kill();
    particleTimer =
        Tween::Interval(this, kBurstSeconds).SetUnscaled().OnComplete({this, [this] { SetShown(UpEffect, false); }});
}

void PriceTag::Show(PurchaseType currency, const std::string& amount) {
    icon->SetSprite(Assets::Load<Sprite>(IconOf(currency)));
    label->SetText(amount);
}

}  // namespace game
