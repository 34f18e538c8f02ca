#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/render/Overlay.h"
#include "engine/scene/FrameLoop.h"
#include "game/app/GameHooks.h"
#include "game/core/BattleStatic.h"
#include "game/core/time/TimeUtil.h"
#include "standin/sdk/Prompt.h"
#include "support/Content.h"

namespace {

/// Gives the process a data folder of its own, starts each test with the chance of a fresh process, and fails a test
/// that leaves an error reported.
class Sandbox : public testing::EmptyTestEventListener {
public:
    /// Notes, before any test, what a new process holds that tests may replace.
    static void Start() { CanvasesOverlay(); }

private:
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = (std::filesystem::temp_directory_path() / "bowshot-test-XXXXXX").string();
        if (!mkdtemp(folder_.data())) std::abort();
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
        // A test may have taken the game's chance from a source of its own, or drawn from it: the next must not
        // depend on which tests ran before it.
        engine::Random::SetSource({});
        engine::Random::Seed(0);
        // Nor on the date at which a test before it set the clock.
        engine::WallClock::FollowSystem();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::FrameLoop::Shutdown();
        ForgetTheRun();
        // The folders that a test chose were in its own data folder, which goes.
        engine::Paths::SetData("");
        engine::Paths::SetInstall("");
        for (const std::string& report : engine::Errors::Take()) ADD_FAILURE() << "unexpected error: " << report;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    /// What a test's run leaves that a new process would not have: the game's frame hooks, which the root component
    /// empties as a run ends and a test that starts the game in part leaves as they are; the server's time, which a
    /// process keeps once it has heard it; and the content that the test laid over the game's.
    static void ForgetTheRun() {
        using namespace game::GameHooks;
        for (engine::Chain<>* hook : {&OnGameUpdate, &OnGameLateUpdate, &OnGameFixUpdate, &OnBack, &OnAllInitComplete,
                                      &OnGameInit, &OnGameQuit}) {
            hook->Clear();
        }
        OnGameApplicationFocus.Clear();
        OnBackApplication.Clear();
        game::TimeUtil::ForgetServerTime();
        // The run-long values return to their first ones as a run ends, and a test may have set some without a run.
        game::BattleScope::EndRun();
        support::RemoveAddedContent();
        // A test may have let frames wait for replies, or gone offline: a new process does neither.
        engine::HttpRequest::SetPatience(0);
        engine::HttpRequest::SetOffline(false);
        // The stand-in store and adverts ask the player again, however a test told them to end.
        for (const standin::Topic topic : engine::EnumValues<standin::Topic>()) standin::Prompt::Script(topic, {});
        // A drawing test may have replaced what fills the overlay; the canvases fill it in a new process.
        engine::Overlay::SetSource(CanvasesOverlay());
    }

    static const std::function<void(engine::Overlay&)>& CanvasesOverlay() {
        static const std::function<void(engine::Overlay&)> canvases = [] {
            auto source = engine::Overlay::SetSource({});
            engine::Overlay::SetSource(source);
            return source;
        }();
        return canvases;
    }

    std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    Sandbox::Start();
    testing::UnitTest::GetInstance()->listeners().Append(new Sandbox);
    return RUN_ALL_TESTS();
}
