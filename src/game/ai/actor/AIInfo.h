#pragma once

#include "game/battle/layout/AIItem.h"

namespace game {

class AIBase;
class PropsModel;
struct AIData;
struct BotProperty;
struct PropsEvent;

/// The spawn record of one actor: its row of the level's layout, joined with its rows of `BotProperty` and `AIData`.
///
///     const Ref<AIBase> enemy = New<AIInfo>()->ChangeData(row)->CreatAI(parent);
///     enemy->LoadView();
class AIInfo : public Object, public AnimSlots {
public:
    /// The row of `BotProperty`.
    int ID = 0;
    /// Unique within the level.
    int UID = 0;
    AIModelID modelID{};
    AISubType subType = AISubType::NoneAI;
    AIType aiType = AIType::Enemy;
    CampIndex campIndex = CampIndex::A;
    Flags<CampIndex> targetCampIndexs = CampIndex::A;
    NodeHandle nextHandle = NodeHandle::New;
    Weak<AIBase> ai;

    BehaviorName behaviorID = BehaviorName::None;
    std::string defaultBTParams;
    bool isPauseBT = false;

    bool friendCanShot = false;
    bool isKey = false;
    bool isBoss = false;
    bool isHpBoss = false;
    bool isSummoner = false;
    bool isBeSummoner = false;
    List<int> beSummonerUIDs;
    /// Its death cry is heard by all.
    bool isDieWarning = false;
    bool isCallHelp = false;
    bool isTakeOutWeapon = false;

    Vec3 createPoint;
    Vec3 createRotation;
    List<Ref<AIPointInfo>> patrolPoints;
    List<Ref<AIPointInfo>> attackPoints;
    List<Ref<AIPointInfo>> retreatPoints;
    List<List<Ref<PointEvent>>> pointEvents;
    /// The events of the level's props that it reacts to.
    List<Ref<PropsEvent>> registerEvent;

    /// The seconds from opening fire to the target's death; -1 is never.
    float killTime = 0;
    /// A code for the order in which it looks for targets; see `KillOrder`.
    std::string killQueue;
    bool isMeleeAttacker = false;
    float stopDistance = 0;
    bool throwGrenade = false;
    GrenadeName grenade = GrenadeName::SmokeGrenade;
    double grenadeDelay = 0;
    Vec3 throwTargetPoint;

    bool isVehicle = false;
    List<UnLoadNPCItem> unLoadNPCItems;
    bool isInVehicle = false;
    bool isDriverGod = false;
    bool isPassengerGod = false;
    /// Where it gets off: "x_y_z*pitch_yaw_roll".
    std::string unloadPoint;
    BehaviorName btAfterUnload = BehaviorName::None;

    std::string headProp, headColor;
    std::string leftHandProp, leftHandColor, leftParam;
    std::string rightHandProp, rightHandColor, rightParam;
    std::string backProp, backColor;
    std::string realBackProp, realBackColor;
    List<std::string> texture2Ds;

    // From BotProperty
    /// "0" is none.
    std::string weaponPrefabName = "0";
    float walkSpeed = 0;
    float runSpeed = 0;
    float turnSpeed = 0;
    float hp = 0;
    float damage = 0;
    /// A missile's speed, or the seconds between the shots of a burst.
    float shotSpeed = 0;
    float reloadTime = 0;
    int fixedFireCount = 0;
    float damageReduction = 0;
    float explosionDamage = 0;
    float explosionRange = 0;
    float k1 = 0, r1 = 0, r2 = 0;

    // From AIData
    float scareTime = 0;
    float checkTime = 0;
    float warnTime = 0;
    float seekEnemyTime = 0;
    float aimmingMinTime = 0, aimmingMaxTime = 0;
    float shootingMinTime = 0, shootingMaxTime = 0;
    float shootingTime = 0;
    float crouchTime = 0;
    float vigilanceTime = 0;
    float explorationSpeed = 0;
    float viewRange = 0;
    float viewDistance = 0;
    float fieldOfViewAngle = 0;

    /// Throws when the tables lack the row's kind.
    Ref<AIInfo> ChangeData(const Ref<AIItem>& data);
    /// The caller keeps the actor, and loads its view. Throws for a `subType` that has no class.
    Ref<AIBase> CreatAI(const Ref<Entity>& parent);
    /// Frees the attack points.
    void Reset();

    /// The sides among which it looks for a target, most wanted first; empty for an unknown `killQueue`.
    List<AIType> KillOrder() const;
    /// Riding where nothing can hurt it.
    bool IsGod() const { return isDriverGod || isPassengerGod; }
    /// Grows as the player's weapon falls behind what the mission asks; 1 when they match.
    static float GetDamage();

    static List<Ref<AIPointInfo>> GetPointList(const List<VectorText>& points);

private:
    void OnEventGet(const std::string& eventID, const Ref<PropsModel>& model);
    void TakeLayout(const AIItem& row);
    void TakeOutfit(const AIItem& row);
    void TakeStats(const BotProperty& bot);
    void TakeTimings(const AIData& timings);
};

}  // namespace game
