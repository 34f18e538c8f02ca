#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/io/Paths.h"
#include "engine/scene/FrameLoop.h"

namespace {

/// Gives the process a data folder of its own, starts each test with the chance of a fresh process, and fails a test
/// that leaves an error reported.
class Sandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        folder_ = (std::filesystem::temp_directory_path() / "bowshot-test-XXXXXX").string();
        if (!mkdtemp(folder_.data())) std::abort();
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
        // A test may have taken the game's chance from a source of its own, or drawn from it: the next must not
        // depend on which tests ran before it.
        engine::Random::SetSource({});
        engine::Random::Seed(0);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::FrameLoop::Shutdown();
        // The folders that a test chose were in its own data folder, which goes.
        engine::Paths::SetData("");
        engine::Paths::SetInstall("");
        for (const std::string& report : engine::Errors::Take()) ADD_FAILURE() << "unexpected error: " << report;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Sandbox);
    return RUN_ALL_TESTS();
}
