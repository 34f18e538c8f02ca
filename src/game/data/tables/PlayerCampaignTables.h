#pragma once

#include "game/data/enums/CampaignEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A mission that the player has reached.
struct PlayerProgressData : SqlData {
    int missionID = 0;
    MissionStation station{};
    int chapterID = 0;
    std::string completeTaskIDs;  ///< TaskID numbers of the stars won, joined by "_".

    static List<Ref<PlayerProgressData>> DefineDefault();
    void Describe(Fields& fields) override;
};

/// The state of a chapter that the player governs.
struct PlayerGovernData : SqlData {
    int chapterID = 0;
    int playerGovernValue = 0;
    PlayerGovernState lastState{};
    DateTime lastRefreshTime;  ///< Game time.
    int currentMissionIndex = 0;

    void Describe(Fields& fields) override;
};

/// How often a play mode of a chapter was passed.
struct ModePassData : SqlData {
    int chapterID = 0;
    ModeType modeType{};
    int passTimes = 0;

    void Describe(Fields& fields) override;
};

/// A dossier that was collected.
struct PlayerFileData : SqlData {
    int fileID = 0;

    void Describe(Fields& fields) override;
};

/// A story scene that was shown.
struct PlayerPlotData : SqlData {
    int plotID = 0;

    void Describe(Fields& fields) override;
};

/// Today's modifiers of the daily challenge, and which of its rewards are paid. One row.
struct PlayerDailyModifierData : SqlData {
    DateTime changeDateTime;  ///< Local time of the draw.
    std::string modifierIds;  ///< Joined by "_".
    bool isGetEasyReward = false;
    bool isGetNormalReard = false;

    void Describe(Fields& fields) override;
};

/// The progress of a seven-day task.
struct PlayerNewbieTaskData : SqlData {
    int taskID = 0;
    bool unlocked = false;
    bool receiveReward = false;
    bool completed = false;
    int param1 = 0;  ///< Count towards its target.

    void Describe(Fields& fields) override;
};

/// The state of a tutorial guide.
struct PlayerGuideData : SqlData {
    int guideID = 0;
    int station = 0;  ///< 1 once it is complete.

    static List<Ref<PlayerGuideData>> DefineDefault();
    void Describe(Fields& fields) override;
};

}  // namespace game
