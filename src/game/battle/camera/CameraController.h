#pragma once

#include "game/battle/camera/PostProcessingBase.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// Lets its camera carry screen effects, under its entity's name. It is enabled only while one plays.
class GameCamera : public ImageEffect {
public:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Plays one screen effect at a time on chosen cameras.
class CameraController : public Singleton<CameraController> {
public:
    OrderedMap<std::string, Weak<GameCamera>> cameraList;
    Ref<PostProcessingBase> currentEffect;

    void Init(const Ref<AsyncLoadProcess>& process);

    bool isPlaying() const { return static_cast<bool>(currentEffect); }
    /// Ignored while an effect plays, and for an effect or a camera that does not exist.
    void Play(const List<Ref<GameCamera>>& cameras, PostProcessID name, const Args& args = {});
    void Play(const std::string& cameraName, PostProcessID name, const Args& args = {});
    void Stop();
    /// Takes the current effect off its cameras without stopping it.
    void ClearEffect();
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);
    /// Has these effects drawn once in the coming frames, where nothing shows, so that none stalls the frame it starts
    /// in.
    void WarmUpEffects(const List<PostProcessID>& names);

    template <class T>
    Ref<T> GetPostProcessing(PostProcessID name) const {
        return m_effDic.GetOr(name).template As<T>();
    }

private:
    OrderedMap<PostProcessID, Ref<PostProcessingBase>> m_effDic;
};

}  // namespace game
