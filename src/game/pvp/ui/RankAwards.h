#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/enums/RewardEnums.h"

namespace game {

class RankAwardWeaponEffect;
class SealInfo;
class UIBtnBase;
class WeaponInfo;
struct ChestData;

/// One reward's icon with its count. A tap on a chest, weapon, seal or talent opens its details.
class RankAward : public WidgetComponent {
public:
    Weak<Image> UI_AwardIcon, UI_AwardIcon_BG, UI_AwardIcon_Seal;
    Weak<Label> sealNum, UI_JingjibiCount, UI_DiamondCount, UI_JinbiCount;
    Weak<Entity> Jingjibi, Diamond, Jinbi;
    Weak<RankAwardWeaponEffect> weaponEffect;
    Ref<ChestData> chestData;
    CheakPassRewardType getType = CheakPassRewardType::none;
    /// A talent reward's whole text.
    std::string talentData;
    Ref<SealInfo> info;
    Ref<WeaponInfo> weaponInfo;

    void Describe(Fields& fields) override;
    /// A talent's text is "role_part_count" and a seal's "id_count"; for the rest it is the id, or the amount.
    void Refresh(CheakPassRewardType kind, const std::string& text);
    void Refresh(CheakPassRewardType kind, int id, int num);
    /// The icon's tap: the details of what it shows.
    void GoWeapon();
    void ClickChest();
    void ClickWeapon();
    void ClickSeal();
    void ClickTalent();
    void Reset();

private:
    void OnCreate() override;
    void ShowIcon(const std::string& path);
    Weak<UIBtnBase> iconButton;
};

/// One reward with a title under it, for the windows that show what the player is given.
class SeasonEndRankAward : public WidgetComponent {
public:
    Weak<Image> UI_AwardIcon, UI_AwardIcon_BG, UI_AwardIcon_Seal;
    Weak<Label> UI_JingjibiCount, UI_DiamondCount, UI_JinbiCount, title, sealNum;
    Weak<Entity> Jingjibi, Diamond, Jinbi;

    void Describe(Fields& fields) override;
    /// A text without "_" is an id with count 1, else "id_count".
    void Refresh(CheakPassRewardType kind, const std::string& text);
    void Refresh(CheakPassRewardType kind, int id, int num);
    void Reset();
};

}  // namespace game
