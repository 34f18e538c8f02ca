/*
 * A dialog that clears the eagle eye's cool-down in return for an ad. The ad button hands the
 * offer to UIAdsController, whose callback resets the clock and closes the view; the close button
 * and the physical back leave the clock alone.
 */
#include "game/core/time/Clock.h"
#include "game/data/enums/TalentEnums.h"
#include "game/sdk/ads/UIAdsController.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

/// Offers to end the eagle eye's cool-down for an ad.
class AdRefashEagleEyeUI : public UIViewBase {
public:
    Weak<UIBtnBase> adBtn;
    Weak<UIBtnBase> closeBtn;

    void Describe(Fields& fields) override {
        UIViewBase::Describe(fields);
        FIELDS(adBtn, closeBtn);
    }

    void OnChildStart() override {
        adBtn->AddListener({this, &AdRefashEagleEyeUI::OnClickAd});
        closeBtn->AddListener({this, &AdRefashEagleEyeUI::CloseSelf});
    }
    void OnPhysicalBack() override { CloseSelf(); }

private:
    void OnClickAd() {
        UIAdsController::Instance().OfferAds(RewardAdsType::EagleEyeResetCdAds, "eagleeye",
                                             {this, &AdRefashEagleEyeUI::OnReward});
    }
    void OnReward() {
        // There may be no clock for the skill; the dialog then simply closes.
        if (const Ref<Clock> coolDown = Clock::Get(SkillName::EagleEye)) coolDown->Reset();
        CloseSelf();
    }
};

REGISTER_CLASS(AdRefashEagleEyeUI);

}  // namespace game
