/*
 * Turns game values into the names and tokens used for analytics, and sends two kinds of report
 * through SDKMgr.
 */
#include "game/sdk/GA.h"

#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/AnalyticsBase.h"

namespace game::GA {

AdjustToken::operator std::string() const { return Settings::GetString(fmt::format("adjustTokens.{}", name)); }

void TryGuideGA(const std::string& stepName) {
    if (stepName.empty() || Preferences::GetInt(stepName) == 1) return;
    // The step's name is itself the preference key, and is marked before the event goes out, so a
    // repeated call sends nothing.
    Preferences::SetInt(stepName, 1);
    SDKMgr::Instance().MyAnalytics->OnEvent("guide", Json::Object({{"guide_id", stepName}}), AnalyticsType::Tessmar);
}

void ReportLastLoginTime() {
    const std::string now = DateTime::Now().Format("yyyy-MM-dd HH:mm:ss");
    SDKMgr::Instance().MyAnalytics->OnUserSet(Json::Object({{"last_login_time", now}}), AnalyticsType::Tessmar);
}

std::string DifToGVEDifName(int dif) {
    // Counts from 1: 1 gives "Biaozhun", 4 "Diyu", 0 and 5 "None".
    constexpr std::array kNames{"Biaozhun", "Kunnan", "Emeng", "Diyu"};
    return dif >= 1 && dif <= std::ssize(kNames) ? kNames[dif - 1] : "None";
}

std::string RankEnumToGAName(int rank) {
    // Counts from 0, and 0 and 1 share a name; 7 gives "Zongshi", 8 an empty text.
    constexpr std::array kNames{"Rumen", "Rumen", "Xiaren", "Zhongren", "Shangren", "Chaoren", "Jiren", "Zongshi"};
    return rank >= 0 && rank < std::ssize(kNames) ? kNames[rank] : "";
}

}  // namespace game::GA
