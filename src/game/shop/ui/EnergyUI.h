#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class EnergyValue;
class FramedPopupAnimation;
enum class RewardAdsType : int;

/// Refills the stamina of the lobby on show: all of it for diamonds (the first time free), some for an ad, or more for
/// good through premium. Opened from a level start it takes `EnterType::Level` and the start to retry once the pool
/// suffices.
class EnergyUI : public UIViewBase {
public:
    enum class EnterType { Level = 0, Hud = 1 };

    Weak<UIBtnBase> DiamondBuyFillButton, VideoBuyButton, GoPremiumButton, CloseButton;
    Weak<Label> DiamondFillPriceText;
    Weak<Entity> AdsContent, GoPremiumContent;
    Weak<Widget> ContentRect;
    Weak<FramedPopupAnimation> popupAnimation;
    Weak<Label> buyBtnText;
    Weak<Image> buyBtnImage;
    Color FrameBGColor_PVP = Color::FromBytes(144, 144, 144, 204);
    Color FrameBGColor_PVE = Color::FromBytes(67, 49, 94, 204);

    // The looks of the lobbies
    Ref<Sprite> vipSp, vipplusSp;
    Weak<Image> EnergyIcon1, EnergyIcon2, EnergyIcon3;
    Ref<Sprite> EnergyIcon_pve, EnergyIcon_pvp, EnergyIcon_gve;
    Weak<Image> Hud;
    Ref<Sprite> PVE_HudSprite, PVP_HudSprite, GVE_HudSprite;
    Weak<Image> FrameImage_1, FrameImage_2, FrameImage_3;
    Ref<Sprite> FrameSprite_PVE, FrameSprite_PVP;
    Weak<Image> FrameImage_BG_1, FrameImage_BG_2, FrameImage_BG_3;
    Weak<Image> BG, Frame;
    Ref<Sprite> PVE_BGSprite, PVP_BGSprite, PVE_FrameSprite;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    /// (`EnterType`, retry), both optional.
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void OnCloseComplete() override;

    void RefreshAdsEnergy();
    void RefreshContentWidth();
    /// Closes, and at a level start retries it once the pool holds the mission's cost.
    void LevelEnterCloseSelf();
    void AdsSuccessCallBack();

private:
    void VIPChangeOver() { Refresh({}); }
    void ApplyPVPLook();
    void ApplyPVELook();
    void OnDiamondFill();
    void FreeFill();
    void PaidFill();
    void OnVideo();
    void OnGoPremium();
    /// The pool of the lobby, or empty in GVE.
    static Ref<EnergyValue> Pool();
    static int64_t FullRefillPrice(const Ref<EnergyValue>& pool);

    EnterType enterType = EnterType::Hud;
    Completion<> buySuccessCallBack;
    RewardAdsType playedAd{};
};

/// Opened from a level start, with the start to retry.
struct EnergyUIArgs {
    static constexpr WinName window = WinName::EnergyUI;
    EnergyUI::EnterType from = EnergyUI::EnterType::Level;
    Completion<> retry = {};

    Args Pack() const { return {from, retry}; }
};

}  // namespace game
