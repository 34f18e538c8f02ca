#pragma once

#include "game/battle/layout/LayoutValues.h"
#include "game/data/enums/AIEnums.h"
#include "game/data/enums/AIModelID.h"

namespace game {

/// The looks of the defended crystal.
ENUM(GVETargetModel, gve_target_hell, gve_target_heaven);

/// The kinds of obstacle that a level places, each the name of its class.
ENUM(ObstacleType, GVEObstacle_A, GVEObstacle_B, GVEObstacle_C);

/// How a node of a defence level ends; several may be set, and the first that is met moves the battle on.
ENUM(NodeEndCondition, None = 0, TimeEnd = 2, KillAllAI = 4, Score = 16, BossDie = 32);

/// One point of a monster's route. Each use adds its own offset of up to `radius` to x and to z.
struct GVEPointItem : Object {
    Vec3 position{0};
    float radius = 0;

    void Describe(Fields& fields) override { FIELDS(position, radius); }
};

/// A monster route, with the bonus that its monsters have as targets of the defender at each firing place.
struct GVEActionItem : Object {
    int id = 0;
    List<Ref<GVEPointItem>> points;
    int addpriority1 = 0;
    int addpriority2 = 0;
    /// For any place after the second.
    int addpriority3 = 0;

    void Describe(Fields& fields) override { FIELDS(id, points, addpriority1, addpriority2, addpriority3); }
};

/// One monster kind that a spawner may draw.
struct GVEEditorAIInfo : Object {
    /// The class, made by its name.
    AISubType type = AISubType::GVEAIBase;
    AIModelID modelID{};
    /// Its `MagickaMonsterData` row.
    int id = 0;
    /// The `id` of its route.
    int actionID = 0;
    /// What its class reads for itself.
    List<std::string> aiParams;

    void Describe(Fields& fields) override { FIELDS(type, modelID, id, actionID, aiParams); }
};

/// A node's spawner: `count` monsters after `delay` seconds of each cycle, once or `loopCount` times.
struct GVEAISpawner : Object {
    int count = 0;
    float delay = 0;
    float cycle = 0;
    bool loop = false;
    int loopCount = 0;
    List<Ref<GVEEditorAIInfo>> aiList;

    /// The monsters it makes in all.
    int Total() const { return loop ? count * loopCount : count; }

    void Describe(Fields& fields) override { FIELDS(count, delay, cycle, loop, loopCount, aiList); }
};

/// One wave of a defence level.
struct GVENodeInfo : Object {
    /// Its place in the level, from 1.
    int nodeID = 0;
    bool isBoss = false;
    Flags<NodeEndCondition> nodeEndCondition;
    /// Seconds, for `TimeEnd`.
    float timer = 0;
    /// The share of the level's complete score, for `Score`.
    float scorePercent = 0;
    /// As the node begins, the crystal kills every monster still standing.
    bool killAllAI = false;
    List<Ref<GVEAISpawner>> aiSpawner;

    bool Has(NodeEndCondition condition) const { return nodeEndCondition.Has(condition); }

    void Describe(Fields& fields) override {
        FIELDS(nodeID, isBoss, nodeEndCondition, timer, scorePercent, killAllAI, aiSpawner);
    }
};

/// An obstacle or turret that the level places, and the defended crystal, which the battle places by the same record.
struct GVEObstacleData : Object {
    int id = 0;
    Vec3 position{0};
    Vec3 rotation{0};
    int dataID = 0;
    std::string modelName;
    ObstacleType obstacleType = ObstacleType::GVEObstacle_A;

    void Describe(Fields& fields) override { FIELDS(id, position, rotation, dataID, modelName, obstacleType); }
};

/// The layout of a defence level.
struct GVELevelInfo : Object {
    int ID = 0;
    std::string title, target, description;
    /// The number of a `SceneName`.
    int sceneName = 0;
    GVETargetModel targetModel = GVETargetModel::gve_target_hell;
    /// The camera's flight over the level before the battle, from the first to the second in 20 s.
    Vec3 startCameraPos{0};
    Vec3 endCameraPos{0};
    Vec3 startCameraRotate{0};
    Vec3 targetPos{0};
    /// The firing places of the player and the defenders, and their Euler angles.
    List<Vec3> defenderPos{Vec3(0), Vec3(0), Vec3(0)};
    List<Vec3> defenderRotate{Vec3(0), Vec3(0), Vec3(0)};
    List<Ref<GVEActionItem>> pointsList;
    List<Ref<GVENodeInfo>> nodeInfos;
    List<Ref<GVEObstacleData>> obstacleList;
    /// The monsters that the preparation window shows.
    List<int> GVEAIIDList;

    /// The first route of that id; empty when there is none.
    Ref<GVEActionItem> Route(int id) const {
        return pointsList.Find([id](const Ref<GVEActionItem>& item) { return item && item->id == id; });
    }

    void Describe(Fields& fields) override {
        FIELDS(ID, title, target, description, sceneName, targetModel, startCameraPos, endCameraPos, startCameraRotate,
               targetPos, defenderPos, defenderRotate, pointsList, nodeInfos, obstacleList, GVEAIIDList);
    }
};

}  // namespace game
