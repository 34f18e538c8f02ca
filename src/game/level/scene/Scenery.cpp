/*
 * Small scene components that animate scenery, build a cone-shaped collider, feed a depth scan
 * shader and let a user show or hide objects by path. The tween and the scan material are set up
 * in OnEnable, which can run more than once, so it replaces the old tween and keeps an existing
 * material. In the hiding tool, Choose selects an object, Toggle switches it, and both refresh the
 * button through ShowAction.
 */
#include "game/level/scene/Scenery.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"

namespace game {
namespace {

constexpr float kWindmillDegrees = 10;
constexpr float kFarthestScan = 0.95f;
constexpr float kNearestScan = 0.0005f;

}  // namespace

REGISTER_CLASS(SceneTween);
REGISTER_CLASS(FengChe);
REGISTER_CLASS(HuoChe);
REGISTER_CLASS(ConeCollider);
REGISTER_CLASS(ScreenDepthScan);
REGISTER_CLASS(HideTool);

void SceneTween::OnEnable() {
    tweener.Kill();
    tweener = entity->TweenLocalPosition(localEndPos, duration).SetDelay(delay).SetLoops(loops).SetEase(Ease::Linear);
    if (needHide) tweener.OnComplete({this, [this] { entity->SetActive(false); }});
}

// Unscaled time keeps the turning speed the same when the game is slowed or paused. A `dir` of (0,
// 0, 3) turns 30 degrees a second about that axis.
void FengChe::Update() { entity->Rotate(dir * kWindmillDegrees * Time::UnscaledDelta()); }

void HuoChe::Start() {
    TweenSequence(this)
        .AppendCallback({this, [this, fromPos = entity->LocalPosition()] { entity->SetLocalPosition(fromPos); }})
        .AppendInterval(preDelay)
        .Append(entity->TweenLocalPosition(toPos, duration))
        .AppendInterval(afterDelay)
        .SetLoops(Tween::kForever);
}

void ConeCollider::OnCreate() {
    // `m_angle` is measured from the axis to the side, so the full opening is twice as wide. A
    // distance of 10 at 45 degrees gives a radius of 10, and the template point (1, 0, 1) becomes
    // (10, 0, 10).
    const float radius = m_distance * std::tan(glm::radians(m_angle));
    // The template is one unit long and one in radius.
    Triangles cone = Assets::Load<Mesh>("OtherPrefab/Prefab/ConeCollider")->Data();
    for (Vertex& vertex : cone.vertices) vertex.position *= Vec3(radius, radius, m_distance);

    const auto collider = entity->AddComponent<MeshCollider>();
    collider->SetConvex(true);
    collider->SetTrigger(m_isTrigger);
    collider->SetMesh(New<Mesh>(std::move(cone)));
    // The inverse of the parent's world scale cancels it, so the cone keeps its size in world
    // units: under a parent scaled by 2, the local scale is 0.5.
    if (m_isFixScale) entity->SetLocalScale(entity->Parent() ? 1.f / entity->Parent()->WorldScale() : Vec3(1));
}

void ScreenDepthScan::OnEnable() {
    const auto shader = Assets::Find<Shader>("DepthTexture/ScreenDepthScan");
    if (shader && !postEffectMat) postEffectMat = New<Material>(shader);
}

void ScreenDepthScan::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (postEffectMat) {
        // The scan value runs against depth: 0 is capped to 0.95 and 0.6 gives 0.4. A value of 1
        // gives 0, which lies below the nearest limit and is sent as 1.
        const float depth = Min(1 - scanValue, kFarthestScan);
        postEffectMat->SetFloat("_ScanValue", depth < kNearestScan ? 1 : depth);
        postEffectMat->SetFloat("_ScanLineWidth", scanLineWidth);
        postEffectMat->SetFloat("_ScanLightStrength", scanLightStrength);
        postEffectMat->SetColor("_ScanLineColor", scanLineColor);
        postEffectMat->SetFloat("_FarClip", entity->Get<Camera>()->farClip);
    }
    destination->Blit(source, postEffectMat);
}

void HideTool::Describe(Fields& fields) { FIELDS(root, inputFiled, button, buttonText); }

void HideTool::Start() {
    buttonText->SetText("");
    inputFiled->onEndEdit += {this, &HideTool::Choose};
    button->onClicked += {this, &HideTool::Toggle};
}

void HideTool::Choose(const std::string& path) {
    const Ref<Entity> found = root->Find(path);
    // An unknown path leaves the earlier choice and the button's text as they were.
    if (!found) return;
    obj = found;
    ShowAction();
}

void HideTool::Toggle() {
    if (!obj) return buttonText->SetText("错误");
    obj->SetActive(!obj->IsActiveSelf());
    ShowAction();
}

// The text names what the next click will do, not the present state: an active object shows the
// word for hiding. `obj` must be set before this is called.
void HideTool::ShowAction() { buttonText->SetText(obj->IsActiveSelf() ? "隐藏" : "显示"); }

}  // namespace game
