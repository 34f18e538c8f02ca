#pragma once

#include "game/campaign/select/SelectCommon.h"
#include "game/progression/weapons/WeaponSystem.h"

namespace game {

// Pieces of the weapon upgrade screen that look ahead to the current mission.

/// Compares a stat, as it is and after the previewed upgrade, with what the mission asks.
class CurrentMissionWeaponPro : public Component {
public:
    Ref<Sprite> CheckSprite, WarningSprite;
    Weak<Image> CheckImage;
    Weak<Label> ValueText;
    /// A text key.
    std::string FormatStr;
    /// Less is better.
    bool isRevert = false;
    Color green{0.07450981f, 0.9019608f, 0.6392157f, 1};

    void Describe(Fields& fields) override {
        FIELDS(CheckSprite, WarningSprite, CheckImage, ValueText, FormatStr, isRevert, green);
    }
    void SetValue(float currentWeaponPro, float partChanged, float missionNeed);
};

/// The tab of one part of the weapon on show.
class LevelUpWeaponPartSelecter : public Component {
public:
    WeaponPartName PartType{};
    Weak<Entity> RecommondTextObj, SelectedObj, CanCollectObj;
    Weak<Label> NameText;
    Weak<UIBtnBase> SelectedButton;

    void Describe(Fields& fields) override {
        FIELDS(PartType, RecommondTextObj, SelectedObj, CanCollectObj, NameText, SelectedButton);
    }
    void RefreshCanCollect();
    void RefreshName();
    void SwitchRecommondState(bool recommond) { SetShown(RecommondTextObj, recommond); }
    void SwitchSelectedState(bool selected);

private:
    void OnCreate() override { SelectedButton->AddListener({this, &LevelUpWeaponPartSelecter::OnClickSelectedButton}); }
    void OnClickSelectedButton();
};

}  // namespace game
