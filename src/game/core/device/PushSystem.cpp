/*
 * Posts two notifications through the SDK, their texts translated at the time of scheduling.
 */
#include "game/core/device/PushSystem.h"

#include "game/core/language/LanguageController.h"
#include "game/core/time/TimerMgr.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/OneSignalSDKBase.h"

namespace game::PushSystem {
namespace {

void RemindTomorrowAt(int hour, std::string_view messageKey) {
    const DateTime now = TimerMgr::GetNow();
    // At 15:30 with `hour` 12, this is 20.5 hours, or 73800 seconds.
    const auto delay = static_cast<int64_t>((now.Date().AddDays(1).AddHours(hour) - now).TotalSeconds());
    SDKMgr::Instance().MyOneSignalSDK->PostNotification("en", Tr(messageKey), Tr("News03"), delay);
}

}  // namespace

void RegistPush() {
    RemindTomorrowAt(12, "News01");
    RemindTomorrowAt(20, "News02");
}

}  // namespace game::PushSystem
