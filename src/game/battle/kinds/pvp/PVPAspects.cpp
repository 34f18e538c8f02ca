/*
 * Runs the parts of a PVP match: its opponents, spawn points, windows, timed activity and clock.
 * Preparing takes the map's point groups and readies the activity; a restart frees the points and
 * makes a new clock task; the next event starts the clock, binds dragging and lets the activity
 * count; leaving undoes these. The spawner keeps one record of who stands where, and every
 * placement passes through Settle, which writes it. When the clock's task reports a result, the
 * match's OnResult is called.
 */
#include "game/battle/kinds/pvp/PVPAspects.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/GameStation.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/kinds/pvp/ActivityBase.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPSteps.h"
#include "game/battle/kinds/pvp/fighters/PVPAttacker.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/data/enums/IconEnums.h"
#include "game/data/profile/Player.h"
#include "game/player/IRole.h"
#include "game/player/Role.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/PVPLevelInfo.h"
#include "game/skills/PlayerSkill.h"
#include "game/skills/eagle/EagleEye.h"

namespace game {
namespace {

constexpr float kSeenFlash = 0.28f;
constexpr float kSeenFlashSeconds = 1.5f;
/// At the first spawn a group takes no more than this many roles.
constexpr int kFirstSpawnGroupRoles = 3;
/// An opponent is reborn beside the player while the player's group has no more living roles than this.
constexpr int kLonelyGroup = 1;

}  // namespace

// The opponents

void BattlePVPAIController::AddAI(const Ref<AIBase>& ai) {
    // The two lists part ways later: ClearAI empties curAIList, while allRole keeps the opponent.
    curAIList.Add(ai);
    allRole.Add(ai);
}

// Without a condition every opponent passes. The callback runs during the walk over the live list,
// not over a snapshot, so it should not add or remove opponents.
List<Ref<AIBase>> BattlePVPAIController::GetAiList(const std::function<bool(const Ref<AIBase>&)>& condition,
                                                   const std::function<void(const Ref<AIBase>&)>& callBack) const {
    List<Ref<AIBase>> found;
    for (const Ref<AIBase>& ai : curAIList) {
        if (condition && !condition(ai)) continue;
        found.Add(ai);
        if (callBack) callBack(ai);
    }
    return found;
}

void BattlePVPAIController::StartFight() {
    GameDebug::Log("PVP: the opponents start");
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) {
        // An opponent without its controllers is passed over, and a behaviour already running is
        // left alone, so a second call does not start it again.
        if (!ai->HasCtrls() || !ai->AiCtrl->BehavCtrl) continue;
        const Ref<BehaviorController> mind = ai->AiCtrl->BehavCtrl;
        if (mind->BtInfo && mind->BtInfo->CurrentState != BehaviorState::RUNNING) mind->StartBehavior();
    }
}

void BattlePVPAIController::ClearAI() {
    // Whoever still reads an opponent's record (the scoring, the result window) keeps it; this only lets go of the
    // views and the controllers.
    const List<Ref<AIBase>> leaving = std::exchange(curAIList, {});
    // The list was emptied before this loop, so code called while an opponent is torn down finds
    // no current opponents. They go in reverse order of joining, each view before its owner.
    for (int index = leaving.Count() - 1; index >= 0; --index) {
        leaving[index]->UnloadView();
        leaving[index]->Dispose();
    }
}

void BattlePVPAIController::FreezeAllAI() {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) ai->FreezePVP();
}

void BattlePVPAIController::UnFreezeAllAI() {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) ai->UnFreeze();
}

void BattlePVPAIController::FreezeAllAIOnLastArrow() {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) ai->FreezeOnLastArrow();
}

void BattlePVPAIController::UnFreezeAllAIOnLastArrow() {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) ai->UnFreezeOnAfterLastArrow();
}

void BattlePVPAIController::FreezeAllAIPuppet() {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) {
        if (ai->aiView) ai->aiView->FreeAiPuppet();
    }
}

// Icon requests go through the match's window aspect; when the battle has none, they are dropped.
void BattlePVPAIController::ShowIcon(const Ref<AIBase>& ai, NPCIconType type) {
    if (const Ref<BattlePVPUIController> ui = BattleCtrl<BattlePVPUIController>()) ui->ShowIcon(ai, type);
}

void BattlePVPAIController::RemoveIcon(const Ref<AIBase>& ai) {
    if (const Ref<BattlePVPUIController> ui = BattleCtrl<BattlePVPUIController>()) ui->RemoveIcon(ai);
}

void BattlePVPAIController::RemoveAllIcon() {
    if (const Ref<BattlePVPUIController> ui = BattleCtrl<BattlePVPUIController>()) ui->RemoveAllIcon();
}

void BattlePVPAIController::ShowAllIcon() {
    for (const Ref<AIBase>& ai : curAIList.Snapshot()) {
        const Ref<PVPBattleRoleInfo> stats = ai->battleRoleInfo.As<PVPBattleRoleInfo>();
        // The dead and those of camp A get neither flash nor icon. An opponent without PVP stats
        // is treated as outside camp A and is shown.
        if (ai->isDead || (stats && stats->pvpCamp == PVPBattleRoleInfo::PVPCamp::A)) continue;
        if (ai->aiView) ai->aiView->SplashWhite(kSeenFlash, kSeenFlashSeconds, 0);
        ShowIcon(ai, NPCIconType::View);
    }
}

// An opponent of any type other than PVPAttacker makes the answer false, however far the others
// are.
bool BattlePVPAIController::ALLNPCComplete() const {
    return curAIList.All([](const Ref<AIBase>& ai) {
        const Ref<PVPAttacker> bot = ai.As<PVPAttacker>();
        return bot && bot->IsComplete;
    });
}

// The spawn points

void BattlePVPSpawnerController::BattlePrepare() {
    // With no match, map or level info the spawner works with no groups, and each spawn then
    // returns null.
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    UseGroups(match && match->PVPLevel && match->PVPLevel->levelInfo ? match->PVPLevel->levelInfo->pointGroups
                                                                     : List<Ref<PointGroup>>{});
}

// A player set on the spawner takes precedence over the current role.
Ref<IRole> BattlePVPSpawnerController::Player() const { return player ? player.Lock() : Ref<IRole>(Role::Current()); }

bool BattlePVPSpawnerController::IsPlayer(const Ref<IRole>& role) const { return role && role.Get() == Player().Get(); }

// Ids are set to list positions, because the spawner later uses them as indices and as the point
// to avoid. The groups come from the level's own data, so occupants left from earlier use are
// cleared from both the group and its points.
void BattlePVPSpawnerController::UseGroups(const List<Ref<PointGroup>>& groups) {
    rolePointDic.Clear();
    pointGroups = groups;
    for (int group = 0; group < pointGroups.Count(); ++group) {
        pointGroups[group]->id = group;
        pointGroups[group]->roles.Clear();
        for (int point = 0; point < pointGroups[group]->spawnPoints.Count(); ++point) {
            const Ref<PVPPointItem> item = pointGroups[group]->spawnPoints[point];
            item->id = point;
            item->group = pointGroups[group];
            item->RemoveRole();
        }
    }
}

// Points are handed back through their groups before the record is cleared, since the record is
// the only list of which points are taken. Afterwards every role counts as never placed, so its
// next spawn is a first spawn.
void BattlePVPSpawnerController::OnRestart(const Level&) {
    for (const auto& [role, point] : rolePointDic) {
        if (const Ref<PointGroup> group = point->group.Lock()) group->RemoveRole(point);
    }
    rolePointDic.Clear();
}

Ref<PVPPointItem> BattlePVPSpawnerController::PointOf(const Ref<IRole>& role) const {
    for (const auto& [owner, point] : rolePointDic) {
        if (owner.Get() == role.Get()) return point;
    }
    return nullptr;
}

// Replaces the role's entry, so it holds one point at most; a null point only forgets it. Entries
// with an empty role are swept out on the way.
void BattlePVPSpawnerController::Record(const Ref<IRole>& role, const Ref<PVPPointItem>& point) {
    rolePointDic.RemoveIf([&](const auto& entry) { return entry.first.Get() == role.Get() || !entry.first; });
    if (point) rolePointDic.Add({role, point});
}

// Gives -1 for a null point or a group that is gone; callers must check it before indexing.
int BattlePVPSpawnerController::GroupOf(const Ref<PVPPointItem>& point) const {
    const Ref<PointGroup> group = point ? point->group.Lock() : nullptr;
    return group ? pointGroups.IndexOf(group) : -1;
}

// A point id is unique only within its group, so the point to avoid applies only there. After
// standing on point 1 of group 2, a role asking for group 2 passes 1, while one asking for group 0
// passes -1.
Ref<PVPPointItem> BattlePVPSpawnerController::SpawnToGroup(const Ref<IRole>& role, int lastGroup, int ignoredPoint,
                                                           int group) {
    if (group < 0 || group >= pointGroups.Count()) return nullptr;
    return pointGroups[group]->AddRole(role, group == lastGroup ? ignoredPoint : -1);
}

Ref<PVPPointItem> BattlePVPSpawnerController::AnyFreePoint(const Ref<IRole>& role) {
    for (int group = 0; group < pointGroups.Count(); ++group) {
        if (const Ref<PVPPointItem> point = pointGroups[group]->AddRole(role)) return point;
    }
    return nullptr;
}

// The player should be placed before the opponents, who fill groups starting from the player's.
// With three groups and the player in group 2, they try 2, 0, then 1. If the player has no point
// yet, the search starts at group 0.
Ref<PVPPointItem> BattlePVPSpawnerController::FirstSpawn(const Ref<IRole>& role) {
    const int count = pointGroups.Count();
    if (count == 0) return nullptr;
    Ref<PVPPointItem> point;
    if (IsPlayer(role)) {
        point = SpawnToGroup(role, -1, -1, Random::Range(0, count));
    } else {
        const Ref<PVPPointItem> player = PointOf(Player());
        const int start = std::max(GroupOf(player), 0);
        // One pass over the groups, from the player's: a group takes three at most at the first spawn.
        for (int step = 0; step < count && !point; ++step) {
            const int group = (start + step) % count;
            if (pointGroups[group]->roles.Count() >= kFirstSpawnGroupRoles) continue;
            point = SpawnToGroup(role, -1, -1, group);
        }
    }
    return Settle(role, point);
}

Ref<PVPPointItem> BattlePVPSpawnerController::Settle(const Ref<IRole>& role, Ref<PVPPointItem> point) {
    // A map whose groups are all taken still places the role, on any free point.
    if (!point) point = AnyFreePoint(role);
    Record(role, point);
    return point;
}

// The last group and point are read first, because RemoveRole erases the record they come from.
// The choice is made after the old point is given up, and a role without a recorded point takes
// the first-spawn path instead.
Ref<PVPPointItem> BattlePVPSpawnerController::Respawn(const Ref<IRole>& role, const Choice& choose) {
    const Ref<PVPPointItem> last = PointOf(role);
    if (!last) return FirstSpawn(role);
    const int lastGroup = GroupOf(last);
    const int lastPoint = last->id;
    RemoveRole(role);
    return Settle(role, choose(lastGroup, lastPoint));
}

// The player moves on to the next group, wrapping round: with four groups, 3 leads to 0. An
// opponent tries the player's group first when it has one living role or none, and goes to the
// next group if that is not so or gives no point.
Ref<PVPPointItem> BattlePVPSpawnerController::SpawnRole(const Ref<IRole>& role) {
    return Respawn(role, [&](int lastGroup, int lastPoint) {
        const int count = pointGroups.Count();
        const int next = count > 0 ? (lastGroup + 1) % count : -1;
        if (IsPlayer(role)) return SpawnToGroup(role, lastGroup, lastPoint, next);
        Ref<PVPPointItem> point;
        const Ref<PVPPointItem> player = PointOf(Player());
        const int playerGroup = GroupOf(player);
        // The index check must come before the lookup, as GroupOf may answer -1.
        if (player && playerGroup >= 0 && pointGroups[playerGroup]->AliveCount() <= kLonelyGroup) {
            point = SpawnToGroup(role, lastGroup, lastPoint, playerGroup);
        }
        return point ? point : SpawnToGroup(role, lastGroup, lastPoint, next);
    });
}

// Prefers the group with the most living roles, then the one after the role's last.
Ref<PVPPointItem> BattlePVPSpawnerController::SpawnRoleMaxRole(const Ref<IRole>& role) {
    return Respawn(role, [&](int lastGroup, int lastPoint) {
        const int count = pointGroups.Count();
        const Ref<PVPPointItem> point = SpawnToGroup(role, lastGroup, lastPoint, GetPointGroupsAliveCountMax());
        // Returning here when there are no groups also keeps the remainder below from dividing by
        // zero.
        if (point || count == 0) return point;
        return SpawnToGroup(role, lastGroup, lastPoint, (lastGroup + 1) % count);
    });
}

// Goes through the group where there is one, so that the group's own list of roles changes with
// the point; a point whose group is gone is cleared directly.
void BattlePVPSpawnerController::RemoveRole(const Ref<IRole>& role) {
    const Ref<PVPPointItem> point = PointOf(role);
    if (!point) return;
    if (const Ref<PointGroup> group = point->group.Lock()) {
        group->RemoveRole(point);
    } else {
        point->RemoveRole();
    }
    Record(role, nullptr);
}

// A tie goes to the lowest index: living counts of 2, 3 and 3 give group 1. With no groups the
// answer is still 0, which SpawnToGroup turns down as out of range.
int BattlePVPSpawnerController::GetPointGroupsAliveCountMax() const {
    int best = 0;
    for (int group = 1; group < pointGroups.Count(); ++group) {
        if (pointGroups[group]->AliveCount() > pointGroups[best]->AliveCount()) best = group;
    }
    return best;
}

// The windows

void BattlePVPUIController::ShowIcon(const Ref<AIBase>& ai, NPCIconType type) {
    BattleScreens().ShowOpponentIcon(ai, type);
}

void BattlePVPUIController::RemoveIcon(const Ref<AIBase>& ai) { BattleScreens().RemoveOpponentIcon(ai); }

void BattlePVPUIController::RemoveAllIcon() { BattleScreens().RemoveAllOpponentIcons(); }

void BattlePVPUIController::BattlePrepare() {
    GameDebug::Log("PVP: the windows are prepared");
    BattleScreens().SwitchStation(GameStation::Battle);
}

void BattlePVPUIController::OnRestart(const Level&) {
    GameDebug::Log("PVP: the windows restart");
    if (Player::player && Player::player->skill) {
        if (const Ref<EagleEye> eye = Player::player->skill->GetSkill(SkillName::EagleEye).As<EagleEye>()) {
            eye->Dispose();
        }
    }
    BattleScreens().ReturnHudIcons();
    BattleScreens().CloseAllWindows();
}

// Without a player aspect both callbacks are emptied, so no binding from an earlier event stays
// behind.
void BattlePVPUIController::OnNextEvent() {
    const Ref<BattlePlayerCtrl> player = BattleCtrl<BattlePlayerCtrl>();
    scrollDragEvent = player ? Callback<Vec3>{player, &BattlePlayerCtrl::RotateRole} : Callback<Vec3>();
    scrollDragUpEvent = player ? Callback<>{player, &BattlePlayerCtrl::OnScrollDragUp} : Callback<>();
}

void BattlePVPUIController::OnTaskResult(bool) { BattleScreens().CloseAllWindows(); }

void BattlePVPUIController::OnExit(OutGameStation) {
    scrollDragEvent = {};
    scrollDragUpEvent = {};
}

// The activity

Ref<ActivityBase> BattlePVPActivityController::GetActivity() {
    // Until the profile has unlocked activities the match runs with none, and the later steps do
    // nothing.
    if (!Player::player || !Player::player->data->NewPVPActivityUnlock) return nullptr;
    return ActivityBase::ForRunningActivity();
}

void BattlePVPActivityController::BattlePrepare() {
    currrentActivity = GetActivity();
    if (!currrentActivity) return;
    currrentActivity->RegistEvent();
    // Paused before it is prepared; counting waits for OnNextEvent, when it is resumed.
    currrentActivity->Pause();
    currrentActivity->OnPrepareBattle();
}

void BattlePVPActivityController::OnNextEvent() {
    if (currrentActivity) currrentActivity->Resume();
}

void BattlePVPActivityController::OnExit(OutGameStation) {
    if (currrentActivity) currrentActivity->Dispose();
}

// The clock

void BattlePVPTaskCtrl::OnRestart(const Level& level) {
    // The earlier task is disposed first. Without a map none replaces it, and OnNextEvent then
    // starts no clock.
    Dispose();
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    if (match && match->PVPLevel) currentTask = New<GameTimerTask>(match->PVPLevel);
}

void BattlePVPTaskCtrl::OnNextEvent() {
    // Any clock still running is stopped first, so two routines cannot each report a result.
    runGame.Stop();
    if (currentTask) runGame = StartRoutine(RunGame());
}

Routine BattlePVPTaskCtrl::RunGame() {
    // The routine holds its own reference, since Dispose empties currentTask and the loop goes on
    // asking the task every frame.
    const Ref<IPVPTask> task = currentTask;
    task->OnStart();
    while (!task->IsResult()) co_await NextFrame();
    if (const Ref<BattlePVPController> match = Battle<BattlePVPController>()) match->OnResult();
    co_await NextFrame();
}

void BattlePVPTaskCtrl::OnExit(OutGameStation) {
    // Leaving stops the clock's routine too, so that no result follows a match already left.
    runGame.Stop();
    Dispose();
}

void BattlePVPTaskCtrl::Dispose() {
    // The field is emptied before the task is disposed, so calling this again, as a restart after
    // leaving does, has no effect.
    if (const Ref<IPVPTask> task = std::exchange(currentTask, nullptr)) task->Dispose();
}

}  // namespace game
