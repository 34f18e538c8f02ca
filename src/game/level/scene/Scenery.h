#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Forward.h"
#include "game/Prelude.h"

/// Parts of a place that look after themselves.
namespace game {

/// Slides to `localEndPos` whenever it is shown.
class SceneTween : public Component {
public:
    Vec3 localEndPos{0};
    float duration = 1;
    float delay = 0;
    /// -1 never ends.
    int loops = 1;
    /// Hides at the end.
    bool needHide = false;

    void Describe(Fields& fields) override { FIELDS(localEndPos, duration, delay, loops, needHide); }

protected:
    void OnEnable() override;

private:
    Tween tweener;
};

/// A windmill, which slow motion does not slow.
class FengChe : public Component {
public:
    /// Tens of degrees a second about each axis.
    Vec3 dir{0};

    void Describe(Fields& fields) override { FIELDS(dir); }

private:
    void Update() override;
};

/// A train that passes again and again.
class HuoChe : public Component {
public:
    Vec3 toPos{0};
    float preDelay = 0;
    float duration = 1;
    float afterDelay = 0;

    void Describe(Fields& fields) override { FIELDS(toPos, preDelay, duration, afterDelay); }

protected:
    void Start() override;
};

/// Gives its entity a cone-shaped collider, with the apex at its origin and opening forwards.
class ConeCollider : public Component {
public:
    /// Between the axis and the side, in degrees.
    float m_angle = 45;
    float m_distance = 1;
    bool m_isTrigger = false;
    /// Cancels the scale of the parents.
    bool m_isFixScale = true;

    void Describe(Fields& fields) override { FIELDS(m_angle, m_distance, m_isTrigger, m_isFixScale); }

protected:
    void OnCreate() override;
};

/// Draws a bright line across the picture at one depth.
class ScreenDepthScan : public ImageEffect {
public:
    /// 1 is at the camera, and 0 in the far distance.
    float scanValue = 0.85f;
    float scanLineWidth = 0.02f;
    float scanLightStrength = 10;
    Color scanLineColor{1, 1, 1, 1};

    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

    void Describe(Fields& fields) override { FIELDS(scanValue, scanLineWidth, scanLightStrength, scanLineColor); }

protected:
    void OnEnable() override;

private:
    Ref<Material> postEffectMat;
};

/// A developer's panel: type a path below `root`, and the button shows or hides that entity.
class HideTool : public Component {
public:
    Weak<Entity> root;
    Weak<InputField> inputFiled;
    Weak<Button> button;
    Weak<Label> buttonText;

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    void Choose(const std::string& path);
    void Toggle();
    void ShowAction();

    Weak<Entity> obj;
};

}  // namespace game
