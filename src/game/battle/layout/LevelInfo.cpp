/*
 * Turns the text of a campaign layout into a LevelInfo. Read parses the text, fills the records
 * through their Describe methods and passes on only a level whose nodes have the parts that the
 * battle dereferences. An Error along the way is logged and becomes an empty result, so callers
 * test the reference and need no handler of their own for it.
 */
#include "game/battle/layout/LevelInfo.h"

#include "game/core/GameDebug.h"
#include "game/data/enums/AIModelID.h"
#include "game/data/enums/PropsName.h"
#include "game/data/enums/TaskEnums.h"
#include "game/resources/SceneName.h"
#include "game/ui/framework/WinName.h"

namespace game {
namespace {

constexpr float kUsualMoveSpeed = 5;

void RequirePlayable(const Ref<LevelInfo>& level) {
    if (!level || level->nodeInfos.IsEmpty()) throw Error("it has no nodes");
    // BattleTaskInfo and BattleTaskCtrl follow taskInfo and playerInfo without a test, so one
    // incomplete node rejects the whole level.
    for (const Ref<layout::NodeInfo>& node : level->nodeInfos) {
        if (!node || !node->playerInfo || !node->taskInfo || !node->aiInfo)
            throw Error("a node lacks its playerInfo, taskInfo or aiInfo");
    }
}

}  // namespace

REGISTER_CLASS(LevelInfo);

Ref<LevelInfo> LevelInfo::Read(std::string_view text, std::string_view source) {
    try {
        const auto level = FromJson<Ref<LevelInfo>>(Json::Parse(text, source));
        // Checked inside the try block, so that a well-formed text with an unplayable level is
        // logged under its source just like a syntax error.
        RequirePlayable(level);
        return level;
    } catch (const Error& error) {
        GameDebug::Log("The layout {} cannot be used: {}", source, error.what());
        return nullptr;
    }
}

// A leg without a moveSpeed holds 0 and walks at 5, as does one with a negative value; 2.5 stays
// 2.5.
float PlayerMoveItem::Speed() const { return moveSpeed > 0 ? moveSpeed.value : kUsualMoveSpeed; }

void PlayerInfo::Describe(Fields& fields) {
    FIELDS(nodeID, useLastNode, playerModel, createPoint, createDir, playerEnterAnim, horLimit, verLimit, nodeQueue,
           startCGPlayOnce, endCGPlayOnce, CGAnimatorName, CGAnimatorName2, QTEAnimatorName, aIModel, EndCGName,
           EndDelay, InitNPCAfterCG, playerMoveItems, cameraMoveItems, uiName, isMoveFire, storyID);
}

void TaskItem::Describe(Fields& fields) {
    FIELDS(taskName, taskType, param1, param2, param3, taskDescrip, taskTips, isGlobalTask);
}

void TaskInfo::Describe(Fields& fields) { FIELDS(nodeID, taskSuccessList, taskFaildList, taskBranchList); }

void layout::AIInfo::Describe(Fields& fields) { FIELDS(nodeID, aiItems); }

void layout::PropItem::Describe(Fields& fields) {
    FIELDS(nodeID, ID, propModel, soundRadius, damageRadius, createPoint, createDir, parameter1, nodeHandle);
}

void layout::NodeInfo::Describe(Fields& fields) {
    FIELDS(nodeID, isTeach, teachID, isTimeTick, timeTick, bGMusic, isRain, nodeType, nodeTitle, nodeDescrip,
           playerInfo, taskInfo, props, aiInfo);
}

void StoryInfo::Describe(Fields& fields) {
    FIELDS(isStoryOnLevelStart, storyStartSceneName, levelStartStoryID, isStoryOnLevelEnd, storyEndSceneName,
           levelEndStoryID);
}

void LevelInfo::Describe(Fields& fields) {
    FIELDS(ID, title, target, description, sceneName, isKOTimeLine, isPoisonLevel, DisabledNanoArmor, storyInfo,
           nodeInfos, isNeedPlayDoubleTl, isTowerLevel);
}

}  // namespace game
