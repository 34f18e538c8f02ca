#pragma once

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/sdk/SDKMgr.h"
#include "standin/sdk/DeviceSdk.h"
#include "standin/sdk/DeviceServices.h"
#include "standin/sdk/Prompt.h"
#include "support/Game.h"

namespace support {

/// The game on the simulated SDK, booted on a Sunday ten minutes before midnight.
class SdkFixture : public GameTest {
protected:
    SdkFixture() {
        options.date = engine::DateTime(2025, 3, 2, 23, 50, 0);
        Launch();
    }
    void SetUp() override {}

    /// The SDK forgets all but its files.
    void RestartDevice() {
        restarted.emplace();
        sdk.InitALLSDK();
    }

    /// Delivers a message as if the SDK had sent it.
    static void Receive(const std::string& method, const std::string& text) {
        engine::JavaBridge::SendMessage(game::SDKMgr::kReceiverName, method, text);
        RunFrames();
    }

    /// The analytics so far with that event name or token.
    static engine::List<engine::Json> Reported(const std::string& event) {
        engine::List<engine::Json> lines;
        const std::string file = standin::AnalyticsService::File();
        if (!engine::Files::Exists(file)) return lines;
        for (const std::string& text : engine::SplitNonEmpty(engine::Files::Read(file), '\n')) {
            const engine::Json line = engine::Json::Parse(text);
            if (line.Has("event") && line["event"] == event) lines.Add(line);
        }
        return lines;
    }

    std::optional<standin::DeviceSdk> restarted;
    game::SDKMgr& sdk = game::SDKMgr::Instance();
};

}  // namespace support
