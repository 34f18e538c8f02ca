#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

enum class PurchaseType : int;

struct PlayAdsRewardWindowUIArgs {
    static constexpr WinName window = WinName::PlayAdsRewardWindowUI;
    PurchaseType currency;
    int style;

    Args Pack() const { return {currency, style}; }
};

/// Offers some gold, diamonds or PVP gold for watching an ad. It takes the currency and the lobby's style.
class PlayAdsRewardWindowUI : public UIViewBase {
public:
    enum class WindowStyle { PVE = 0, PVP = 1 };

    /// The gold on offer grows by this factor with every chapter unlocked after the first.
    int increase = 2;
    int PVPGoldCount = 300;
    Weak<UIBtnBase> CancelButton, AdsButton;
    Weak<Label> DiamondText, GoldText, PVPGoldText, TitleText;
    Weak<Entity> DiamondObj, GoldObj, PVPGoldObj;
    Weak<Entity> diamondIconObj, goldIconObj, pvpIconObj;
    Weak<Image> BGImage, HudImage, BtnBGImage, FrameImage;
    Ref<Sprite> PVEBGSprite, PVEHudSprite, PVEBtnBGSprite, PVEFrameSprite;
    Ref<Sprite> PVPBGSprite, PVPHudSprite, PVPBtnBGSprite, PVPFrameSprite;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;

    /// The gold on offer before the ad's multiplier.
    int64_t GoldCount() const;
    void OnAdsCallBack();
    void OnCloseAds();

private:
    void Watch();
    /// The whole part of the ad's reward rate.
    static int Multiplier();

    PurchaseType type{};
    int DiamondCount = 0;
};

}  // namespace game
