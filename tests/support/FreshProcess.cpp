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

std::string CurrentTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string(test.test_suite_name()) + "." + test.name();
}

}  // namespace

bool InAFreshProcess() {
    const std::string name = CurrentTest();
    if (const char* fresh = std::getenv(kFreshTest); fresh && name == fresh) return true;
    RunThisTestApart({{kFreshTest, name}});
    return false;
}

bool RunThisTestApart(const std::map<std::string, std::string>& settings) {
    const std::string name = CurrentTest();
    // Spawned rather than forked: a fork would keep the heap and whatever the threads of earlier tests hold, a lock
    // among them, which the child would wait on for good.
    std::vector<std::string> words = {"/proc/self/exe", "--gtest_filter=" + name, "--gtest_brief=1"};
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    std::vector<std::string> environment;
    for (const auto& [key, value] : settings) environment.push_back(key + "=" + value);
    for (char** setting = environ; *setting; ++setting) {
        const std::string_view each(*setting);
        const std::string_view key = each.substr(0, each.find('='));
        if (!settings.contains(std::string(key))) environment.emplace_back(each);
    }
    std::vector<char*> pointers;
    for (std::string& setting : environment) pointers.push_back(setting.data());
    pointers.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), pointers.data()) != 0) {
        ADD_FAILURE() << "cannot start a new process for " << name;
        return false;
    }
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << name << " fails in a new process of its own (status " << status << ")";
        return false;
    }
    return true;
}

}  // namespace support
