#pragma once

#include "game/data/enums/PVPEnums.h"
#include "game/data/store/SqlData.h"

namespace game {

/// A task that earns a holiday's currency.
struct ActivityTaskData : SqlData {
    std::string name;
    int activity = 0;
    int type = 0;
    int order = 0;
    std::string describe;  ///< Text key; {0} takes `describeNum`.
    int describeNum = 0;
    int info = 0;     ///< 1 ads, 2 PVP battles, 3 GVE battles, 5 Christmas wins.
    int infoNum = 0;  ///< Target count.
    std::string reward;
    int rewardNum = 0;  ///< Holiday points.

    void Describe(Fields& fields) override;
};

/// A kind of rank-list task. The server names it by its id.
struct ChampionShipsMissionData : SqlData {
    std::string element;  ///< Its task class, which is also its PVPRankListTaskEnum name.
    std::string text;
    std::string tips;

    void Describe(Fields& fields) override;
};

/// How far a rank list's task has come in its window, as the stored task's columns of these names, which the task
/// takes as they are.
struct RankTaskProgress {
    /// Completions, or the best value for the kinds that keep one; stored without the cap.
    int completeNum = 0;
    /// A second measure: battles so far, a streak, the last hour counted, or the best score.
    int64_t completeArg = 0;
    DateTime startTime;
    DateTime endTime;
};

/// The progress of a rank-list task, one row per kind, arguments and list.
struct PVPRankListTaskData : SqlData, RankTaskProgress {
    int taskID = 0;        ///< A ChampionShipsMissionData id.
    std::string taskArgs;  ///< Joined by "_".
    std::string taskEnum;  ///< A PVPRankListTaskEnum name.
    RankListEnum rankListEnum{};

    static List<Ref<PVPRankListTaskData>> DefineDefault();
    void Describe(Fields& fields) override;
};

}  // namespace game
