/*
 * Agrees on the player's campaign tag with the game server, then picks the ad rules for that tag
 * from the remote configuration. Work begins when analytics reports a tag: it is posted until the
 * server has once accepted it, and afterwards only fetched. Each fetch runs as a chain of
 * callbacks, from the server's tag to the configuration to `onRules`, and a timer repeats it.
 */
#include "game/sdk/ads/AdsTuning.h"

#include "engine/io/Preferences.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/time/Timer.h"
#include "game/data/profile/Player.h"
#include "game/net/NetWorkHttp.h"
#include "game/net/ServerApi.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/ads/AdsItem.h"
#include "game/sdk/facades/AnalyticsBase.h"

namespace game {
namespace {

constexpr char kTagPostedKey[] = "AdjustAdTagePost";
constexpr int kTagChannel = 3;
constexpr float kRefreshSeconds = 300;

std::string TagUrl() { return ServerApi::UrlOf(ConstKey::url_Server_Tag); }

void LogFailure(const std::string& error) { GameDebug::LogError("The ad tag request failed: {}", error); }

/// Empty when there is no such member.
std::string TextOf(const Json& object, std::string_view key) {
    const Json* member = object.Find(key);
    return member ? member->ToText() : "";
}

AdsRules ReadRules(const Json& element) {
    // A missing or unreadable member becomes 0, not the default from AdsRules: without "limitTime"
    // the limit is 0 plays, not unlimited.
    const auto number = [&](std::string_view key) { return TryParseInt(TextOf(element, key)).value_or(0); };
    return {
        .type = TryParseEnum<RewardAdsType>(TextOf(element, "type")).value_or(RewardAdsType{}),
        .adsType = TryParseEnum<AdsType>(TextOf(element, "adsType")).value_or(AdsType{}),
        .limitTime = number("limitTime"),
        .totalTimer = number("totalTimer"),
        .limitMissionId = number("limitMissionId"),
        .money = TryParseInt64(TextOf(element, "money")).value_or(0),
        .rewardRate = TryParseFloat(TextOf(element, "rewardRate")).value_or(0),
        .needPlayMissionCount = number("needPlayMissionCount"),
    };
}

}  // namespace

void AdsTuning::Start() {
    SDKMgr::Instance().MyAnalytics->OnPlayerTag(AnalyticsType::Adjust, {this, &AdsTuning::OnPlayerTag});
}

void AdsTuning::OnPlayerTag(const std::string& tag) {
    // "unknown" keeps the tag held so far, which is "Organic" at the start.
    if (tag != "unknown") adjTag = tag;
    if (Preferences::GetInt(kTagPostedKey) != 0) {
        FetchTag(true);
    } else {
        PostTag();
    }

    // Analytics may report a tag again; stopping the old timer leaves just one refresh cycle.
    if (selfUpTimer) selfUpTimer->Stop();
    selfUpTimer = New<Timer>(kRefreshSeconds);
    selfUpTimer->SetUpdate(false);
    selfUpTimer->OnComplete += {this, &AdsTuning::OnRefreshDue};
    selfUpTimer->Start();
}

void AdsTuning::OnRefreshDue() {
    // Restarted before the request, so a failed fetch does not end the cycle.
    selfUpTimer->Restart();
    FetchTag(false);
}

// The key is set only once the server has accepted the tag. After a failure it stays unset, so the
// next `OnPlayerTag` posts again.
void AdsTuning::PostTag() {
    const HttpArgs args{{"playerId", Player::player->data->UID}, {"channel", kTagChannel}, {"tag", adjTag}};
    const auto onReply = [this](const std::string& reply) {
        if (!TakeTag(reply)) return;
        Preferences::SetInt(kTagPostedKey, 1);
        FetchTag(true);
    };
    NetWorkHttp::Post(TagUrl(), args, {this, onReply}, &LogFailure, ServerApi::kTimeoutSeconds,
                      NetWorkHttp::GetServerHeader());
}

// The configuration is requested only after the server's tag has been taken, since `Apply` filters
// by it. `reset` travels through both callbacks unchanged.
void AdsTuning::FetchTag(bool reset) {
    const auto onReply = [this, reset](const std::string& reply) {
        if (!TakeTag(reply)) return;
        const auto onConfig = [this, reset](const std::string& config) { Apply(config, reset); };
        SDKMgr::Instance().MyAnalytics->GetRemoteConfig(AnalyticsType::FireBase, {this, onConfig});
    };
    const std::string url = NetWorkHttp::CombineGetUrl(TagUrl(), {{"playerId", Player::player->data->UID}});
    NetWorkHttp::Get(url, {this, onReply}, &LogFailure, ServerApi::kTimeoutSeconds, NetWorkHttp::GetServerHeader());
}

bool AdsTuning::TakeTag(const std::string& reply) {
    const Json json = Json::TryParse(reply);
    // The checks run from left to right, so "data" is looked into only once it is known to exist.
    // A refused reply leaves `adjTag` as it was.
    if (TextOf(json, "code") != "200" || !json.Has("data") || !json["data"].Has("tag")) {
        LogFailure("code " + TextOf(json, "code"));
        return false;
    }
    adjTag = TextOf(json["data"], "tag");
    return true;
}

void AdsTuning::Apply(const std::string& config, bool reset) {
    const Json elements = Json::TryParse(config);
    if (!elements.IsArray()) return GameDebug::LogError("The remote ad configuration is not a list");
    for (const Json& element : elements.Items()) {
        // `Has` keeps an element without a tag from matching an empty `adjTag`. Each matching
        // element is passed on in list order, so one configuration can set several placements.
        if (element.Has("tag") && TextOf(element, "tag") == adjTag) onRules(ReadRules(element), reset);
    }
}

}  // namespace game
