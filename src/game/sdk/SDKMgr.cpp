/*
 * Creates the facades together with the manager, so they can be reached before any SDK is running,
 * and initializes them later in a fixed order. The entity that receives the SDK's answers is set
 * up first, and the log switch is read last.
 */
#include "game/sdk/SDKMgr.h"

#include "game/app/ProgressTipTools.h"
#include "game/sdk/Platform.h"
#include "game/sdk/Receivers.h"
#include "game/sdk/facades/AccountSDKBase.h"
#include "game/sdk/facades/AdSDKBase.h"
#include "game/sdk/facades/AnalyticsBase.h"
#include "game/sdk/facades/CommonBase.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/sdk/facades/OneSignalSDKBase.h"
#include "game/sdk/facades/PaySDKBase.h"

namespace game {

SDKMgr::SDKMgr()
    : MyAdSDK(New<AdSDKBase>()),
      MyPaySDK(New<PaySDKBase>()),
      MyGooglePlaySignInSDK(New<GooglePlaySignInSDKBase>()),
      MyAnalytics(New<AnalyticsBase>()),
      MyCommon(New<CommonBase>()),
      MyOneSignalSDK(New<OneSignalSDKBase>()),
      MyFacebookLoginSDK(New<FacebookLoginSDKBase>()),
      MyAccountSDK(New<AccountSDKBase>()) {}

void SDKMgr::InitALLSDK() {
    // The entity survives scene changes, so a repeated call finds it by name and adds no second
    // one. It has to exist before the facades start, or an early answer would have nowhere to go.
    if (!Scene::Find(kReceiverName)) {
        const Ref<Entity> receiver = Entity::Create(kReceiverName);
        receiver->KeepAcrossScenes();
        AttachReceivers(receiver);
    }

    ProgressTipTools& watchdog = ProgressTipTools::Instance();
    MyCommon->Init();
    // Noted before the call, so the entry is there even if the call doesn't return.
    watchdog.AddProgress("MyAdSDK.InitializeSDK");
    MyAdSDK->InitializeSDK();
    watchdog.AddProgress("MyPaySDK.InitializeSDK");
    MyPaySDK->InitializeSDK();
    watchdog.AddProgress("MyGooglePlaySignInSDK.InitializeSDK");
    MyGooglePlaySignInSDK->InitializeSDK();
    watchdog.AddProgress(" MyAnalyticsManagerSDK.InitAnalytics");
    MyAnalytics->InitAnalytics();
    watchdog.AddProgress(" MyOneSignalSDK.InitOneSignalSDK");
    watchdog.AddProgress("  MyFacebookLoginSDK.LoginInit");
    MyFacebookLoginSDK->LoginInit();
    MyAccountSDK->InitAccountSDK();
    watchdog.AddProgress("Platform.mInstance.Init");
    Platform::Instance().Init();
    watchdog.AddProgress("MyCommon.IsSDKLog");
    // `isDebug` starts as false, so whatever is passed to `Log` during the first initialization is
    // dropped.
    isDebug = MyCommon->IsSDKLog();
}

void SDKMgr::Log(std::string_view text) const {
    if (isDebug) engine::Log::Info("SDK: {}", text);
}

}  // namespace game
