#pragma once

#include "game/campaign/select/ChapterConfig.h"
#include "game/campaign/select/SelectCommon.h"

namespace game {

class SeasonInfo;

/// A way from the campaign's screens into another battle mode, with a countdown to the end of its season. The screen
/// that holds one refreshes it.
class BattleModeEntry : public WidgetComponent {
public:
    Ref<ChapterConfig> config;
    Weak<UIBtnBase> selectBtn;
    Weak<Label> NameText, timer;
    /// The red tip.
    Weak<Entity> tishi;

    void Describe(Fields& fields) override { FIELDS(config, selectBtn, NameText, timer, tishi); }

protected:
    virtual void OnClickSelectButton() = 0;
    void Place(ModeType mode);
    void RefreshTimer(const Ref<SeasonInfo>& season, bool utc);
    void Enter(WinName downloadWindow, WinName mainWindow);

private:
    void OnCreate() override { selectBtn->AddListener({this, &BattleModeEntry::OnClickSelectButton}); }
};

class PVPItem : public BattleModeEntry {
public:
    Weak<Entity> Lock;

    void Describe(Fields& fields) override;
    /// While the mode is locked, the first hides the entry and the second covers it.
    void Refresh();
    void MainUIRefresh();

private:
    void Update() override;
    void OnClickSelectButton() override;

    bool needShowTalentRedTip = false;
};

class GVEitem : public BattleModeEntry {
public:
    void Refresh();

private:
    void Update() override;
    void OnClickSelectButton() override { Enter(WinName::GVEDownloadUI, WinName::GVEmainUI); }
};

}  // namespace game
