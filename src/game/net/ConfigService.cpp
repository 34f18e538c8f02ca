/*
 * Answers feature queries from a map held in memory and asks the server only for a feature that
 * the map lacks.
 */
#include "game/net/ConfigService.h"

#include "game/net/ServerApi.h"
#include "game/sdk/Platform.h"

namespace game {

void ConfigService::GetConfig(E_ConfigType configId, Completion<bool, Json> callback, Completion<> failure) {
    // Looks the entry up when it runs, so it serves both a known entry and one that `store` has
    // just set.
    const auto answer = [=, this] { callback(mConfigs[configId].IsOpen, mConfigs[configId].param); };
    if (mConfigs.Contains(configId)) return answer();

    const auto store = [=, this](const Json& data) {
        // The parameters come as JSON inside a text. Text that does not parse becomes an empty
        // object.
        const Json param = Json::TryParse(data["param"].ToText());
        mConfigs.Set(configId, {data["open"].AsBool(), param.IsNull() ? Json::Object() : param});
    };
    ServerApi::Get("api/v1/activity/config",
                   {{"playerId", ServerApi::PlayerId()},
                    {"channel", Platform::ChannelID},
                    {"feature", static_cast<int>(configId)}},
                   {store, {this, answer}, {this, failure}});
}

}  // namespace game
