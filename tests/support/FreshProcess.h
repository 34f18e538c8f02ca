#pragma once

namespace support {

/// For a test whose premise is a process that has done nothing yet (a heap never grown, a first-time set-up): true in
/// such a process, where the test goes on with its check. In a process that ran other tests first it runs this test
/// again in a new process of its own, fails if that one fails, and returns false.
bool InAFreshProcess();

}  // namespace support
