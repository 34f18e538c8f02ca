#pragma once

#include <map>
#include <string>

namespace support {

/// For a test whose premise is a process that has done nothing yet (a heap never grown, a first-time set-up): true in
/// such a process, where the test goes on with its check. In a process that ran other tests first it runs this test
/// again in a new process of its own, fails if that one fails, and returns false.
bool InAFreshProcess();

/// Runs the current test again in a new process of the test program, which runs that test alone with these settings
/// added to its environment, and waits for it. Fails the test here, and returns false, where that one fails.
bool RunThisTestApart(const std::map<std::string, std::string>& settings);

}  // namespace support
