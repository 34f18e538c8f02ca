#pragma once

#include "engine/ui/Canvas.h"
#include "game/campaign/select/SelectCommon.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class TextFlash;

struct PlayerLevelUpWindowUIArgs {
    static constexpr WinName window = WinName::PlayerLevelUpWindowUI;
    int level;

    Args Pack() const { return {level}; }
};

/// Announces a new player level, then shows what it paid and offers an ad that pays it again several times over.
/// The profile grants the reward before the window opens; its one argument is the new level.
class PlayerLevelUpWindowUI : public UIViewBase {
public:
    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;
    void OnCloseComplete() override;

    void RefreshReward(int level);
    void OnClickContinueButton();
    void OnClickCloseButton();

private:
    void OnAdBtn();
    void PlayAdsCallBack();
    void PlayTextFlashAnimation(int rate);
    void ClosePopWin();
    List<Ref<Entity>> RewardIcons() const;

    Weak<TextFlash> vigorTextFlash, dimanodTextFlash;
    Weak<UIBtnBase> ConfirmButton, ContinueButton, adBtn;
    Weak<Entity> RewardContent, LevelUpContent;
    Weak<Label> PreLevelText, DiamondText, GeniusText;
    Weak<Entity> Icon_tili, Icon_zuanshi, Icon_tilitext, Icon_zuanshitext;

    bool RewardContentOpen = false;
    Tween soundTimer, continueTimer, iconSequence;
};

}  // namespace game
