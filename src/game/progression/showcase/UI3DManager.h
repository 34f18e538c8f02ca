#pragma once

#include "game/core/Singleton.h"

namespace game {

class DownloadBase;

/// Drives the character and weapon behind the menus.
class UI3DManager : public Singleton<UI3DManager> {
public:
    // TODO(showcase): the whole class.
    void Init() {}
    bool HasCurrentModel() const { return true; }
    /// What the current model waits for, if anything.
    Ref<DownloadBase> CurrentDownload() const { return nullptr; }
    bool CheckModelIsPVEplayer() { return true; }
    bool isI3DViewVisible() const { return false; }
    void ActiveUI3DView(bool active) {}
    void SetCameraShowOrHide(bool show) {}
    void PlayerFovDoTweenEnd(float fieldOfView) {}
    void ResetCurrentAnim() {}
    bool CheckModelIsPVPplayer() { return false; }
    bool CheckModelIsGVEplayer() { return false; }
    void RevertEquipment() {}
    void RevertGVEEquipment() {}
};

}  // namespace game
