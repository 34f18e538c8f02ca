#pragma once

#include "game/battle/layout/PointEvent.h"

namespace game {

enum class AIModelID : int;

/// The animation that a character plays in one situation. What the parameters mean is up to the task that plays it.
struct AnimItem {
    /// The name of the animator's state. "Default" leaves the choice to the task.
    std::string animType = "Default";
    bool isRandom = false;
    std::string param1{};
    std::string param2{};
    std::string param3{};
    AudioName audioParam = AudioName::None;

    const std::string& Anim() const { return animType; }
    void Describe(Fields& fields) { FIELDS(animType, isRandom, param1, param2, param3, audioParam); }
};

/// A character's animation for each situation; a base of both the layout's row and the spawn record.
struct AnimSlots {
    AnimItem bronAnim{"Bron1"};
    AnimItem idleAnim;
    AnimItem pointStayIdleAnim;
    AnimItem attackAnim;
    AnimItem meleeAttackAnim;
    AnimItem reloadAnim{"Shot_Assault_Reload"};
    AnimItem callHelpAnim{"0"};
    AnimItem scareAnim{"0"};
    AnimItem screamAnim{"0"};
    AnimItem checkAnim{"Alert_Man"};
    AnimItem cancelCheckAnim{"0"};
    AnimItem alertAnim{"Alert_Man"};
    AnimItem aimingAnim;
    AnimItem hideAnim{"0"};
    /// `param1` is the stay at each route point, in seconds.
    AnimItem patrolAnim{"Walk"};
    AnimItem fleeAnim{"Run_Flee"};
    AnimItem evacuateAnim{"Run"};
    AnimItem moveToExcptionAnim{"Walk"};
    AnimItem moveToAttackAnim{"Run_Rifle"};
    AnimItem moveToMeleeAttackAnim{"Run"};

    void DescribeSlots(Fields& fields);
};

/// A seat of a vehicle.
struct UnLoadNPCItem {
    static constexpr int kPlayer = -1;

    int uid = 0;
    /// Where the rider gets off: "x_y_z", or "x_y_z*pitch_yaw_roll".
    std::string unloadPoint;
    BehaviorName btAfterUnload = BehaviorName::None;
    bool isDriverGod = false;

    void Describe(Fields& fields) { FIELDS(uid, unloadPoint, btAfterUnload, isDriverGod); }
};

/// One enemy, friend, bystander or vehicle of a node. docs/content/levels.md explains the fields.
struct AIItem : Object, AnimSlots {
    int nodeID = 0;
    /// Unique within the level.
    int UID = 0;
    /// A row of `BotProperty`.
    int ID = 0;
    bool isKey = false;
    bool isBoss = false;
    bool isSummoner = false;
    bool isBeSummoner = false;
    bool isDieWarning = false;
    List<int> beSummonerUIDs;
    bool isHpBoss = false;
    AIType camp = AIType::Enemy;
    bool friendCanShot = false;
    CampIndex campIndex = CampIndex::A;
    Flags<CampIndex> targetCampIndexs = CampIndex::A;
    AISubType type = AISubType::NoneAI;
    AIModelID model{};
    /// The name of a `BehaviorName`.
    std::string defaultBT;
    std::string killQueue;
    bool isMeleeAttacker = false;
    NumberText stopDistance;
    /// Seconds from opening fire to the target's death; -1 is never.
    NumberText killTime;
    int HP = 0;

    /// A repeating spawn: `delayCreateCount` characters, each after `delayBron` seconds.
    bool isTTT = false;
    NumberText delayCreate;
    int delayCreateCount = 0;
    NumberText delayBron;

    bool throwGrenade = false;
    GrenadeName grenade = GrenadeName::SmokeGrenade;
    double grenadeDelay = 0;
    VectorText throwTargetPoint;
    std::string mark;

    VectorText createPoint;
    VectorText createDir;
    List<VectorText> patrolPoint;
    List<VectorText> fleePoint;
    List<VectorText> attackPoint;
    List<VectorText> hidePoint;
    /// What to do at the patrol point of the same index.
    List<List<Ref<PointEvent>>> pointEvents;

    bool isVehicle = false;
    /// The driver comes first.
    List<UnLoadNPCItem> unLoadNPCItems;
    bool isDriverGod = false;
    bool isPassengerGod = false;

    std::string headProp;
    std::string headColor;
    std::string leftHandProp;
    std::string leftHandColor;
    std::string leftParam;
    std::string rightHandProp;
    std::string rightHandColor;
    std::string rightParam;
    std::string backProp;
    std::string backColor;
    std::string realBackProp;
    std::string realBackColor;
    List<std::string> texture2Ds;

    game::NodeHandle NodeHandle = game::NodeHandle::New;
    std::string defaultBTParams;
    bool isPauseBT = false;

    void Describe(Fields& fields) override;
};

/// A route point or firing position of a character in play.
struct AIPointInfo : Object {
    explicit AIPointInfo(Vec3 pos) : pos(pos) {}

    Vec3 pos;
    PositionState positionState = PositionState::UnUsed;
};

}  // namespace game
