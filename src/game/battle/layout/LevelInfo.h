#pragma once

#include "engine/base/TextKey.h"
#include "game/battle/layout/AIItem.h"

namespace game {

enum class PropsName : int;
enum class SceneName : int;
enum class TaskID : int;
enum class WinName : int;

/// One leg of the player's walk.
struct PlayerMoveItem {
    VectorText pointData;
    VectorText pointDir;
    PlayerMoveAnim moveAnim = PlayerMoveAnim::Run;
    NumberText moveSpeed;
    Ease ease = Ease::Unset;

    /// `moveSpeed`, or the usual pace when that is not above 0.
    float Speed() const;
    void Describe(Fields& fields) { FIELDS(pointData, pointDir, moveAnim, moveSpeed, ease); }
};

struct CameraMoveItem {
    VectorText pointData;
    VectorText pointDir;
    bool isForword = false;
    NumberText moveTime;
    Ease ease = Ease::Unset;

    void Describe(Fields& fields) { FIELDS(pointData, pointDir, isForword, moveTime, ease); }
};

/// Where the player stands in a node, and how the node begins and ends.
struct PlayerInfo : Object {
    int nodeID = 0;
    bool useLastNode = false;
    PlayerModel playerModel = PlayerModel::DefaultRole;
    VectorText createPoint;
    VectorText createDir;
    PlayerEnterAnim playerEnterAnim = PlayerEnterAnim::None;
    /// Turning limits in degrees: x is the least and y the most.
    VectorText horLimit;
    VectorText verLimit;
    Flags<NodeQueue> nodeQueue;
    bool startCGPlayOnce = false;
    bool endCGPlayOnce = false;
    std::string CGAnimatorName;
    std::string CGAnimatorName2;
    std::string QTEAnimatorName;
    AIModelID aIModel{};
    std::string EndCGName;
    double EndDelay = 0;
    bool InitNPCAfterCG = false;
    List<PlayerMoveItem> playerMoveItems;
    List<CameraMoveItem> cameraMoveItems;
    WinName uiName{};
    bool isMoveFire = false;
    int storyID = 0;

    void Describe(Fields& fields) override;
};

/// One objective. What the parameters mean depends on its kind.
struct TaskItem : Object {
    TaskID taskName{};
    TaskType taskType = TaskType::Main;
    std::string param1;
    std::string param2;
    std::string param3;
    TextKey taskDescrip;
    TextKey taskTips;
    bool isGlobalTask = false;

    void Describe(Fields& fields) override;
};

/// A node is won by any of the first list and lost by any of the second; the third are optional goals.
struct TaskInfo : Object {
    int nodeID = 0;
    List<Ref<TaskItem>> taskSuccessList;
    List<Ref<TaskItem>> taskFaildList;
    List<Ref<TaskItem>> taskBranchList;

    void Describe(Fields& fields) override;
};

/// The records whose names also belong to classes of the running battle.
namespace layout {

struct AIInfo : Object {
    int nodeID = 0;
    List<Ref<AIItem>> aiItems;

    void Describe(Fields& fields) override;
};

struct PropItem : Object {
    int nodeID = 0;
    /// Unique within the level: a later node that lists it again does not make a second one.
    int ID = 0;
    PropsName propModel{};
    NumberText soundRadius;
    NumberText damageRadius;
    VectorText createPoint;
    VectorText createDir;
    std::string parameter1;
    NodeHandle nodeHandle = NodeHandle::New;

    void Describe(Fields& fields) override;
};

/// One stage of a mission.
struct NodeInfo : Object {
    int nodeID = 0;
    bool isTeach = false;
    std::string teachID;
    bool isTimeTick = false;
    NumberText timeTick;
    BGMusic bGMusic = BGMusic::None;
    bool isRain = false;
    NodeType nodeType = NodeType::Normal;
    TextKey nodeTitle;
    std::string nodeDescrip;
    Ref<PlayerInfo> playerInfo;
    Ref<TaskInfo> taskInfo;
    List<Ref<PropItem>> props;
    Ref<AIInfo> aiInfo;

    void Describe(Fields& fields) override;
};

}  // namespace layout

struct StoryInfo {
    bool isStoryOnLevelStart = false;
    SceneName storyStartSceneName{};
    int levelStartStoryID = 0;
    bool isStoryOnLevelEnd = false;
    SceneName storyEndSceneName{};
    int levelEndStoryID = 0;

    void Describe(Fields& fields);
};

/// The layout of a campaign mission, shared by every attempt at it. See docs/content/levels.md.
struct LevelInfo : Object {
    int ID = 0;
    TextKey title;
    std::string target;
    TextKey description;
    SceneName sceneName{};
    bool isKOTimeLine = false;
    bool isPoisonLevel = false;
    bool DisabledNanoArmor = false;
    StoryInfo storyInfo;
    List<Ref<layout::NodeInfo>> nodeInfos;
    bool isNeedPlayDoubleTl = false;
    /// The tower: Lin falls there where she stands, without a death clip.
    bool isTowerLevel = false;

    /// Empty when the text is not a layout that can be played.
    static Ref<LevelInfo> Read(std::string_view text, std::string_view source);

    void Describe(Fields& fields) override;
};

}  // namespace game
