/*
 * Simulates the ad, analytics and common managers of the device. An ad request runs from `Show`
 * through the prompt to `Finish` and reaches the game as a series of state messages. Analytics
 * calls become lines in a local file, and the common manager gives fixed answers.
 */
#include "standin/sdk/DeviceServices.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "game/core/AppVersion.h"
#include "game/sdk/facades/AdSDKBase.h"

namespace standin {

using namespace engine;
using game::E_AdState;

AdService::AdService() {
    Query("isReady", [] { return !HttpRequest::IsOffline(); });
    Command("showInterstitialAd", [this](Arguments) { Show(Topic::Interstitial); });
    Command("showRewardVideoAd", [this](Arguments) { Show(Topic::RewardedAd); });
}

void AdService::Show(Topic topic) {
    // Offline, the game gets the failure states without the three that start an ad.
    if (HttpRequest::IsOffline()) return Finish(topic, Outcome::Fail);
    Report({E_AdState::CallShow, E_AdState::Start, E_AdState::Display});
    // The completion captures only the topic, as `Finish` is static. A stalled ad gets no further
    // state after `Display`.
    Prompt::Ask(topic, "", [topic](Outcome outcome) { Finish(topic, outcome); });
}

void AdService::Finish(Topic topic, Outcome outcome) {
    using enum E_AdState;
    // The reward is reported ahead of the closing states. A watched rewarded ad gives `Rewarded`,
    // `Completed`, `Close`; an interstitial gives the last two; a cancelled ad gives `Close` alone
    // and so no reward.
    if (outcome == Outcome::Succeed && topic == Topic::RewardedAd) Report({Rewarded});
    if (outcome == Outcome::Succeed) Report({Completed, Close});
    if (outcome == Outcome::Cancel) Report({Close});
    if (outcome == Outcome::Fail) Report({DisplayFailed, PlayNoAd});
}

void AdService::Report(std::initializer_list<E_AdState> states) {
    // Each state is a message of its own, holding the enum's number as text, so the order of the
    // list is the order of sending.
    for (const E_AdState state : states) Reply("OnAdStateChange", ToText(static_cast<int>(state)));
}

AnalyticsService::AnalyticsService() {
    for (const char* method : {"onEvent", "onUserSetOnce", "onUserSet", "onUserAdd"}) {
        Command(method, [method](Arguments arguments) { Record(method, arguments); });
    }
    Command("onPlayerTag", [](Arguments) { Reply("OnPlayerTagCallBack", Settings::GetString("standin.playerTag")); });
    Command("getRemoteConfig",
            [](Arguments) { Reply("OnRemoteConfigCallBack", Settings::Get("standin.remoteConfig").ToText()); });
}

std::string AnalyticsService::File() { return Paths::Data("sdk/analytics.jsonl"); }

// The arguments are the event's name if it is one, its data if it has any, and the service.
void AnalyticsService::Record(std::string_view method, Arguments arguments) {
    Json line = Json::Object({{"time", DateTime::Now().Format("yyyy-MM-dd HH:mm:ss")}, {"call", method}});
    size_t next = 0;
    if (method == "onEvent") line.Set("event", arguments.at(next++));
    // Data is present only if something is left before the service, which is last. `onEvent` with
    // name, data and service has `next` at 1, and 2 < 3 takes the data; with name and service
    // alone, 2 < 2 fails and argument 1 is the service.
    if (next + 1 < arguments.size()) line.Set("data", Json::TryParse(arguments.at(next++).AsString()));
    line.Set("service", arguments.at(next));

    // A device's analytics never hold up the game: a line that finds no room is dropped.
    try {
        Files::CreateFolder(Paths::Data("sdk"));
        Files::Append(File(), line.Dump() + "\n");
    } catch (const Error& error) {
        Log::Warning("An analytics line was dropped: {}", error.what());
    }
}

CommonService::CommonService() {
    // Methods without effect must still be listed, since `Invoke` throws on a name it does not
    // find.
    Ignore({"hideSplash", "startVibrate", "cancelVibrate", "review", "contactUs", "openAPPStore", "revocationUMP",
            "clearClipboard"});
    Query("isLog", [] { return false; });
    Query("getVersion", [] { return game::kAppVersion; });
    // The answer travels as the text of a message, not as the call's return value.
    Command("isEU", [](Arguments) { Reply("IsEU", "false"); });
}

}  // namespace standin
