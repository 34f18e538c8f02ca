#pragma once

#include "game/core/Singleton.h"
#include "game/net/mqtt/Service.h"

namespace game {

/// Whether redeem codes are offered, and their redemption over MQTT.
class RedeemService : public Singleton<RedeemService>, public Service {
public:
    /// True until the server says otherwise.
    bool CanShowCDK = true;

    RedeemService() : Service("RedeemCodeValdu") {}

    void InitCDKEnable() { IsRedeemEnable({}); }
    /// Always answers; on a failure with what was known before.
    void IsRedeemEnable(Completion<bool> callback);
    /// `success` gets the reward as text, `failure` the error's text or number.
    void Redeem(Json fields, Completion<std::string> success, Completion<std::string> failure) const;
};

}  // namespace game
