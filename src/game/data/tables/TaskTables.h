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

/// The progress of a rank-list task, one row per kind, arguments and list.
struct PVPRankListTaskData : SqlData {
    int taskID = 0;        ///< A ChampionShipsMissionData id.
    std::string taskArgs;  ///< Joined by "_".
    int completeNum = 0;
    int64_t completeArg = 0;  ///< A second measure, such as the best score.
    DateTime startTime;
    DateTime endTime;
    std::string taskEnum;  ///< A PVPRankListTaskEnum name.
    RankListEnum rankListEnum{};

    static List<Ref<PVPRankListTaskData>> DefineDefault();
    void Describe(Fields& fields) override;
};

}  // namespace game
