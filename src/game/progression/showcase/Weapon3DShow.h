#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"

namespace game {

class DownloadBase;
class WeaponInfo;

/// The turntable on which a recommended or newly bought weapon is drawn into the UI root's `ui3DRenderTexture`.
class Weapon3DShow : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(parent, weaponCamera); }
    /// Returns the download that has to finish before the weapon appears, if any.
    Ref<DownloadBase> Show(const Ref<WeaponInfo>& weapon);
    void Hide();

private:
    void Update() override;
    void Load();

    Weak<Entity> parent;
    Weak<Camera> weaponCamera;
    Ref<WeaponInfo> shown;
};

}  // namespace game
