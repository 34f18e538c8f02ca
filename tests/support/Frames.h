#pragma once

#include <cmath>
#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/Engine.h"

/// Stepping the frame loop in tests.
namespace support {

inline constexpr float kFrameSeconds = 1.0f / 30;

inline void RunFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) engine::FrameLoop::Step(kFrameSeconds);
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

/// Steps until the condition holds; false when it still does not after `limitSeconds` of frames.
inline bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30) {
    for (float elapsed = 0; elapsed < limitSeconds && !condition(); elapsed += kFrameSeconds) RunFrames();
    return condition();
}

/// Succeeds when errors were reported and each mentions `text`, and forgets them: `EXPECT_TRUE(TookError("door"))`.
inline testing::AssertionResult TookError(std::string_view text) {
    const std::vector<std::string> reports = engine::Errors::Take();
    if (reports.empty()) return testing::AssertionFailure() << "no error was reported";
    for (const std::string& report : reports) {
        if (report.find(text) == std::string::npos) return testing::AssertionFailure() << "another error: " << report;
    }
    return testing::AssertionSuccess();
}

}  // namespace support
