#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"
#include "game/data/enums/ShopEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class ShopAdReward;

/// The card of one ladder of ad rewards: what its step pays, the ads it still needs, and the button that plays one.
/// The ad-reward system counts and pays; the card shows the pop-ups of a step it completes.
class AdFreeItem : public UIViewPartBase {
public:
    ShopAdRewardType shopAdRewardType = ShopAdRewardType::T1;
    Color purpleColor{0.75f, 0.5f, 1, 1}, grayColor{0.5f, 0.5f, 0.5f, 1};
    Ref<Sprite> purpleSp, graySp;
    Weak<UIBtnBase> adBtn;
    Weak<Image> pointImage, adIcon;
    Weak<Label> remainingText, soldText;
    Weak<Label> diamondCountText, goldCountText, vigorCountText, cardCountText;
    Weak<CanvasGroup> diamondCountObj, vigorCountObj, goldCountObj, cardCountObj;
    Weak<CanvasGroup> diamondObj, vigorObj, goldObj, goldAndDiamondObj, cardObj;
    Weak<LayoutElement> vigorLayout, goldLayout, diamondLayout, cardLayout;
    Weak<Widget> selfRect;
    Ref<ShopAdReward> shopAdReward;
    int value = 1;

    void Describe(Fields& fields) override;
    void ItemInit(const Ref<ShopAdReward>& reward);
    void RefashItemInfo();
    /// The ad placement of the card's ladder.
    static std::string PlacementOf(ShopAdRewardType type);

private:
    void OnCreate() override;
    void SetObjIcon();
    void OnClickAd();
    void OnWatched();
};

}  // namespace game
