#pragma once

#include "game/shop/ui/GoodsItems.h"

// The cards of the week's gift packs: the pack itself, one reward of it, and its pictures.
namespace game {

class GiftActivityItem;
class SealInfo;
struct ChestData;

/// Draws the chest, seal and talent pictures of a pack; any of them may be missing from a card.
class GiftRewardIcon : public WidgetComponent {
public:
    Weak<Image> chestImage, sealBG, sealIcon, sealLightBall, talentImage, talentImage1;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<GiftActivityItem>& pack);
};

/// One reward of a pack: its icon and amount, and on a press the details of a seal, chest or talent.
class GiftActivityGoodsItemReward : public WidgetComponent {
public:
    Ref<Sprite> goldIcon, diamondIcon, pvpGoldIcon, talentIocn;
    Weak<Label> numText;
    Weak<Entity> iconObj;
    Weak<Image> bg_Icon, icon;
    Weak<UIBtnBase> tipsIcom;
    std::string m_Reward;
    Ref<SealInfo> targetSeal;
    Ref<ChestData> chestData;
    std::string talentData;

    void Describe(Fields& fields) override;
    void InitReward(const std::string& reward, const std::string& rewardNum);

private:
    void OnCreate() override;
    void ShowChest(const std::string& rewardNum);
    void ShowSeal(const std::string& rewardNum);
    void ShowTalent(const std::string& rewardNum);
    void ShowTips();
};

/// A pack of the week's rank activity, with the time to the end of the week.
class GiftActivityGoodsItem : public GoodsItemBase {
public:
    Weak<Label> timeText, offText;
    Ref<GiftActivityItem> giftBag;
    Weak<Entity> rewardContent;
    List<Weak<Entity>> showImageList;
    Weak<Entity> offObj;

    void Describe(Fields& fields) override;
    using GoodsItemBase::Refresh;
    void Refresh(const Ref<PurchaseItem>& purchaseItem, const Args& args) override;

protected:
    void Update() override;
    void onBuySuccess(std::string sku) override;
};

}  // namespace game
