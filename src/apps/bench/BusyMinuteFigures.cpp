#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "apps/bench/Figure.h"
#include "apps/drive/Driver.h"
#include "apps/drive/Script.h"
#include "apps/host/Host.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/guide/GuideSystem.h"
#include "game/level/props/Explosives.h"
#include "game/player/arrows/ArrowBase.h"
#include "game/ui/framework/UIController.h"

namespace bench {
namespace {

using namespace game;
using Clock = std::chrono::steady_clock;

/// Two barrels that set each other off beside a group of guards.
constexpr int kMission = 100107;
constexpr float kLimitSeconds = 60;

UIController& Windows() { return UIController::Instance(); }

void StepUntil(drive::Driver& driver, const std::function<bool()>& condition, const char* what) {
    if (!driver.WaitUntil(condition, kLimitSeconds)) throw Error(fmt::format("the game never reached {}", what));
}

/// The time between the ends of two drawn frames, for the frames that the player watches: a loading cover's are left
/// out, since it holds still.
struct FrameWatch {
    static inline Clock::time_point last;
    static inline double longestMilliseconds = 0;
    static inline bool watching = false;

    static void DrawAndTime() {
        Display::DrawFrame();
        const Clock::time_point now = Clock::now();
        const bool covered = Windows().isLoading;
        if (watching && !covered) {
            longestMilliseconds =
                std::max(longestMilliseconds, std::chrono::duration<double, std::milli>(now - last).count());
        }
        // The first frame after a cover would count the loading.
        watching = !covered;
        last = now;
    }
};

/// An empty shader cache of the measurement's own, as on a newcomer's first start, so that the software renderer builds
/// every shader's code while the minute plays, as it would for them. Removed afterwards.
class FreshShaderCache {
public:
    FreshShaderCache() : folder_(bench::NewScratchFolder("shaders")) {
        setenv("MESA_SHADER_CACHE_DIR", folder_.c_str(), 1);
    }
    ~FreshShaderCache() { std::filesystem::remove_all(folder_); }
    FreshShaderCache(const FreshShaderCache&) = delete;
    FreshShaderCache& operator=(const FreshShaderCache&) = delete;

private:
    std::string folder_;
};

/// As if an arrow of the player's had struck it.
void ShootBarrel() {
    const List<Ref<Can>> barrels = Scene::FindComponents<Can>();
    if (barrels.IsEmpty()) throw Error(fmt::format("mission {} has no barrel", kMission));
    const Ref<Entity> arrow = Entity::Create("Arrow");
    arrow->AddComponent<SphereCollider>()->SetRadius(0.1f);
    arrow->Get<Collider>()->SetTrigger(true);
    arrow->AddComponent<Rigidbody>()->SetKinematic(true);
    arrow->AddComponent<ArrowBase>();
    barrels.First()->OnTriggerEnter(arrow->Get<Collider>());
}

}  // namespace

/// A busy minute on the software renderer at 1080p: the briefing opens, the fight begins, a barrel sets off its
/// neighbour among the guards, the rest are shot, the kill camera follows the last arrow and the result window opens.
/// Gives the longest frame that a player would see on a first start.
FIGURE(worst_frame_ms) {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const FreshShaderCache cache;
    host::Host host({.presentation = host::Presentation::Offscreen, .width = 1920, .height = 1080});
    drive::Driver driver(host);
    GuideSystem::guideTrigger = false;
    StepUntil(
        driver, [] { return Windows().CurrentWinName() == WinName::SubpageUI && !Windows().isLoading; }, "the hub");

    FrameLoop::On(Phase::Draw).Add(&FrameWatch::DrawAndTime);
    game::Battle<BattlePVEController>()->GuidUIEnterBattle(kMission);
    StepUntil(
        driver, [] { return !Windows().isLoading && Windows().IsOpen(WinName::StageTaskPageUI); }, "the briefing");
    driver.Tap("StageTaskPageUI/StartButton");
    StepUntil(driver, [] { return BattleCtrl<BattlePlayerCtrl>()->canBeControl; }, "the fight");
    driver.Wait(1);
    ShootBarrel();
    driver.Wait(3);
    drive::RunLine(driver, "fight");
    StepUntil(
        driver,
        [] { return Windows().IsOpen(WinName::VictorySettlementUI) || Windows().IsOpen(WinName::FailedSettlementUI); },
        "the result");
    driver.Wait(2);
    return FrameWatch::longestMilliseconds;
}

}  // namespace bench
