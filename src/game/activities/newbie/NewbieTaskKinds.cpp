/*
 * Maps the `info` name of a task row to what advances the task and where its button leads. The
 * constructor of `NewbieTask` looks its kind up here, `Listen` then registers the task with a game
 * event, and the handler calls `UpdateParam` directly or after a test. The targets close the task
 * window and open another, except for the VIP one, which pops up over it. Kinds hold no task of
 * their own; the task is passed in, so tasks may share a kind.
 */
#include "game/activities/newbie/NewbieTask.h"
#include "game/activities/newbie/NewbieTaskController.h"
#include "game/battle/kinds/gamble/GambleSystem.h"
#include "game/campaign/ChapterController.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/data/enums/ShopEnums.h"
#include "game/data/enums/WeaponEnums.h"
#include "game/data/profile/Player.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/CampaignTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/weapons/WeaponInfo.h"
#include "game/progression/weapons/WeaponSystem.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

using Listener = std::function<void(NewbieTask&)>;
using Target = std::function<void(const NewbieTask&)>;

// What advances a task

Listener Counts(const Event<>& event) {
    // The event is captured by reference, so it has to outlive the listener; the task is
    // registered as the owner of the handler.
    return [&event](NewbieTask& task) { event.Register({&task, &NewbieTask::UpdateParam}); };
}

/// For goals that may have been reached already: `test` runs at once, and at every event.
Listener Tests(const Event<>& event, void (*test)(NewbieTask&)) {
    // A test may pass again at later events. For a goal of one step that does no harm, because
    // `UpdateParam` returns at once when the row is completed.
    return [&event, test](NewbieTask& task) {
        event.Register({&task, [&task, test] { test(task); }});
        test(task);
    };
}

int ParameterOf(const NewbieTask& task) { return task.taskData->infoNumParame; }

void CountLandings(NewbieTask& task) {
    const auto count = [&task](int difficulty) {
        if (difficulty == ParameterOf(task)) task.UpdateParam();
    };
    Events::Newbie_CompleteBeachLanding.Register({&task, count});
}

void TestVip(NewbieTask& task) {
    if (Player::player->data->HadFreeVip || Player::player->data->VipTime != DateTime::Min()) task.UpdateParam();
}

void TestWeaponTypes(NewbieTask& task) {
    int owned = 0;
    for (const WeaponType type : {WeaponType::CompositeArch, WeaponType::Hidden, WeaponType::HandArch}) {
        // Adds at most 1 for each type, however many weapons of it are owned: two Hidden and one
        // HandArch make 2.
        owned += WeaponSystem::Instance().weaponList.Any(
            [type](const Ref<WeaponInfo>& weapon) { return weapon->type == type && weapon->IsOwned(); });
    }
    // Progress catches up with the count. With 1 step stored and 2 types owned it takes one step;
    // when nothing is new it takes none.
    for (int step = task.Progress(); step < owned; ++step) task.UpdateParam();
}

void TestWeapon(NewbieTask& task) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(ParameterOf(task));
    if (weapon && weapon->IsOwned()) task.UpdateParam();
}

void TestOtherTasks(NewbieTask& task) {
    const auto& tasks = NewbieTaskController::Instance().newbieTasks;
    // The first task is the final one, whose own test this is; including it would keep the goal
    // out of reach. A task that is still locked does not count as done, even if its goal is met,
    // so unlocking such a task raises the event again. When the final task completes, its own
    // event leads back here, and `UpdateParam` returns because the row is already marked.
    if (std::all_of(tasks.begin() + 1, tasks.end(), [](const auto& other) { return other->IsDone(); }))
        task.UpdateParam();
}

void TestMission(NewbieTask& task) {
    if (ChapterController::Instance().IsMissionComplete(ParameterOf(task))) task.UpdateParam();
}

void TestCups(NewbieTask& task) {
    // At least, not exactly, as one win may pass over the number asked for.
    if (Player::player->data->maxcup >= ParameterOf(task)) task.UpdateParam();
}

// Where it leads

void Leave(WinName window, OpenFlag flag = OpenFlag::Ignore, Args args = {}) {
    // The task window closes before the next one opens.
    UIController::Instance().CloseWin(WinName::NewbieTaskWindowUI);
    UIController::Instance().OpenWin(window, flag, std::move(args));
}

Target To(WinName window) {
    return [window](const NewbieTask&) { Leave(window); };
}

Target ToShop(NewGiftType page) {
    return [page](const NewbieTask&) { Leave(WinName::GiftBagUI, OpenFlag::Popup, {page}); };
}

Target Unless(bool (*isLocked)(), Target target) {
    // The lock is asked at each press, not when the table is built, so a mode that opens later
    // needs no refresh. Both parts are copied into the result, which lets one guarded target be
    // wrapped in another.
    return [=](const NewbieTask& task) { isLocked() ? BlackFlyTipSpawner::Say("NewbieTask03") : target(task); };
}

void EnterLobby(WinName gate, WinName lobby) {
    EquipmentSystem::Instance().Init();
    // The gate window gets this callback as its argument; the lobby opens when the callback runs,
    // not here.
    const Completion<> enter = [lobby] { UIController::Instance().OpenWin(lobby); };
    Leave(gate, OpenFlag::Ignore, {enter});
}

void ToGVE(const NewbieTask&) { EnterLobby(WinName::GVEDownloadUI, WinName::GVEmainUI); }

void ToPVP(const NewbieTask&) {
    LocalFileMgr::SetInt(ConstKey::NewSeasonPVPItemRedPoint, 0);
    EnterLobby(WinName::PVPDownloadUI, WinName::PVPmainUI);
}

void ToLanding(const NewbieTask& task) { Leave(WinName::BeachLandingUI, OpenFlag::Ignore, {ParameterOf(task)}); }

// Does not go through `Leave`, so the task window stays open beneath.
void ToVip(const NewbieTask&) { UIController::Instance().PopupWin(WinName::PremiumPopUI); }

void ToWeapon(const NewbieTask& task) {
    const Ref<WeaponInfo> weapon = WeaponSystem::Instance().GetWeapon(ParameterOf(task));
    Leave(WinName::BuyingWeaponsUI, OpenFlag::Ignore, {WinName::BuyingWeaponsUI, weapon->type, weapon, false});
}

// Each entry holds the listener, then the target. An empty target is allowed, as `GoToTask` checks
// for it; an empty listener is not, since `Listen` calls it unchecked, which is why LoginDay has
// one that does nothing. OpenPVPBox guards twice: first on the seal, then, inside `pvp`, on the
// mode itself.
std::map<std::string, NewbieTask::Kind> AllKinds() {
    using namespace Events;
    const Target missions = To(WinName::LevelSelectUI);
    const Target pvp = Unless([] { return Player::player->PVPLock(); }, ToPVP);
    return {
        {"CompleteBeachLanding", {CountLandings, ToLanding}},
        {"CompleteGVE", {Counts(Newbie_CompleteGVE), Unless([] { return !Player::player->GVEUnLock(); }, ToGVE)}},
        {"CompletePVP", {Counts(Newbie_CompletePVP), pvp}},
        {"FreeAds", {Counts(Newbie_ReceiveFreeDiamond), ToShop(NewGiftType::adGift)}},
        {"FreeVIP", {Tests(Newbie_FreeVIP, TestVip), ToVip}},
        {"HeadShot", {Counts(Newbie_HeadShot), missions}},
        {"LoginDay", {[](NewbieTask&) { /* Unlocking counts its step. */ }, {}}},
        {"OpenGVEBox",
         {Counts(Newbie_OpenGVEBox), Unless([] { return !Player::player->CheckGVEMagickaUnlock(); }, ToGVE)}},
        {"OpenPVPBox", {Counts(Newbie_OpenPVPBox), Unless([] { return !Player::player->data->SealUnlock; }, pvp)}},
        {"OwnTypeWeapon", {Tests(Newbie_OwnTypeWeapon, TestWeaponTypes), To(WinName::WeaponTypeUI)}},
        {"OwnWeapon", {Tests(Newbie_OwnWeapon, TestWeapon), ToWeapon}},
        {"PassAllTask", {Tests(Newbie_PassTask, TestOtherTasks), {}}},
        {"PassDailyMission", {Counts(Newbie_PassDailyMission), missions}},
        {"PassMission", {Tests(Newbie_PassMission, TestMission), missions}},
        // GambleSystem::IsLock is true once the mode is open.
        {"PlayGamble", {Counts(Newbie_PassGamble), Unless([] { return !GambleSystem::IsLock(); }, missions)}},
        {"PVPCup", {Tests(Newbie_PVPCup, TestCups), pvp}},
        {"PVPKill", {Counts(Newbie_PVPKill), pvp}},
        {"ReceiveFreeDiamond", {Counts(Newbie_ReceiveFreeDiamond), {}}},
        {"Recharge", {Counts(Event_RechargeTask), ToShop(NewGiftType::Diamonds)}},
        {"UpEquipment", {Counts(Event_UpWeaponTask), To(WinName::LevelUpUI)}},
    };
}

}  // namespace

const NewbieTask::Kind& NewbieTask::KindNamed(const std::string& name) {
    // Built at the first call and kept until the program ends. Tasks hold references into it, so
    // it must not be changed or rebuilt afterwards.
    static const std::map<std::string, Kind> kinds = AllKinds();
    const auto found = kinds.find(name);
    // The name has to match exactly, including case. The throw leaves the constructor of the task,
    // so one bad row stops `Init` while it is building the list.
    if (found == kinds.end()) throw Error(fmt::format("There is no newbie task kind '{}'", name));
    return found->second;
}

}  // namespace game
