#pragma once

#include "engine/base/TextKey.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

// What the weapon store and the upgrade screen share.

inline WeaponSystem& Arsenal() { return WeaponSystem::Instance(); }
/// The factor from a stat to the number that the player sees: stability is a percentage.
float DisplayScale(WeaponPropertyType property);
/// "2m 30s".
std::string MinutesAndSeconds(double seconds);
/// Offers to sell the currency; `retry` runs if the player takes the offer.
void OfferCurrency(PurchaseType type, int64_t amount, const Callback<>& retry);

/// The bar of one stat of the weapon on show, with a second colour for what it could become.
class WeaponPro : public Component {
public:
    WeaponPropertyType property{};

    void Describe(Fields& fields) override {
        FIELDS(property, FormatStr, NameText, ValueText, Current, After, UpEffect);
    }
    /// For the upgrade screen: what the next level adds.
    void ShowGain(float gain);
    /// A burst of sparks, for an upgrade that has just been paid or collected.
    void showUPEffect();
    /// For the store: where the stat ends with every part upgraded.
    void ShowPotential();

private:
    void Show(float current, float after);
    void OnDisable() override { particleTimer.Kill(); }

    TextKey FormatStr;
    Weak<Label> NameText, ValueText;
    Weak<Image> Current, After;
    Weak<Entity> UpEffect;
    Tween particleTimer;
};

/// An amount with the icon of its currency.
class PriceTag : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(icon, label); }
    void Show(PurchaseType currency, const std::string& amount);

private:
    Weak<Image> icon;
    Weak<Label> label;
};

}  // namespace game
