/*
 * Creates the simulated services and offers each to the Java bridge under the class name and
 * static field it stands for. A new service needs a line in the constructor, and its two names
 * must be those the game asks for.
 */
#include "standin/sdk/DeviceSdk.h"

#include "standin/sdk/AccountService.h"
#include "standin/sdk/DeviceServices.h"
#include "standin/sdk/SignInServices.h"
#include "standin/sdk/StoreService.h"

namespace standin {

using namespace engine;

DeviceSdk::DeviceSdk() {
    Offer("Brevolin.ad.AdManager", "INSTANCE", New<AdService>());
    Offer("Brevolin.iap.IAPManager", "Instance", New<StoreService>());
    Offer("Brevolin.analytics.AnalyticsManager", "Instance", New<AnalyticsService>());
    Offer("Brevolin.common.CommonManager", "Instance", New<CommonService>());
    Offer("Brevolin.account.AccountManager", "Instance", New<AccountService>());
    Offer("com.Brevolin.sdk.facebook.login.FacebookLoginManager", "Instance", New<FacebookService>());
    Offer("com.Brevolin.sdk.signIn.GooglePlaySignInClientManager", "Instance", New<GoogleService>());
}

void DeviceSdk::Offer(std::string_view className, std::string_view staticField, const Ref<JavaPeer>& service) {
    // This reference keeps the service alive as long as the `DeviceSdk`, whatever the bridge
    // itself holds.
    services_.Add(service);
    JavaBridge::Offer(className, staticField, service);
}

}  // namespace standin
