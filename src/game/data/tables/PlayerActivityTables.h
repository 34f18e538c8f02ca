#pragma once

#include "game/data/enums/PVPEnums.h"
#include "game/data/enums/RewardEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// The PVP season that the player is in. One row.
struct PlayerSeasonData : SqlData {
    int currentID = 0;
    std::string seasonName;
    bool isOpen = false;         ///< The player has entered it.
    DateTime lastStartGameTime;  ///< Server time of the last daily PVP login.
    DateTime currentSeasonStartTime;
    DateTime nextSeasonStartTime;
    bool isEnterFirstSeason = false;

    void Describe(Fields& fields) override;
};

/// The GVE season that the player is in. One row.
struct PlayerGVESeasonData : SqlData {
    int currentID = 0;
    DateTime lastStartGameTime;  ///< Server time of the last daily GVE login.
    DateTime currentSeasonStartTime;
    DateTime nextSeasonStartTime;

    void Describe(Fields& fields) override;
};

/// Which rewards of a step of the cup road are claimed.
struct PlayerCheckPassData : SqlData {
    int rateID = 0;
    bool basalReward = false;
    bool extraReward = false;

    void Describe(Fields& fields) override;
};

/// The state of the battle pass. One row.
struct PlayerCheckPassActivity : SqlData {
    DateTime checkPassActivityStartTime;
    DateTime checkPassActivityEndTime;
    DateTime currentDataTime;  ///< Server time, UTC, at which the day's tasks were drawn.
    int64_t CheckPassScore = 0;
    bool IsBuyCheckPassVIP = false;
    int ordinaryReward = 0;  ///< Score of the last free reward claimed.
    int highReward = 0;      ///< Score of the last premium reward claimed.
    bool task1 = false;
    bool task2 = false;
    bool task3 = false;
    bool task4 = false;
    std::string taskListStr;  ///< The kinds of the day's four tasks, joined by "|".

    static List<Ref<PlayerCheckPassActivity>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// The points earned in a PVP activity.
struct PlayerActivityInfoData : SqlData {
    int Integral = 0;
    PVPActivityEnum ActivityType{};

    void Describe(Fields& fields) override;
};

/// Which rewards of a PVP activity's milestone are claimed.
struct PlayerActivityRewardData : SqlData {
    PVPActivityEnum type{};
    int RewardID = 0;
    bool Reward_1 = false;
    bool Reward_2 = false;

    void Describe(Fields& fields) override;
};

/// Which rewards of a soul milepost are claimed.
struct PlayerGVEActivitydata : SqlData {
    int giftID = 0;
    bool cell_one = false;
    bool cell_two = false;

    void Describe(Fields& fields) override;
};

/// The run of the gamble mode. One row.
struct PlayerGamble : SqlData {
    int currentRingNum = 0;
    GambleState gambleState{};
    std::string currentReward;  ///< JSON: the winnings of the run.
    std::string roundReward;    ///< JSON: the prizes of this round.
    int ResurrectionTimes = 0;  ///< Revives bought.
    int64_t costDiamond = 0;
    bool ClearData = false;  ///< Start afresh next time.
    DateTime lastFreeTime;   ///< Server time, UTC, of the next free entry.
    int entranceTicket = 0;
    bool isClearance = false;  ///< The last ring was won.
    bool isFirst = false;      ///< The mode was never entered.
    bool isOpenDieUI = false;  ///< The run stopped at the defeat window.

    static List<Ref<PlayerGamble>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// The last reward of a ranked activity that was claimed from the server, kept from before the request until it is
/// paid, so that a claim that the server has granted is asked for again after a stop and is paid once. One row per
/// activity.
struct PlayerRankClaimData : SqlData {
    std::string activity;  ///< The activity's path on the server.
    int64_t period = 0;    ///< When the claimed period began, in seconds since 1970.
    int score = 0;         ///< The player's score in that period.
    /// Paid, or refused by the server for good.
    bool paid = false;

    void Describe(Fields& fields) override;
};

/// What the device remembers of a mail.
struct DS_Mail : SqlData {
    int MailID = 0;
    E_MailState State{};
    bool IsTop = false;      ///< Pinned.
    bool IsLocal = false;    ///< Made by the game, not sent by the server.
    int64_t ExpireDate = 0;  ///< Of a local mail: 100 ns units since 1601, UTC.
    int64_t SendDate = 0;    ///< Likewise.

    DS_Mail() = default;
    DS_Mail(int mailID, E_MailState state, bool isTop) : MailID(mailID), State(state), IsTop(isTop) {}
    void Describe(Fields& fields) override;
};

}  // namespace game
