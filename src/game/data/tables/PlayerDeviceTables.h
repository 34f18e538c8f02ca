#pragma once

#include "game/data/enums/AccountEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// The player's settings. One row.
struct PlayerSettingData : SqlData {
    bool openAudio = false;   ///< Music.
    bool openEffect = false;  ///< Sound effects.
    double sensitivity = 0;
    std::string language;  ///< A LanguageEnum name.

    static List<Ref<PlayerSettingData>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// The account on the game server. Only the row's key is stored; the members last for one run.
struct PlayerAccountData : SqlData {
    Tag tag{};
    std::string guid;
    E_Channel channel{};  ///< The login channels that are bound.
    E_Channel channel2{};
    std::string token;
    int region = 0;
    std::string secret;

    /// Logs the reason for the change, but neither token.
    void SetToken(const std::string& tokenFromServer, std::string_view why);
};

/// A clock that keeps running while the game is closed.
struct PlayerTimeData : SqlData {
    std::string timeID;  ///< Its name.
    DateTime time;       ///< Game time of its start; zero once it is cleared.
    double totalSeconds = 0;

    void Describe(Fields& fields) override;
};

/// Purchase and ad statistics. One row.
struct PlayerAnalyticsData : SqlData {
    DateTime firstLoginTime;
    DateTime firstPayTime;
    DateTime lastPayTime;
    DateTime firstAdTime;
    DateTime lastAdTime;
    int cumPayTimes = 0;
    double cumPayRevenue = 0;
    double cumAdRevenue = 0;
    int cumAdTimes = 0;
    int HistoryPlay = 0;

    static List<Ref<PlayerAnalyticsData>> DefineDefault();
    void Describe(Fields& fields) override;
};

}  // namespace game
