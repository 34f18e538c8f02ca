#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/UIViewBase.h"

namespace game {

class Timer;
class UIBtnBase;

/// Announces a new arena level, then shows what it gave: diamonds, arena gold and a full stamina pool of the mode
/// that earned it. It moves on to the rewards by its button or after a moment, and closes only from there.
class PlayerPVPLevelUpWindowUI : public UIViewBase {
public:
    Weak<Entity> LevelUpContent, RewardContent;
    Weak<Label> PreLevelText, CurrentLevelText, DiamondText, PVPGoldText;
    Weak<Image> energyImage;
    Ref<Sprite> PVPSprite, GVESprite;
    Weak<UIBtnBase> ContinueButton, ConfirmButton;
    bool RewardContentOpen = false;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override;

private:
    void Continue();
    void Close();

    Ref<Timer> sound, moveOn;
};

}  // namespace game
