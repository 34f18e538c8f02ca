#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/enums/RewardEnums.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

struct HolidayGoodsData;

/// One exchange of Halloween's pumpkins for gold, diamonds, arena coins or a weapon, with a chooser of how many.
/// All exchanges together are bounded by the pumpkins spent so far.
class HalloweenItem : public WidgetComponent {
public:
    /// The pumpkins that may be spent on exchanges in all; a weapon only while fewer than `kWeaponLimit` were.
    static constexpr int64_t kSpendLimit = 15;
    static constexpr int64_t kWeaponLimit = 4;

    Ref<HolidayGoodsData> currentHolidayGoodsData;
    Weak<UIBtnBase> addBtn, reduceBtn, exchangeBtn;
    Weak<Label> exchangeText, moneyNum;
    Weak<Image> maoneyIcon;
    Ref<Sprite> diamondsp, goldsp, pvpGoldsp;
    Weak<Image> showIcon;
    Ref<Sprite> diamondShowsp, goldShowsp, pvpGoldShowsp;
    Weak<Image> exchangeBtnIcon;
    Ref<Sprite> exchangesp, unExchangesp;
    Weak<Image> weaponIcon, weaponLiuguangIcon;
    Weak<Label> weaponText, weaponArea;
    Weak<Entity> moneyTextObj;
    int exchangeNum = 1;
    CheakPassRewardType cheakPassRewardType = CheakPassRewardType::gold;

    void Describe(Fields& fields) override;
    void Refresh(const Ref<HolidayGoodsData>& holidayGoodsData);

    void OnClickAddBtn();
    void OnClickReduceBtn();
    void OnClickExchangeBtn();

private:
    void OnCreate() override;
    bool IsWeapon() const;
    bool Affordable() const;
    void RefreshExchangeButton();
    void RefreshExchangeText();
    void RefreshCountButtons();
};

}  // namespace game
