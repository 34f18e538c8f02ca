#pragma once

#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

/// Offers a few diamonds for an ad, and hides while there is none to offer.
class AdsButton : public Component {
public:
    Weak<Button> adsBtn;
    /// What is shown or hidden; the button's own entity when empty.
    Weak<Entity> obj;

    void Describe(Fields& fields) override;

    void RefreshAdsButton();
    /// Pays what an ad of this button earns, with a reward tip.
    static void GiveDiamonds();

private:
    void OnCreate() override;
    void OnClick();
    void OnReward();
};

}  // namespace game
