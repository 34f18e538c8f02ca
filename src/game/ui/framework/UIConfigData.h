#pragma once

#include "game/ui/framework/WinName.h"

namespace game {

/// How each window is shown: the asset "UI/UIConfigData".
class UIConfigData : public Asset {
public:
    /// A full window replaces the one before it; a pop-up lies over it.
    NESTED_ENUM(PanelType, BG, Popup);

    struct UIModelConfigData {
        WinName winName = WinName::None;
        /// The showcase is visible while this is the current full window.
        bool needShow3DUI = false;
        PanelType panelType = PanelType::BG;
        bool isPVPpanel = false;
        bool isGVEpanel = false;
        /// Coming from a PVP or GVE screen, the showcase keeps that mode's character.
        bool IgnoreSwitchModel = false;
        bool muteAudio = false;

        bool IsPopup() const { return panelType == PanelType::Popup; }
        void Describe(Fields& fields) {
            FIELDS(winName, needShow3DUI, panelType, isPVPpanel, isGVEpanel, IgnoreSwitchModel, muteAudio);
        }
    };

    List<UIModelConfigData> configData;

    void Describe(Fields& fields) override { FIELDS(configData); }
};

}  // namespace game
