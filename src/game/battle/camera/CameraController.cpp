/*
 * Routes the rendering of chosen cameras through one shared screen effect. Each `GameCamera`
 * enters itself in `cameraList` by its entity's name and waits disabled; `Play` makes an effect
 * current and enables its cameras, whose `OnRenderImage` then comes back to the controller. The
 * controller ends the effect after drawing a frame in which it reports itself complete. `Init` has
 * to run before `Play`, which otherwise finds no effects.
 */
#include "game/battle/camera/CameraController.h"

#include "engine/render/WarmUp.h"
#include "engine/scene/Assets.h"

namespace game {

REGISTER_CLASS(GameCamera);

PostProcessingBase::PostProcessingBase(PostProcessID name) : name(name) {
    if (const auto shader = Assets::Find<Shader>("Shader/" + ToString(name))) material = New<Material>(shader);
}

void GameCamera::OnCreate() {
    SetEnabled(false);
    Weak<GameCamera>& registered = CameraController::Instance().cameraList.GetOrAdd(entity->Name());
    // The first living camera of a name keeps the entry; a later one takes it only once that
    // camera is gone.
    if (!registered) registered = this;
}

void GameCamera::OnDestroy() {
    auto& cameras = CameraController::Instance().cameraList;
    // A second camera of the same name must not remove the entry of the first.
    if (cameras.GetOr(entity->Name()) == this) cameras.Remove(entity->Name());
}

void GameCamera::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    CameraController::Instance().OnRenderImage(source, destination);
}

void CameraController::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    for (const PostProcessID name : EnumValues<PostProcessID>()) {
        // `WaterWave` gets no entry, so `Play` and `WarmUpEffects` pass over it.
        if (name != PostProcessID::WaterWave) m_effDic.Set(name, Classes::Create<PostProcessingBase>(ToString(name)));
    }
    process->SetComplete();
}

void CameraController::WarmUpEffects(const List<PostProcessID>& names) {
    for (const PostProcessID name : names) {
        if (const Ref<PostProcessingBase> effect = m_effDic.GetOr(name))
            WarmUp::AddImageEffect({effect, &PostProcessingBase::OnRenderImage});
    }
}

void CameraController::Play(const List<Ref<GameCamera>>& cameras, PostProcessID name, const Args& args) {
    const Ref<PostProcessingBase> effect = m_effDic.GetOr(name);
    if (isPlaying() || !effect) return;
    currentEffect = effect;
    for (const Ref<GameCamera>& camera : cameras) {
        camera->SetEnabled(true);
        effect->cameraList.Add(camera);
    }
    effect->Play(args);
}

void CameraController::Play(const std::string& cameraName, PostProcessID name, const Args& args) {
    if (const Ref<GameCamera> camera = cameraList.GetOr(cameraName)) Play(List<Ref<GameCamera>>{camera}, name, args);
}

void CameraController::Stop() {
    // The effect stops while it still has its camera list, which `ClearEffect` then empties.
    if (currentEffect) currentEffect->Stop();
    ClearEffect();
}

void CameraController::ClearEffect() {
    if (!currentEffect) return;
    for (const Weak<GameCamera>& camera : currentEffect->cameraList) {
        // The list holds weak references, as a camera may be destroyed while its effect plays.
        if (camera) camera->SetEnabled(false);
    }
    currentEffect->cameraList.Clear();
    currentEffect = nullptr;
}

void CameraController::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    // With no effect the picture is still copied across, or the destination would lack this
    // camera's image.
    if (!currentEffect) return destination->Blit(source);
    currentEffect->OnRenderImage(source, destination);
    // Checked again because drawing may itself have cleared the effect. With several cameras, the
    // first to find it complete stops it for all.
    if (currentEffect && currentEffect->isComplete()) Stop();
}

}  // namespace game
