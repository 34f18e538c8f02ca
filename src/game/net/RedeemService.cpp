/*
 * Learns from the config service whether redeem codes are offered and remembers the answer, and
 * redeems a code as an MQTT request whose reply ends in exactly one of two callbacks.
 */
#include "game/net/RedeemService.h"

#include "game/net/ConfigService.h"

namespace game {

void RedeemService::IsRedeemEnable(Completion<bool> callback) {
    const auto answer = [=, this] { callback(CanShowCDK); };
    const auto store = [=, this](bool open, const Json&) {
        CanShowCDK = open;
        answer();
    };
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, {this, store}, {this, answer});
}

// An empty error text and a `result` of 0 are both needed for success; a `result` of 3 reaches
// `failure` as "3".
void RedeemService::Redeem(Json fields, Completion<std::string> success, Completion<std::string> failure) const {
    StartTopic("HD_Redeem", AddCommonParam(std::move(fields)), [=](const Json& reply) {
        if (reply.IsNull()) return failure("unknow error");
        if (const std::string error = reply[KEY_ERROR].ToText(); !error.empty()) return failure(error);
        const int result = reply[KEY_Result]["result"].AsInt();
        if (result != 0) return failure(std::to_string(result));
        success(reply[KEY_Result]["context"].ToText());
    });
}

}  // namespace game
