/*
 * Offers development aids: enemy portraits, a frame time log and a stopwatch. `BeginSS` starts a
 * routine that sets up a temporary camera, has `CaptureCamera` draw through it and puts the
 * picture on a mesh. `BeginRecord` brings up the recorder's prefab; `InternalBehaviour` then
 * counts down, gathers frame times, writes them out and destroys its entity.
 */
#include "game/core/presentation/DeveloperTools.h"

#include <chrono>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Label.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/core/GameDebug.h"

namespace game {
namespace {

constexpr float kPortraitFieldOfView = 57;
constexpr Vec3 kPortraitOffset{0, 1.3f, 3};

Routine TakePortrait(Ref<Entity> subject, Ref<MeshRenderer> frame) {
    co_await EndOfFrame();
    const Ref<Camera> camera = Entity::Create("tempCamera")->AddComponent<Camera>();
    camera->fieldOfView = kPortraitFieldOfView;
    // The offset follows the world's axes, not the subject's rotation: a subject at (2, 0, 5) is
    // taken from (2, 1.3, 8), and the half turn makes the camera look back at it.
    camera->entity->SetPose(subject->Position() + kPortraitOffset, FromEuler({0, 180, 0}));
    frame->OwnMaterial()->SetTexture(Material::kMainTexture,
                                     ScreenShotUtil::CaptureCamera(camera, Screen::Width(), Screen::Height()));
    camera->entity->DestroyNow();
}

/// One profiler recording, with its messages on top of the screen.
class InternalBehaviour final : public Component {
private:
    static constexpr int kCountdownSeconds = 5;
    static constexpr float kResultSeconds = 10;

    void Start() override { StartRoutine(Record()); }

    void Update() override {
        // Lines gather in memory and reach the disk only after the recording, so that file writes
        // do not lengthen the measured frames.
        if (isRecording) frames += fmt::format("{} {:.3f} ms\n", Time::FrameCount(), Time::UnscaledDelta() * 1000);
    }

    // Both countdowns take five waits of one second. The first only warns, while the second is
    // itself the recording, since `Update` collects as long as `isRecording` is set.
    Routine Record() {
        co_await CountDown("<color=blue>{0}s后开始保存Profiler日志</color>");
        const std::string file = Paths::Data(Format("profiler_{0:yyyyMMddhhmmss}.log", DateTime::Now()));
        isRecording = true;
        co_await CountDown("<color=red>{0}s后结束保存Profiler日志</color>");
        isRecording = false;
        Files::Write(file, frames);
        Show(Format("保存完毕:{0}", file));
        co_await Seconds(kResultSeconds);
        entity->Destroy();
    }

    Routine CountDown(std::string message) {
        for (int left = kCountdownSeconds; left > 0; --left) {
            Show(Format(message, left));
            co_await Seconds(1);
        }
    }

    void Show(const std::string& m_DebugInfo) const {
        entity->GetInChildren<Label>()->SetText(Format("<size=50>{0}</size>", m_DebugInfo));
    }

    bool isRecording = false;
    std::string frames;
};

REGISTER_CLASS(InternalBehaviour);

}  // namespace

void ScreenShotUtil::BeginSS(const Ref<AIBase>& ai, const Ref<Entity>& where) {
    StartRoutine(TakePortrait(ai->aiView->entity, where->Get<MeshRenderer>()));
}

Ref<Texture> ScreenShotUtil::CaptureCamera(const Ref<Camera>& camera, int width, int height) {
    if (!Display::IsOpen()) return New<Texture>(Bitmap::Blank(width, height));
    const Ref<RenderTexture> picture = New<RenderTexture>(width, height);
    // The camera draws into the picture for this one frame and gets its usual target back before
    // the pixels are read, so a camera already in use carries on as before.
    const Ref<RenderTexture> usualTarget = std::exchange(camera->targetTexture, picture);
    Display::DrawFrame();
    camera->targetTexture = usualTarget;
    return New<Texture>(picture->Read());
}

void ProfilerUtils::BeginRecord() {
    // The recorder's entity lives on for ten seconds after saving, to show the file's path, and
    // until it is gone a new request is ignored as well.
    if (Scene::FindComponent<InternalBehaviour>()) return;
    Instantiate(Assets::Load<Entity>("UI/Profiler"))->KeepAcrossScenes();
}

std::array<Vec3, 4> Tools::GetCorners(const Ref<Camera>& uiCamera, float distance) {
    // Viewport coordinates run from 0 to 1, with y pointing up, so (0, 1) is the top left.
    const auto corner = [&](float x, float y) { return uiCamera->ViewportToWorldPoint({x, y, distance}); };
    return {corner(0, 1), corner(1, 1), corner(0, 0), corner(1, 0)};
}

void Tools::ProfilerTest(int num, const Callback<>& work) {
    // A steady clock is not moved by changes to the system time. The result is the total, not the
    // mean: ten runs of 2 ms log about 0.02.
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < num; ++run) work();
    GameDebug::Log("{}", std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace game
