#include "support/FreshProcess.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace support {
namespace {

/// Names the one test that the new process runs, so that it knows itself as fresh.
constexpr const char* kFreshTest = "BOWSHOT_FRESH_TEST";

}  // namespace

bool InAFreshProcess() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    if (const char* fresh = std::getenv(kFreshTest); fresh && name == fresh) return true;

    // Spawned rather than forked: a fork would keep the heap and whatever the threads of earlier tests hold.
    std::vector<std::string> words = {"/proc/self/exe", "--gtest_filter=" + name, "--gtest_brief=1"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> settings = {std::string(kFreshTest) + "=" + name};
    for (char** setting = environ; *setting; ++setting) {
        if (!std::string(*setting).starts_with(std::string(kFreshTest) + "=")) settings.emplace_back(*setting);
    }
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    environment.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environment.data()) != 0) {
        ADD_FAILURE() << "cannot start a new process for " << name;
    } else if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << name << " fails in a new process of its own (status " << status << ")";
    }
    return false;
}

}  // namespace support
