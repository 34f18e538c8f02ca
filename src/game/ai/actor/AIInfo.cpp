/*
 * Fills an actor's spawn record from the tables and creates the actor from it. `ChangeData` has to
 * come before `CreatAI`, which finds the factory by the `subType` it sets. `CreatAI` also
 * registers for prop events, which `OnEventGet` turns into actions of the actor. `GetDamage`
 * stands apart: it reads the campaign and the player's damage, not the record.
 */
#include "game/ai/actor/AIInfo.h"

#include "game/ai/actor/AIBase.h"
#include "game/campaign/Chapter.h"
#include "game/campaign/ChapterController.h"
#include "game/campaign/Mission.h"
#include "game/core/events/Events.h"
#include "game/core/util/Collections.h"
#include "game/core/util/Parsing.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/EnemyTables.h"
#include "game/level/scene/PropsModel.h"
#include "game/progression/CultivateSystem.h"

namespace game {

Ref<AIInfo> AIInfo::ChangeData(const Ref<AIItem>& data) {
    // The keys form a chain: a layout row with `ID` 7 leads to `BotProperty` 7, and if its
    // `DataID` is 3, to `AIData` 3. Both rows are found before anything is copied, so a throw
    // leaves the record as it was.
    const Ref<BotProperty> bot = Table<BotProperty>().WithID(data->ID);
    if (!bot) throw Error(Format("Character {0} names the missing BotProperty {1}", data->UID, data->ID));
    const Ref<AIData> timings = Table<AIData>().WithID(bot->DataID);
    if (!timings) throw Error(Format("BotProperty {0} names the missing AIData {1}", bot->ID, bot->DataID));

    TakeLayout(*data);
    TakeOutfit(*data);
    TakeStats(*bot);
    TakeTimings(*timings);
    return this;
}

void AIInfo::TakeLayout(const AIItem& row) {
    Fields fields;
    FIELDS(ID, UID, campIndex, targetCampIndexs, defaultBTParams, isPauseBT);
    FIELDS(friendCanShot, isKey, isBoss, isHpBoss, isSummoner, isBeSummoner, beSummonerUIDs, isDieWarning, pointEvents);
    FIELDS(killQueue, isMeleeAttacker, throwGrenade, grenade, grenadeDelay);
    FIELDS(isVehicle, unLoadNPCItems, isDriverGod, isPassengerGod);
    CopyFields(Fields::Of(row), fields);

    // Set one by one, since several have another name in the row, such as `type` for `subType`,
    // and some are converted on the way.
    subType = row.type;
    aiType = row.camp;
    nextHandle = row.NodeHandle;
    behaviorID = Util::ToEnum<BehaviorName>(row.defaultBT);
    createPoint = row.createPoint;
    createRotation = row.createDir;
    patrolPoints = GetPointList(row.patrolPoint);
    attackPoints = GetPointList(row.attackPoint);
    retreatPoints = GetPointList(row.fleePoint);
    killTime = row.killTime;
    stopDistance = row.stopDistance;
    throwTargetPoint = row.throwTargetPoint;
}

void AIInfo::TakeOutfit(const AIItem& row) {
    // The cast limits the assignment to the `AnimSlots` base and leaves the rest of the record
    // alone.
    static_cast<AnimSlots&>(*this) = row;
    modelID = row.model;
    Fields fields;
    FIELDS(headProp, headColor, leftHandProp, leftHandColor, leftParam, rightHandProp, rightHandColor, rightParam,
           backProp, backColor, realBackProp, realBackColor, texture2Ds);
    CopyFields(Fields::Of(row), fields);
}

void AIInfo::TakeStats(const BotProperty& bot) {
    Fields fields;
    FIELDS(turnSpeed, hp, k1, r1, r2);
    CopyFields(Fields::Of(bot), fields);

    weaponPrefabName = bot.weaponprefabName;
    walkSpeed = bot.WalkSpeed;
    runSpeed = bot.RunSpeed;
    damage = bot.Damage;
    shotSpeed = bot.ShotSpeed;
    reloadTime = bot.ReloadTime;
    fixedFireCount = bot.FixedFireCount;
    damageReduction = bot.DamageReduction;
    explosionDamage = bot.ExplosionDamage;
    explosionRange = bot.ExplosionRange;
}

void AIInfo::TakeTimings(const AIData& timings) {
    Fields fields;
    FIELDS(scareTime, checkTime, warnTime, seekEnemyTime, aimmingMinTime, aimmingMaxTime, shootingMinTime,
           shootingMaxTime, shootingTime, crouchTime, vigilanceTime, explorationSpeed, viewRange, viewDistance,
           fieldOfViewAngle);
    CopyFields(Fields::Of(timings), fields);
}

// Makes a new object for each point, so a `positionState` set on one does not show in another list
// built from the same row.
List<Ref<AIPointInfo>> AIInfo::GetPointList(const List<VectorText>& points) {
    List<Ref<AIPointInfo>> list;
    for (const Vec3& point : points) list.Add(New<AIPointInfo>(point));
    return list;
}

Ref<AIBase> AIInfo::CreatAI(const Ref<Entity>& parent) {
    const AIKinds::Factory create = AIKinds::Find(subType);
    if (!create) throw Error(Format("There is no class of character named {0}", subType));
    const Ref<AIBase> actor = create(this, parent);
    // `ai` is weak and does not keep the actor alive, which is why `OnEventGet` tests it first.
    ai = actor;
    Events::Event_PropsEvent.Register({this, &AIInfo::OnEventGet});
    return actor;
}

// Does nothing until the actor has a view. Each action of a matching event is drawn on its own
// `rate`, so one event may set off several actions or none.
void AIInfo::OnEventGet(const std::string& eventID, const Ref<PropsModel>&) {
    if (!ai || !ai->aiView) return;
    for (const Ref<PropsEvent>& event : registerEvent) {
        if (event->ID != eventID) continue;
        for (const PropsEventArgs& action : event->eventArgs) {
            if (Tools::RandomValue(action.rate)) ai->DoAction(action.ID, {action.arg1, action.arg2});
        }
    }
}

// Patrol and retreat points keep their state.
void AIInfo::Reset() {
    for (const Ref<AIPointInfo>& point : attackPoints) point->positionState = PositionState::UnUsed;
}

// The code is matched as a whole string: "3" gives neutrals, then friends, then the player, while
// "9" gives an empty list. The table is built once, on the first call.
List<AIType> AIInfo::KillOrder() const {
    using enum AIType;
    static const OrderedMap<std::string, List<AIType>> kOrders = {
        {"1", {Player}},        {"2", {Friend, Player}},  {"3", {Neutral, Friend, Player}}, {"4", {Enemy}},
        {"5", {Enemy, Player}}, {"6", {Neutral, Player}}, {"7", {Enemy, Friend}},
    };
    return kOrders.GetOr(killQueue);
}

float AIInfo::GetDamage() {
    const ChapterController& campaign = ChapterController::Instance();
    const Ref<Chapter> chapter = campaign.currentChapter;
    const Ref<Mission> mission = chapter ? campaign.CurrentMission() : nullptr;
    if (!mission) return 1;
    // Negative when the player is stronger than the mission asks. With 120 asked, 100 dealt, `pg`
    // 10 and `k2` 1.5 the result is 1.5 to the power of 2, or 2.25; with 130 dealt it is 1.5 to
    // the power of -1, about 0.67.
    const float shortfall = mission->damage - CultivateSystem::Instance().GetDamage(false);
    return std::pow(static_cast<float>(chapter->k2), shortfall / static_cast<float>(chapter->pg));
}

}  // namespace game
