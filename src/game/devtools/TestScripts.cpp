/*
 * Test components for a developer, worked by on-screen buttons or by keys polled in Update. On the
 * ragdoll stand a button's label picks the clip, the slider scales its length, and a routine waits
 * that long before it freezes the animator and drops the puppet; standing up reverses both. Two
 * others start a content download that logs its progress, and spawn blood decals through the
 * shared manager.
 */
#include "game/devtools/TestScripts.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/GameDebug.h"
#include "game/fx/BloodDecals.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/resources/download/Downloader.h"
#include "game/ui/framework/UIBtnBase.h"

namespace game {

REGISTER_CLASS(PPTest);
REGISTER_CLASS(TTT);
REGISTER_CLASS(BloodDecalTest);
REGISTER_CLASS(GVEAIDebuger);

namespace {

constexpr int kSplatterCount = 10;
constexpr float kSplatterRadius = 5;
const Quat kFlatOnTheGround = FromEuler({90, 0, 0});
constexpr std::string_view kIdle = "Idle_Smoke01";

}  // namespace

void PPTest::Describe(Fields& fields) {
    FIELDS(animator, btns, btn1, btn2, btn3, cameras, slider, text, root, Puppet, isShow, camIndex);
}

void PPTest::OnCreate() {
    // Each button is bound to its own index, by which PlayAndFall finds the button and its label
    // again.
    for (int index = 0; index < btns.Count(); ++index) btns[index]->AddListener(this, &PPTest::PlayAndFall, index);
    btn1->AddListener({this, &PPTest::ToggleScenery});
    btn2->AddListener({this, &PPTest::NextCamera});
    btn3->AddListener({this, &PPTest::StandUp});
    slider->onValueChanged += {this, [this](float value) { text->SetText(fmt::format("{}", value)); }};
}

void PPTest::PlayAndFall(int button) {
    const Ref<Entity> face = btns[button]->entity;
    const Ref<Label> label = face->Children().IsEmpty() ? nullptr : face->Children()[0]->GetInChildren<Label>();
    const std::string name = label ? label->GetText() : "";
    animator->Play(name);
    // A clip of 2 seconds with the slider at 0.25 falls after 0.5 seconds. When no clip matches,
    // the length is 0 and so is the wait.
    StartRoutine(FallAfter(LengthOfClip(name) * slider->Value()));
}

// Goes through layers and then states in order and matches by substring, so a label found in
// several clip names gets the length of the first. States without a clip are passed over.
float PPTest::LengthOfClip(const std::string& label) const {
    if (const Ref<AnimatorController> controller = animator->Controller()) {
        for (const AnimatorLayer& layer : controller->layers) {
            for (const AnimatorState& state : layer.states) {
                if (state.clip && state.clip->Name().find(label) != std::string::npos) return state.clip->length;
            }
        }
    }
    Log::Error("PPTest: no clip holds the name {}", label);
    return 0;
}

Routine PPTest::FallAfter(float seconds) {
    co_await Seconds(seconds);
    animator->speed = 0;
    Puppet->SetState(RagdollState::Dead);
}

void PPTest::ToggleScenery() {
    isShow = !isShow;
    for (const Weak<Entity>& each : root) {
        if (each) each->SetActive(isShow);
    }
}

void PPTest::NextCamera() {
    // Wraps at kCameras: from 3 the next index is (3 + 1) % 4 = 0.
    camIndex = (camIndex + 1) % kCameras;
    for (int index = 0; index < cameras.Count(); ++index) {
        if (cameras[index]) cameras[index]->entity->SetActive(index == camIndex);
    }
}

// Reverses FallAfter. The speed has to return to 1, or the idle animation would stay frozen at the
// 0 set there.
void PPTest::StandUp() {
    animator->speed = 1;
    animator->Play(kIdle);
    Puppet->SetState(RagdollState::Alive);
}

void TTT::Update() {
    if (!Input::KeyWentDown(Key::T)) return;
    const Ref<MultipleDownloader> download = DownloadMgr::Download("pvp", DownloadPriorty::Queue);
    // Both callbacks are attached before Start, so that no progress or completion can pass
    // unheard.
    download->AddDownloadingCallBack({this, &TTT::OnProgress});
    download->AddDownloadCompleteCallBack(
        {this, [](const Ref<DownloadBase>&) { GameDebug::Log("pvp download complete"); }});
    download->Start();
}

void TTT::OnProgress(int64_t bytes, float share) { GameDebug::Log("pvp download: {} bytes, {:.2f}", bytes, share); }

void BloodDecalTest::Update() {
    const Ref<BloodDecalManager> decals = BloodDecalManager::Instance.Lock();
    if (!decals) return;
    // The list must hold a point before one is drawn at random; the drawn entry may still be gone,
    // hence the second test.
    if (Input::KeyWentDown(Key::A) && !p.IsEmpty()) {
        const Ref<Entity> point = p[Random::Range(0, p.Count())].Lock();
        if (point) decals->GetBloodDecal(point->Position(), kFlatOnTheGround);
    }
    if (Input::KeyWentDown(Key::B) && center) {
        decals->SpawnBloodSplatter(center->Position(), kSplatterCount, kSplatterRadius);
    }
}

}  // namespace game
