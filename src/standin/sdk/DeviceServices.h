#pragma once

#include "standin/sdk/Prompt.h"
#include "standin/sdk/SdkService.h"

namespace game {
enum class E_AdState : int;
}

namespace standin {

/// An ad network that has an ad whenever the device is online.
class AdService : public SdkService {
public:
    AdService();

private:
    void Show(Topic topic);
    static void Finish(Topic topic, Outcome outcome);
    static void Report(std::initializer_list<game::E_AdState> states);
};

/// Appends every event to a file, a JSON object to the line. The player's tag and the remote configuration are the
/// settings "standin.playerTag" and "standin.remoteConfig".
class AnalyticsService : public SdkService {
public:
    AnalyticsService();

    static std::string File();

private:
    static void Record(std::string_view method, Arguments arguments);
};

/// A device outside the EU, with nothing to vibrate and no store page to open.
class CommonService : public SdkService {
public:
    CommonService();
};

}  // namespace standin
