#pragma once

#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class CurrencyRecommendGoodsItem;
class PurchaseItem;
enum class NewGiftType : int;
enum class PurchaseType : int;

struct CurrencyRecommendationPopUIArgs {
    static constexpr WinName window = WinName::CurrencyRecommendationPopUI;
    PurchaseType currency;
    int64_t shortfall;

    Args Pack() const { return {currency, shortfall}; }
};

/// Opened when a spend finds too little of a currency: (the currency, the shortfall). It offers the first pack, by
/// order, that covers the shortfall, with its companion offers beside it; without one it sends the player to the shop.
class CurrencyRecommendationPopUI : public UIViewBase {
public:
    /// The packs that show their first purchase in the middle until bought.
    static constexpr int kFirstDiamondPack = 100001;
    static constexpr int kFirstGoldPack = 200001;

    int64_t money = 0;
    Weak<CurrencyRecommendGoodsItem> left, Mid, Right;
    Weak<UIBtnBase> jumpBtn, closebtn, cancelBtn;
    Weak<Entity> downObj;
    int purchaseItemType = 0;
    NewGiftType newGiftType{};

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseStart() override;
    void OnCloseComplete() override;

    void Open();
    /// The pack that the recommendation chooses among `packs`, or empty.
    static Ref<PurchaseItem> ChoosePack(const List<Ref<PurchaseItem>>& packs, int64_t shortfall);
    void SetModeItem(const Ref<PurchaseItem>& pack);
    void Normal(const Ref<PurchaseItem>& pack);
    void SetDownObjShowOrHide();
    void OnJumpBtn();
    void GiveUp();
    void OnClickCancelButton() { CloseSelf(); }

private:
    void Close();
    void Show(const Weak<CurrencyRecommendGoodsItem>& cell, const Ref<PurchaseItem>& offer) const;
    static NewGiftType FallbackTab(int currency);
};

}  // namespace game
