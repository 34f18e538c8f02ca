/*
 * Turns deaths, game events and the state of the battle into won or lost objectives. Deaths arrive
 * through OnAiDead and other happenings through listeners set up in Construct; both only update
 * counters and flags, which IsSuccess and IsFail then read. Many kinds ignore what happens before
 * IsStart, while others count from the moment they listen. Kinds that depend on the result stay
 * unmet until the battle reports one. The registration lines tie the classes to names, since most
 * of them are visible only here.
 */
#include "game/battle/objectives/Objectives.h"

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "game/battle/KillWayInfo.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/aspects/BattlePlayerCtrl.h"
#include "game/battle/hit/Hit.h"
#include "game/battle/objectives/BattleTaskCtrl.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Parsing.h"
#include "game/player/Role.h"
#include "game/player/arrows/LastArrow.h"
#include "game/player/weapons/Weapon.h"
#include "game/progression/weapons/WeaponInfo.h"

namespace game {

namespace GameTask {
namespace {

// The battle is dereferenced unchecked, so callers need a current battle of this type.
BattlePVEController& Battle() { return *game::Battle<BattlePVEController>(); }

// Without a task controller the answer is false, so objectives that wait for the result simply
// stay unmet.
bool IsGameResult() { return Battle().TaskCtrl && Battle().TaskCtrl->IsGameResult; }

bool IsEnemy(const AIBase& ai) { return ai.AiInfo->aiType == AIType::Enemy; }

bool IsKey(const AIBase& ai) { return ai.AiInfo->isKey; }

bool IsFriend(const AIBase& ai) { return ai.AiInfo->aiType == AIType::Friend; }

bool IsHeadShot(const Ref<IHitObject>& hit) { return hit && hit->hitMaterial == HitMaterial::Head; }

/// The shot that makes `needed` kills of those that qualify. Without one, the candidates are forgotten.
Ref<LastArrow> PickShot(List<Ref<LastArrow>>& shots, int needed, const std::function<bool(const AIBase&)>& qualifies) {
    for (const Ref<LastArrow>& shot : shots) {
        // The order of the tests matters: needed drops only for a shot that has a character and
        // qualifies. With needed 2 and shots at a key character, another one and a key character,
        // the third is returned. The caller's list is kept on success and emptied otherwise.
        if (shot->ai && qualifies(*shot->ai) && --needed == 0) return shot;
    }
    shots.Clear();
    return nullptr;
}

// Kills, deaths and escapes

class KillAllEnemy : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;

    /// A node with nobody to kill is won once the player holds the battle, not before its briefing has shown.
    bool IsSuccess() override {
        // An unset allCount means that the characters haven't been counted yet, which must not be
        // mistaken for a count of zero.
        if (!allCount || nowCount < *allCount) return false;
        return *allCount > 0 || BattleCtrl<BattlePlayerCtrl>()->canBeControl;
    }

    /// The count waits until the node has made its characters.
    void OnBattleRunning() override {
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        // The count is taken once; characters who arrive later don't raise it.
        if (allCount || actors->isNexting) return;
        const int repeating = Battle().Data.CurNodeDelayCreateNPC;
        // Enemies from repeating rows are left out while a repeating number is set, or they would
        // come on top of it. With 5 repeating and 4 enemies present, one of them from such a row,
        // the count is 5 + 3 = 8. With 0 repeating, all 4 count.
        allCount = repeating + actors->GetAiList().CountIf([repeating](const Ref<AIBase>& ai) {
            return IsEnemy(*ai) && (repeating == 0 || !IsFromRepeatingSpawn(*ai));
        });
    }

private:
    static bool IsFromRepeatingSpawn(const AIBase& ai) {
        return Battle().CurNodeInfo->aiInfo->aiItems.Any(
            [&](const Ref<AIItem>& row) { return row->isTTT && row->UID == ai.AiInfo->UID; });
    }

    // The condition adds 0 or 1, so deaths before the start and deaths of others leave the count
    // alone.
    void OnAiDead(const Death& death) override { nowCount += IsStart && IsEnemy(*death.ai); }

    std::optional<int> allCount;
    int nowCount = 0;
};
REGISTER_OBJECTIVE(KillAllEnemy);

class KillKeyAI : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    bool IsSuccess() override { return isDone; }
    // One kill decides this objective, so the first shot at a key character is the one.
    Ref<LastArrow> GetLastArrow() override { return PickShot(lastArrows, 1, &IsKey); }

private:
    void OnAiDead(const Death& death) override { isDone |= IsStart && IsKey(*death.ai); }

    bool isDone = false;
};
REGISTER_OBJECTIVE(KillKeyAI);

class KillNumberEnemy : public KillCount {
public:
    using KillCount::KillCount;

private:
    bool Qualifies(const AIBase& ai) const override { return IsEnemy(ai); }
};
REGISTER_OBJECTIVE(KillNumberEnemy);

class FriendDie : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    bool IsFail() override { return isFriendDie; }

protected:
    void OnAiDead(const Death& death) override { isFriendDie |= IsStart && IsFriend(*death.ai); }

    // Shared with the delayed kind, which sets it from its timer instead of at the death.
    bool isFriendDie = false;
};
REGISTER_OBJECTIVE(FriendDie);

class FriendDieDelay : public FriendDie {
public:
    using FriendDie::FriendDie;

    void Dispose() override {
        // The delayed callback writes to this object, so it has to be stopped before the base is
        // disposed.
        delay.Stop();
        FriendDie::Dispose();
    }

private:
    void OnAiDead(const Death& death) override {
        // Only the first death starts the wait; another during it neither restarts nor extends it.
        // With param3 at 2, friends dying at 10 and 11 seconds lose the objective at 12.
        if (IsStart && IsFriend(*death.ai) && !delay.IsRunning())
            delay = Delay::Seconds(Util::ToFloat(item->param3), {this, [this] { isFriendDie = true; }});
    }

    RoutineHandle delay;
};
REGISTER_OBJECTIVE(FriendDieDelay);

/// Wins or loses, by the list that it is in.
class KeyAIFleeSuccess : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    bool IsSuccess() override { return hasFled; }
    bool IsFail() override { return hasFled; }

private:
    void Construct() override {
        GameTaskItem::Construct();
        Listen(Events::Event_Ai_Change_Station, {this, &KeyAIFleeSuccess::OnStateChanged});
    }

    void OnStateChanged(const Ref<AIBase>& ai, AIState state, AIState) {
        // The flag latches, so a later change of state doesn't undo the escape.
        hasFled |= IsStart && IsKey(*ai) && state == AIState::EvacuateSuccess;
    }

    bool hasFled = false;
};
REGISTER_OBJECTIVE(KeyAIFleeSuccess);

class PlayerDead : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    bool IsFail() override { return IsStart && Role::Current() && Role::Current()->isDead; }
};
REGISTER_OBJECTIVE(PlayerDead);

// Counters

/// Met when something has happened `param1` times since the battle began.
class Counter : public GameTaskItem, public INumberBranchTask {
public:
    // setCount is inherited, so it can't go in the initializer list.
    explicit Counter(const Ref<TaskItem>& item) : GameTaskItem(item) { setCount = Util::ToInt(param1); }
    bool IsSuccess() override { return nowCount >= setCount; }

protected:
    void Count() {
        // The count goes up first, so both OnChanged and the listeners of BranchTaskChanged see
        // the new number. Subclasses that add to nowCount directly skip both notices.
        OnChanged(++nowCount);
        Events::BranchTaskChanged.Dispatch();
    }
};

class HeadKillSomeBody : public Counter {
public:
    using Counter::Counter;

private:
    void OnAiDead(const Death& death) override {
        // A set killerAI means that another character made the kill, which doesn't count here.
        if (IsHeadShot(death.hit) && !death.ai->killerAI) Count();
    }
};
REGISTER_OBJECTIVE(HeadKillSomeBody);

template <HitMaterial... kParts>
class PartKills : public Counter {
public:
    using Counter::Counter;

private:
    void OnAiDead(const Death& death) override {
        // True when the hit material equals any one of kParts: the limbs kind counts ArmL or LegR
        // but not Body. A death without a hit counts for no part.
        if (death.hit && ((death.hit->hitMaterial == kParts) || ...)) Count();
    }
};

using BodyKillSomeBody = PartKills<HitMaterial::Body>;
using LimbsKillSomeBody = PartKills<HitMaterial::ArmL, HitMaterial::ArmR, HitMaterial::LegL, HitMaterial::LegR>;
REGISTER_OBJECTIVE(BodyKillSomeBody);
REGISTER_OBJECTIVE(LimbsKillSomeBody);

class PropKillSomeBody : public Counter {
public:
    using Counter::Counter;

private:
    void OnAiDead(const Death& death) override {
        // Only the first kill way decides; an environmental one further down the list doesn't
        // count. The empty check has to come before First.
        if (!death.ways.IsEmpty() && death.ways.First()->killWay == KillWay::Environmentalkiller) Count();
    }
};
REGISTER_OBJECTIVE(PropKillSomeBody);

// The event is a template argument, so each event makes its own class and must be an object with
// static storage.
template <const Event<>& kEvent>
class EventCounter : public Counter {
public:
    using Counter::Counter;

private:
    void Construct() override {
        Counter::Construct();
        Listen(kEvent, {this, [this] { Count(); }});
    }
};

using SmashNSceneProp = EventCounter<Events::Event_PropsBroken>;
REGISTER_OBJECTIVE(SmashNSceneProp);

class BreakNSceneProp : public EventCounter<Events::Event_BreakProps> {
public:
    using EventCounter::EventCounter;
    // A target of 0 would be met before anything broke, so at least one break is required.
    bool IsSuccess() override { return nowCount >= Max(setCount, 1); }
};
REGISTER_OBJECTIVE(BreakNSceneProp);

class NAmmoVictory : public EventCounter<Events::Event_PlayerShot> {
public:
    using EventCounter::EventCounter;
    // Here the target is a ceiling, the reverse of Counter: with 3 allowed, 3 shots win and 4
    // don't. Until the result is in, the answer is false however few were fired.
    bool IsSuccess() override { return Battle().IsResult && nowCount <= setCount; }
    bool IsResultRun() const override { return true; }
    bool ShowsNumber() const override { return false; }
};
REGISTER_OBJECTIVE(NAmmoVictory);

class KillNSomeBodyVictory : public Counter {
public:
    using Counter::Counter;
    // Also a ceiling, judged at the result. Every reported death goes towards it, whichever side
    // it was on.
    bool IsSuccess() override { return IsGameResult() && nowCount <= setCount; }
    bool IsResultRun() const override { return true; }

private:
    void OnAiDead(const Death&) override { Count(); }
};
REGISTER_OBJECTIVE(KillNSomeBodyVictory);

/// Fails once the first node's enemies are dead without enough head shots.
class HeadShotNEnemy : public Counter {
public:
    using Counter::Counter;
    // Judged as a failure only when the enemies have run out. With 5 enemies and 3 head shots
    // wanted, the fifth kill fails it if only 2 were head shots. Success is inherited and comes
    // with the third head shot.
    bool IsFail() override { return killCount >= allCount && nowCount < setCount; }

private:
    void OnAiDead(const Death& death) override {
        // An enemy killed by another character raises neither count.
        if (!IsStart || !IsEnemy(*death.ai) || death.ai->killerAI) return;
        ++killCount;
        nowCount += IsHeadShot(death.hit);
    }

    // Read once, when the objective is made, from the node current at that time. It counts rows,
    // not characters, and doesn't follow later nodes.
    const int allCount = Battle().GetCurNodeInfo()->aiInfo->aiItems.CountIf(
        [](const Ref<AIItem>& row) { return row->camp == AIType::Enemy; });
    int killCount = 0;
};
REGISTER_OBJECTIVE(HeadShotNEnemy);

/// Fails at a number of deaths on the side that `param2` names.
class CampKillSomeBody : public Counter {
public:
    using Counter::Counter;
    /// A row that names no side makes no objective.
    static bool Accepts(const Ref<TaskItem>& item) { return TryParseEnum<AIType>(item->param2).has_value(); }
    // This kind can only be lost, so the inherited test, which would win at the same count, is
    // switched off.
    bool IsSuccess() override { return false; }
    bool IsFail() override { return nowCount >= setCount; }

private:
    void OnAiDead(const Death& death) override { nowCount += IsStart && death.ai->AiInfo->aiType == needKillAiType; }

    // Reads the same param2 that Accepts tests, so a row that was let through has a name that
    // parses. The base is built first, which makes item usable here.
    const AIType needKillAiType = Util::ToEnum<AIType>(item->param2);
};
REGISTER_OBJECTIVE(CampKillSomeBody);

/// Met by a number of arrows that were blocked or shrugged off.
class HitKeyAINumber : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    // A missing or zero param1 still asks for one arrow.
    bool IsSuccess() override { return hits >= Max(Util::ToInt(param1), 1); }

private:
    void Construct() override {
        GameTaskItem::Construct();
        Listen(Events::Event_ArrowBeBlocked, {this, [this] { ++hits; }});
    }

    int hits = 0;
};
REGISTER_OBJECTIVE(HitKeyAINumber);

// Judged at the result

class ResultCheck : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    bool IsResultRun() const override { return true; }
};

class NoUseEagleEye : public ResultCheck {
public:
    using ResultCheck::ResultCheck;
    bool IsSuccess() override { return IsGameResult() && !Battle().Data.IsUseEagleEye; }
};
REGISTER_OBJECTIVE(NoUseEagleEye);

class NoAlertEnemyVictory : public ResultCheck {
public:
    using ResultCheck::ResultCheck;
    bool IsSuccess() override { return Battle().IsResult && !isAlert; }

private:
    void Construct() override {
        ResultCheck::Construct();
        Listen(Events::Event_Ai_Change_Station, {this, &NoAlertEnemyVictory::OnStateChanged});
    }

    void OnStateChanged(const Ref<AIBase>&, AIState state, AIState) {
        // Entering any of these states, by any character, spoils the objective for good; isAlert
        // is never reset.
        static const List<AIState> kAlarmed = {AIState::Attack,   AIState::Scare,           AIState::Warning,
                                               AIState::Evacuate, AIState::EvacuateSuccess, AIState::Scream};
        isAlert |= kAlarmed.Contains(state);
    }

    bool isAlert = false;
};
REGISTER_OBJECTIVE(NoAlertEnemyVictory);

template <WeaponType kType>
class WinWith : public ResultCheck {
public:
    using ResultCheck::ResultCheck;

    bool IsSuccess() override {
        const Ref<Role> role = Role::Current();
        // The composite bow waits for the battle's own result flag, the other weapons for the task
        // controller's.
        const bool isDecided = kType == WeaponType::CompositeArch ? Battle().IsResult : IsGameResult();
        // What counts is the weapon held when the question is asked, not what was used earlier.
        // Without a role or a weapon the answer is false.
        return isDecided && role && role->weapon && role->weapon->info->type == kType;
    }
};

// A template instance has no plain class name to register under, so the name is given as text.
REGISTER_OBJECTIVE_AS(WinWith<WeaponType::CompositeArch>, "UseCompositeBowVictory");
REGISTER_OBJECTIVE_AS(WinWith<WeaponType::HandArch>, "UseHandCrossbowVictory");
REGISTER_OBJECTIVE_AS(WinWith<WeaponType::Hidden>, "UseHiddenVictory");

class DontKillAnyone : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    bool IsSuccess() override { return IsGameResult() && !hasKilled; }
    std::string GetDescription() const override { return Tr("File27"); }
    bool ShowsNumber() const override { return false; }

private:
    // Any reported death spoils it, whichever side died and whoever caused it.
    void OnAiDead(const Death&) override { hasKilled = true; }

    bool hasKilled = false;
};
REGISTER_OBJECTIVE(DontKillAnyone);

// Events

enum class Outcome { Wins, Loses };

/// Decided once the event has been raised, even before its node began.
template <const Event<>& kEvent, Outcome kOutcome>
class EventFlag : public GameTaskItem {
public:
    using GameTaskItem::GameTaskItem;
    // The outcome is fixed at compile time: a Wins flag can never fail and a Loses flag can never
    // succeed.
    bool IsSuccess() override { return flag && kOutcome == Outcome::Wins; }
    bool IsFail() override { return flag && kOutcome == Outcome::Loses; }

private:
    void Construct() override {
        GameTaskItem::Construct();
        Listen(kEvent, {this, [this] { flag = true; }});
    }

    bool flag = false;
};

using BombExplode = EventFlag<Events::Event_DetonateBombs, Outcome::Loses>;
using QTESucceed = EventFlag<Events::QTESucceed, Outcome::Wins>;
using ReachPosition = EventFlag<Events::Event_ReachPosition, Outcome::Wins>;
REGISTER_OBJECTIVE(BombExplode);
REGISTER_OBJECTIVE(QTESucceed);
REGISTER_OBJECTIVE(ReachPosition);

class QTEFail : public EventFlag<Events::QTEFail, Outcome::Loses> {
public:
    using EventFlag::EventFlag;
    std::string GetDescription() const override { return Tr("File25"); }
    bool ShowsNumber() const override { return false; }
};
REGISTER_OBJECTIVE(QTEFail);

}  // namespace

Ref<TaskItem> LevelCompleteTask() {
    // Every call builds a new row, so two callers never share one.
    const Ref<TaskItem> row = New<TaskItem>();
    row->taskName = TaskID::LevelComplete;
    row->taskDescrip = "File04";
    return row;
}

REGISTER_OBJECTIVE(KillSpecialNpc);
REGISTER_OBJECTIVE(KillSomeKeyAI);
REGISTER_OBJECTIVE(NTimeVictory);
REGISTER_OBJECTIVE(NTimeSkip);

KillSpecialNpc::KillSpecialNpc(const Ref<TaskItem>& item) : GameTaskItem(item) {
    // "12|15" lists 12 and 15. An empty param1 is read as "0", which keeps one entry in the list;
    // an empty list would count as success from the start.
    for (const std::string& id : Split(param1.empty() ? "0" : param1, '|')) ids.Add(Util::ToInt(id));
}

void KillSpecialNpc::OnAiDead(const Death& death) {
    // One death serves both uses. With 12 and 15 listed, the death of 12 sets isFail at once but
    // leaves 15, so IsSuccess has to wait for that one too.
    if (IsStart) isFail |= ids.RemoveIf([&](int id) { return id == death.ai->AiInfo->UID; }) > 0;
}

Ref<LastArrow> KillSpecialNpc::GetLastArrow() {
    // Matches only when a single id is left and the shot is at that character; with two left, no
    // shot decides.
    return PickShot(lastArrows, 1, [this](const AIBase& ai) { return ids == List<int>{ai.AiInfo->UID}; });
}

KillCount::KillCount(const Ref<TaskItem>& item) : GameTaskItem(item), setCount(Util::ToInt(param1)) {}

void KillCount::OnAiDead(const Death& death) {
    if (!IsStart || !Qualifies(*death.ai)) return;
    ++nowCount;
    // Called after the increment, so whoever hears of the change reads the new count.
    OnCounted();
}

Ref<LastArrow> KillCount::GetLastArrow() {
    // The dead are counted from the battle's characters, not from nowCount, which also takes in
    // deaths from before the start.
    const int dead = BattleCtrl<BattleAICtrl>()->GetAiList().CountIf(
        [this](const Ref<AIBase>& ai) { return ai->isDead && Qualifies(*ai); });
    // With a target of 3 and 2 dead, the next qualifying shot decides. With none dead, the
    // candidates must hold 3 qualifying shots, and the third is picked.
    return PickShot(lastArrows, setCount == dead + 1 ? 1 : setCount,
                    [this](const AIBase& ai) { return Qualifies(ai); });
}

bool KillSomeKeyAI::Qualifies(const AIBase& ai) const { return IsKey(ai); }

void KillSomeKeyAI::OnCounted() { Events::TaskKillSomeKeyAIChanged.Dispatch(); }

TimedTask::TimedTask(const Ref<TaskItem>& item) : GameTaskItem(item), setTime(Util::ToFloat(param1)) {}

// With exactly 0 left this is not yet a win, and IsFail, which needs a negative rest, isn't true
// either.
bool NTimeVictory::IsSuccess() { return Battle().IsResult && GetRemainTime() > 0; }

}  // namespace GameTask

}  // namespace game
