#pragma once

#include "game/core/Singleton.h"

namespace game {

class AccountSDKBase;
class AdSDKBase;
class AnalyticsBase;
class CommonBase;
class FacebookLoginSDKBase;
class GooglePlaySignInSDKBase;
class OneSignalSDKBase;
class PaySDKBase;

/// Owns one facade (in `facades/`) for each part of the device's SDK. They are always there; until `InitALLSDK` has
/// bound them, they ignore commands and answer false or an empty text.
class SDKMgr : public Singleton<SDKMgr> {
public:
    /// The entity that the SDK addresses its answers to.
    static constexpr const char* kReceiverName = "UACommunication";

    const Ref<AdSDKBase> MyAdSDK;
    const Ref<PaySDKBase> MyPaySDK;
    const Ref<GooglePlaySignInSDKBase> MyGooglePlaySignInSDK;
    const Ref<AnalyticsBase> MyAnalytics;
    const Ref<CommonBase> MyCommon;
    const Ref<OneSignalSDKBase> MyOneSignalSDK;
    const Ref<FacebookLoginSDKBase> MyFacebookLoginSDK;
    const Ref<AccountSDKBase> MyAccountSDK;

    SDKMgr();
    static SDKMgr& GetInstance() { return Instance(); }

    void InitALLSDK();
    /// Written only if the SDK asked for a log.
    void Log(std::string_view text) const;

private:
    bool isDebug = false;
};

}  // namespace game
