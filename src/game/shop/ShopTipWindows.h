#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/facades/PaySDKBase.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// Two small windows of the shop: the state of a subscription, and the battle pass's pages.
namespace game {

struct SubscriptionTipsUIArgs {
    static constexpr WinName window = WinName::SubscriptionTipsUI;
    E_SubscriptionState state;
    /// Of a restored subscription.
    std::optional<std::string> sku = {};

    Args Pack() const { return sku ? Args{state, *sku} : Args{state}; }
};

/// Tells the player that a subscription is kept, restored or cancelled: (state, optionally the sku).
class SubscriptionTips : public UIViewBase {
public:
    Weak<UIBtnBase> GoWebBtn, BackBtn;
    Weak<Label> TipText, HudText;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void Close();
    /// The store's page, where subscriptions are managed.
    void JumpWeb();

private:
    E_SubscriptionState state{};
    std::string sku;
    std::string PremiumName;
};

ENUM(TipPopType, CheckPassUI, GetCheckPassUI, EndCheckPassUI, RankUI, GetHead, PVPWeaponTip);

/// The battle pass's tips: its sale, its purchase and its end, the rank and detail pages, a new head frame and a
/// hint at arena weapons. Opened with a TipPopType, and for `GetHead` the head's id.
class TipPopWin : public UIViewBase {
public:
    static constexpr float kSlideSeconds = 0.5f;

    Weak<Entity> CheckPassUI, GetCheckPassUI, EndCheckPassUI, RankUI, GetHeadUI, PVPWeaponTipUI;
    Weak<UIBtnBase> BuyCheckPass_btn;
    Weak<Label> Price, GetCheckPassTitle;
    Weak<Widget> Rank_trans, Details_trans;
    Weak<UIBtnBase> Right_btn, Left_btn, JumpWeaponBtn;
    Weak<Image> headIcon;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;

    void OnClickRight();
    void OnClickLeft();
    void JumpWeapon();
    void CloseImmediately();
    void BuyCheckPass();
    void OnBuyCheckPassuccess(bool success);

private:
    void Slide(float rankX, float detailsX);
};

struct TipPopWinArgs {
    static constexpr WinName window = WinName::TipPopWin;
    TipPopType page;
    /// The head frame of `GetHead`.
    std::optional<int> head = {};

    Args Pack() const {
        Args args{page};
        if (head) args.Add(*head);
        return args;
    }
};

}  // namespace game
