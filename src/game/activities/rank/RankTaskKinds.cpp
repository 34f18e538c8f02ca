/*
 * Defines how each kind of rank task counts, as a table of rows built from a few shared patterns.
 * A battle kind first tests the battle against its filters, then reads a measure or a place and
 * changes the task's counters; the other kinds react to chests, seals, purchases, stamina and
 * similar events. The handlers keep no state of their own: the completions and a helper value,
 * such as a streak or the last counted hour, live in the task. The table is built at the first
 * lookup by name, and tasks then refer to its rows for as long as they live.
 */
#include "game/activities/rank/RankTaskKinds.h"

#include "game/battle/BattleController.h"
#include "game/battle/kinds/pvp/BattlePVPController.h"
#include "game/battle/kinds/pvp/PVPScoring.h"
#include "game/data/profile/EnergyValue.h"
#include "game/data/profile/Player.h"
#include "game/data/tables/PVPTables.h"
#include "game/progression/equipment/EquipmentSystem.h"
#include "game/progression/equipment/RoleSuitInfo.h"
#include "game/pvp/PVPController.h"
#include "game/pvp/seals/SealInfo.h"

namespace game::RankTaskKinds {
namespace {

using Kind = TaskBase::Kind;
using E = PVPRankListTaskEnum;
using L = Lead;
using Config = PVPBattleInfoConfig;

// Which battles a kind accepts

enum Filter : unsigned {
    // Each filter is one bit, so a kind can join several with "|", and a battle must then pass all
    // of them.
    kNone = 0,
    kSolo = 1 << 0,
    kTeam = 1 << 1,
    /// The suit level of the match's role reaches argument 0.
    kSuit = 1 << 2,
    /// A seal of at least quality argument 0 was equipped.
    kQuality = 1 << 3,
    /// A seal named argument 0 was equipped.
    kName = 1 << 4,
    /// At least argument 0 seals of at least quality argument 1.
    kSealCount = 1 << 5,
    /// The match ran on map argument 0.
    kMap = 1 << 6,
};

// Several filters read argument 0, each in its own sense: a suit level, a quality, a name, a count
// or a map. Two of those in one kind would test the same argument twice, so the kinds below pair
// at most one of them with the solo or team filter.
bool Accepts(const TaskBase& task, const Config& config, unsigned filters) {
    if ((filters & kSolo) && !config.isSingle) return false;
    if ((filters & kTeam) && config.isSingle) return false;
    if (filters & kSuit) {
        // A battle without a role fails here, even when the wanted level is 0.
        if (!config.role || config.role->GetSuitLevel() < task.Arg(0)) return false;
    }
    if (filters & (kQuality | kName | kSealCount)) {
        const List<Ref<SealInfo>>& seals = config.equipedSeal;
        const auto atLeast = [&](int quality) {
            return seals.Where([&](const Ref<SealInfo>& seal) { return static_cast<int>(seal->quality) >= quality; })
                .Count();
        };
        if ((filters & kQuality) && atLeast(task.Arg(0)) == 0) return false;
        // The name is compared as text, and a task without arguments accepts no seal.
        if ((filters & kName) &&
            !seals.Any([&](const Ref<SealInfo>& seal) { return !task.args.IsEmpty() && seal->Name() == task.args[0]; }))
            return false;
        // With arguments "2_3", equipped seals of quality 3, 4 and 1 pass, because two of them
        // reach quality 3.
        if ((filters & kSealCount) && atLeast(task.Arg(1)) < task.Arg(0)) return false;
    }
    if ((filters & kMap) && config.map != task.Arg(0)) return false;
    return true;
}

// What a kind reads of a battle

enum class Measure { Score, Kills, Hits, HeadShots, HeadShotKills, Streak, LongestLife, TotalAlive, CappedTotal };

/// The most seconds of survival that the capped measure counts.
constexpr int kSurvivalCap = 150;

int Read(Config& config, Measure measure) {
    switch (measure) {
        case Measure::Score: return config.score;
        case Measure::Kills: return config.kill;
        case Measure::Hits: return config.hit;
        case Measure::HeadShots: return config.headShot;
        case Measure::HeadShotKills: return config.headShotKill;
        case Measure::Streak: return config.continuousKill;
        case Measure::LongestLife: return config.survivalTime();
        case Measure::TotalAlive: return config.survivalTotalTime();
        // The cap applies to the total time alive: 200 seconds count as 150, and 90 stay 90.
        case Measure::CappedTotal: return std::min(config.survivalTotalTime(), kSurvivalCap);
    }
    return 0;
}

// Adds to the capped count, so the stored number does not keep growing past the limit: with a
// limit of 5 it may reach 6, but the next completion again starts from 5 and stores 6.
void AddOne(TaskBase& task, int count = 1) { task.SetCompleteNum(task.CompleteNum() + count); }

// How a battle changes the counters

/// Keeps the best value.
Kind Best(E id, Lead lead, unsigned filters, Measure measure) {
    // The lambda copies the filters and the measure, since the row outlives this call. `lastScore`
    // changes on every accepted call, while the best value changes only when `save` is set.
    return {.id = id, .leads = lead, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                const int value = Read(config, measure);
                task.lastScore = value;
                if (!save) return;
                // With a best of 7, a battle of 5 leaves 7 and a battle of 9 makes it 9. The value
                // itself is the number of completions, so at 2 points each that is worth 18
                // points.
                if (task.CompleteNum() <= value) task.SetCompleteNum(value);
                task.SetSqlData();
            }};
}

/// A completion for each battle that reaches argument `threshold`.
Kind Threshold(E id, Lead lead, unsigned filters, Measure measure, int threshold) {
    return {.id = id, .leads = lead, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                const int value = Read(config, measure);
                task.lastScore = value;
                if (!save) return;
                // The size of the excess does not matter: with a threshold of 10, battles of 10
                // and of 25 each add one completion, and a battle of 9 adds none.
                if (value >= task.Arg(threshold)) AddOne(task);
                task.SetSqlData();
            }};
}

constexpr int kNoPlaceTest = -1;

/// A completion for each accepted battle, or for each that ends in one of the first argument `place` places.
Kind Count(E id, Lead lead, unsigned filters, int place = kNoPlaceTest) {
    return {.id = id, .leads = lead, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                // Places count from 0 here, so an argument of 3 accepts the indexes 0, 1 and 2.
                if (place == kNoPlaceTest || config.index < task.Arg(place)) AddOne(task);
                if (save) task.SetSqlData();
            }};
}

/// The team's win: the winning team is listed first.
constexpr int kTeamWon = -1;
// An index in the battle's list, counted from 0, so the first four entries are the winners.
constexpr int kLastWinningPlace = 3;

/// Completes once after argument `target` accepted battles in a row in one of the first argument `place` places.
Kind Streak(E id, Lead lead, unsigned filters, int target, int place) {
    // The helper value holds the length of the current streak, which is stored with the task and
    // so carries on from one session to the next.
    return {.id = id, .leads = lead, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                const bool kept =
                    place == kTeamWon ? config.index <= kLastWinningPlace : config.index < task.Arg(place);
                if (kept) {
                    task.SetCompleteArg(task.CompleteArg() + 1);
                } else if (task.CompleteArg() < task.Arg(target)) {
                    // A broken streak starts again from 0 only while the target is unmet. With a
                    // target of 3, two good battles and a bad one give 0; after three good ones a
                    // bad battle leaves the streak at 3 and the task complete.
                    task.SetCompleteArg(0);
                }
                // Sets 1 instead of adding, so battles after the target earn no further
                // completion.
                if (task.CompleteArg() >= task.Arg(target)) task.SetCompleteNum(1);
                if (save) task.SetSqlData();
            }};
}

/// A completion for every argument `every` accepted battles.
Kind EveryN(E id, Lead lead, unsigned filters, int every) {
    // The helper value holds the battles since the last completion. With an argument of 3, seven
    // accepted battles give two completions and leave 1. A missing argument reads as 0, which
    // makes every accepted battle a completion.
    return {.id = id, .leads = lead, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                task.SetCompleteArg(task.CompleteArg() + 1);
                if (task.CompleteArg() >= task.Arg(every)) {
                    AddOne(task);
                    task.SetCompleteArg(0);
                }
                if (save) task.SetSqlData();
            }};
}

// Kinds that hear other events

Kind OnValue(E id, Lead lead, RankTaskKinds::Hears hears, std::function<void(TaskBase&, int)> effect) {
    // The effect does the counting and the storing itself; this only ties it to the event it
    // hears.
    return {.id = id, .leads = lead, .hears = hears, .value = std::move(effect)};
}

Kind OnPlain(E id, Lead lead, RankTaskKinds::Hears hears, std::function<void(TaskBase&)> effect) {
    return {.id = id, .leads = lead, .hears = hears, .plain = std::move(effect)};
}

Kind OnSeal(E id, Lead lead, std::function<void(TaskBase&, const SealInfo&, int)> effect) {
    return {.id = id, .leads = lead, .hears = Hears::GetSeal, .seal = std::move(effect)};
}

/// Counts each delivery that passes `test`, and stores only those.
std::function<void(TaskBase&, int)> CountIf(std::function<bool(const TaskBase&, int)> test) {
    // The test receives the task as well as the value, so it can compare the delivery with the
    // task's own arguments.
    return [test](TaskBase& task, int value) {
        if (!test(task, value)) return;
        AddOne(task);
        task.SetSqlData();
    };
}

// Sets the count to 1, so a goal that is reported again is not counted twice.
void Complete(TaskBase& task) {
    task.SetCompleteNum(1);
    task.SetSqlData();
}

// A role without suit information counts as level 0.
int SuitLevel(int roleId) {
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(roleId);
    return suit ? suit->GetSuitLevel() : 0;
}

// Arguments "4_10" ask for suit level 10 on role 4; the form below has no role and takes the level
// as argument 0.
bool EquipmentLevelReached(const TaskBase& task) { return SuitLevel(task.Arg(0)) >= task.Arg(1); }
bool AnyEquipmentLevelReached(const TaskBase& task) {
    return EquipmentSystem::Instance().GetRoleSuitInfoMaxLevel() >= task.Arg(0);
}

/// A task whose goal may have been met before it started completes at once and does not listen.
std::function<bool(TaskBase&)> CompletesIf(bool (*reached)(const TaskBase&)) {
    // The returned function is a start handler: true lets the task listen for its event, false
    // keeps it from registering.
    return [reached](TaskBase& task) {
        if (!reached(task)) return true;
        Complete(task);
        return false;
    };
}

int CurrentMap() {
    // Every link is checked, because the task may ask when no PVP match is running or its level
    // data is not there; the map is then 0.
    const Ref<BattlePVPController> match = Battle<BattlePVPController>();
    return match && match->PVPLevel && match->PVPLevel->selfData ? match->PVPLevel->selfData->map : 0;
}

List<Kind> EventKinds() {
    List<Kind> kinds;
    // A chest of level 1 counts for this kind alone, while one of level 2 counts for this and for
    // the senior kind below, since both hear the same event.
    kinds.Add(OnValue(E::OpenSealChest, L::SealChests, Hears::OpenChest,
                      CountIf([](const TaskBase&, int level) { return level != 0; })));
    kinds.Add(OnValue(E::OpenSealSeniorChest, L::SealChests, Hears::OpenChest,
                      CountIf([](const TaskBase&, int level) { return level > 1; })));
    // One delivery can bring several seals, and each is a completion: a delivery of 3 adds 3.
    kinds.Add(OnSeal(E::GetAnySeal, L::SealChests, [](TaskBase& task, const SealInfo&, int num) {
        AddOne(task, num);
        task.SetSqlData();
    }));
    kinds.Add(OnValue(E::UpAnyEquipment, L::Equipment, Hears::LevelUpEquipment,
                      CountIf([](const TaskBase&, int) { return true; })));
    kinds.Add(OnValue(E::UpAppointEquipment, L::Equipment, Hears::LevelUpEquipment,
                      CountIf([](const TaskBase& task, int role) { return role == task.Arg(0); })));
    kinds.Add(
        OnValue(E::UpAnySeal, L::SealChests, Hears::UpLevelSeal, CountIf([](const TaskBase&, int) { return true; })));

    // The event's number is compared with the goal directly, as a total and not as a change.
    Kind cup = OnValue(E::CupAchieve, L::Battle, Hears::Cup, [](TaskBase& task, int cups) {
        if (cups >= task.Arg(0)) Complete(task);
    });
    // A player who already had enough cups may see no cup event during the task, so closing checks
    // the total once more. With a goal of 400 and 500 cups held, the task completes here if its
    // window is still open.
    cup.close = [](TaskBase& task) {
        if (Player::player->data->cup >= task.Arg(0)) {
            task.SetCompleteNum(1);
            task.SetSqlData();
        }
    };
    kinds.Add(cup);

    kinds.Add(OnSeal(E::UpAnyQualitySeal, L::SealChests, [](TaskBase& task, const SealInfo& seal, int num) {
        // The quality must be equal, unlike in the battle filter, where it is a minimum: an
        // argument of 2 does not count a seal of quality 3.
        if (static_cast<int>(seal.quality) == task.Arg(0)) AddOne(task, num);
        task.SetSqlData();
    }));
    kinds.Add({.id = E::HourRank,
               .leads = L::Back,
               .hears = Hears::HourEnd,
               .valueTime = [](TaskBase& task, int place, int64_t time) {
                   // The helper value holds the time of the last hour that counted, so a second
                   // report of that hour adds nothing.
                   if (time == task.CompleteArg()) return;
                   // An hour in which the player had no place earns nothing.
                   if (place < 1 || place > task.Arg(0)) return;
                   // Places count from 1 here: with an argument of 10, place 10 earns a completion
                   // and place 11 does not.
                   AddOne(task);
                   task.SetCompleteArg(time);
                   task.SetSqlData();
               }});
    // Each diamond is a completion, so the task's power is the price of one diamond in points:
    // spending 30 at power 2 is worth 60, unless the limit is lower.
    kinds.Add(OnValue(E::PayWithDiamond, L::SpecialGifts, Hears::SpendDiamond, [](TaskBase& task, int diamonds) {
        AddOne(task, diamonds);
        task.SetSqlData();
    }));

    Kind payForLife = OnPlain(E::PayForLife, L::BattleShowingTask, Hears::Rebirth, [](TaskBase& task) {
        AddOne(task);
        task.SetSqlData();
    });
    // Completions come from the paid rebirths; the battle only supplies the score that the panel
    // shows during the match.
    payForLife.battle = [](TaskBase& task, Config& config, bool) { task.lastScore = config.score; };
    kinds.Add(payForLife);

    Kind newPlayer = OnValue(E::GetNewPlayer, L::Equipment, Hears::BuyRole, [](TaskBase& task, int role) {
        if (role == task.Arg(0)) Complete(task);
    });
    // A role that the player already has will not be bought again, so waiting for the purchase
    // would leave the task open for good. The two owned states therefore complete it at once, the
    // other three wait, and a role without suit information does neither.
    newPlayer.start = [](TaskBase& task) {
        const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(task.Arg(0));
        if (!suit) return false;
        switch (suit->roleState) {
            case RoleState::UnLock:
            case RoleState::LockBuy:
            case RoleState::None: return true;
            case RoleState::UpLevel:
            case RoleState::Use: Complete(task); return false;
        }
        return false;
    };
    kinds.Add(newPlayer);

    kinds.Add(OnValue(E::Uptalent, L::Equipment, Hears::TalentUp,
                      CountIf([](const TaskBase& task, int role) { return role == task.Arg(0); })));
    kinds.Add(
        OnValue(E::UpAnyTalent, L::Equipment, Hears::TalentUp, CountIf([](const TaskBase&, int) { return true; })));

    // The event does not say which equipment it concerns, so the suit level is looked up again at
    // each delivery.
    Kind equipmentLevel = OnPlain(E::EquipmentLevel, L::Equipment, Hears::EquipmentDone, [](TaskBase& task) {
        if (EquipmentLevelReached(task)) Complete(task);
    });
    equipmentLevel.start = CompletesIf(&EquipmentLevelReached);
    kinds.Add(equipmentLevel);

    kinds.Add(OnValue(E::UseEngine, L::Battle, Hears::Stamina, [](TaskBase& task, int change) {
        // Spending arrives as a negative change: -5 adds 5 completions, while a gain of 3 adds
        // none.
        if (change < 0) AddOne(task, -change);
        task.SetSqlData();
    }));
    kinds.Add(OnPlain(E::LookAds, L::Back, Hears::Ads, [](TaskBase& task) {
        // The helper value counts the ads since the last completion: with an argument of 3, the
        // third ad adds one and sets it back to 0.
        task.SetCompleteArg(task.CompleteArg() + 1);
        if (task.CompleteArg() >= task.Arg(0)) {
            task.SetCompleteArg(0);
            AddOne(task);
        }
        task.SetSqlData();
    }));
    kinds.Add(OnSeal(E::GetSelectSeal, L::SealChests, [](TaskBase& task, const SealInfo& seal, int num) {
        // The ID is compared in its decimal text form, so the argument must be written the same
        // way.
        if (!task.args.IsEmpty() && std::to_string(seal.ID) == task.args[0]) AddOne(task, num);
        task.SetSqlData();
    }));

    Kind anyLevel = OnPlain(E::AnyEquipmentLevel, L::Equipment, Hears::EquipmentDone, [](TaskBase& task) {
        if (AnyEquipmentLevelReached(task)) Complete(task);
    });
    anyLevel.start = CompletesIf(&AnyEquipmentLevelReached);
    kinds.Add(anyLevel);

    Kind mapLife = OnPlain(E::MapPayForLife, L::MapBattle, Hears::Rebirth, [](TaskBase& task) {
        // The rebirth event names no map, so the running match is asked for it.
        if (CurrentMap() == task.Arg(0)) AddOne(task);
        task.SetSqlData();
    });
    // The panel's score changes only on the task's own map; battles elsewhere leave the last
    // value.
    mapLife.battle = [](TaskBase& task, Config& config, bool) {
        if (config.map == task.Arg(0)) task.lastScore = config.score;
    };
    kinds.Add(mapLife);
    return kinds;
}

List<Kind> BattleKinds() {
    using M = Measure;
    // The trailing numbers are positions in the task's arguments, not goals. Where a filter takes
    // argument 0, the goals start at 1: `MapSingleKill` with "2_10" wants 10 kills on map 2. In a
    // streak the target comes before the place, so `MapSingleMaxContinuousRank` with "2_3_1" wants
    // three first places in a row on map 2.
    return {
        Best(E::SingleMaxScore, L::Battle, kNone, M::Score),
        Best(E::SingleMaxKill, L::BattleShowingTask, kNone, M::Kills),
        Best(E::SingleMaxContinuousKilling, L::BattleShowingTask, kNone, M::Streak),
        Best(E::SingleMaxHeadShot, L::BattleShowingTask, kNone, M::HeadShots),
        Best(E::SingleMaxHeadShotKill, L::BattleShowingTask, kNone, M::HeadShotKills),
        Best(E::SingleMaxSurvivalTime, L::BattleShowingTask, kNone, M::CappedTotal),
        Count(E::SingleMaxRank, L::SoloBattle, kSolo, 0),
        Streak(E::SingleMaxContinuousRank, L::SoloBattle, kSolo, 0, 1),
        Count(E::TeamMaxRank, L::TeamBattle, kTeam, 0),
        Streak(E::TeamMaxContinuousRank, L::TeamBattle, kTeam, 0, kTeamWon),
        Threshold(E::SingleHeadShotKill, L::BattleShowingTask, kNone, M::HeadShotKills, 0),
        Threshold(E::SingleHit, L::BattleShowingTask, kNone, M::Hits, 0),
        Threshold(E::SingleHeadShot, L::BattleShowingTask, kNone, M::HeadShots, 0),
        Threshold(E::SingleSurvivalTime, L::BattleShowingTask, kNone, M::LongestLife, 0),
        Threshold(E::SingleKill, L::BattleShowingTask, kNone, M::Kills, 0),
        Threshold(E::SingleContinuousKill, L::BattleShowingTask, kNone, M::Streak, 0),
        Count(E::CompleteBattle, L::Battle, kNone),
        Best(E::UseEquipmentMaxLevelMaxScore, L::BattleShowingTask, kSuit, M::Score),
        Best(E::UseEquipmentMaxLevelMaxHeadShot, L::BattleShowingTask, kSuit, M::HeadShots),
        Best(E::UseEquipmentMaxLevelHit, L::BattleShowingTask, kSuit, M::Hits),
        Best(E::UseEquipmentMaxLevelTime, L::BattleShowingTask, kSuit, M::CappedTotal),
        Count(E::UseEquipmentMaxLevelCompleteSingleBattle, L::SoloBattle, kSuit | kSolo),
        EveryN(E::UseEquipmentMaxLevelCompleteSingleBattleNum, L::SoloBattle, kSuit | kSolo, 1),
        Count(E::UseEquipmentMaxLevelCompleteTeamBattle, L::TeamBattle, kSuit | kTeam),
        EveryN(E::UseEquipmentMaxLevelCompleteTeamBattleNum, L::TeamBattle, kSuit | kTeam, 1),
        Count(E::UseEquipmentMaxLevelCompleteBattle, L::Battle, kSuit),
        EveryN(E::UseEquipmentMaxLevelCompleteBattleNum, L::Battle, kSuit, 1),
        Best(E::UseQualitySealMaxScore, L::Seals, kQuality, M::Score),
        Best(E::UseQualitySealMaxHeadShot, L::Seals, kQuality, M::HeadShots),
        Best(E::UseQualitySealMaxHit, L::Seals, kQuality, M::Hits),
        Best(E::UseQualitySealMaxTime, L::Seals, kQuality, M::CappedTotal),
        Count(E::UseQualitySealCompleteSingleBattle, L::Seals, kQuality | kSolo),
        EveryN(E::UseQualitySealCompleteSingleBattleNum, L::Seals, kSolo | kQuality, 1),
        Count(E::UseQualitySealCompleteteamBattle, L::Seals, kTeam | kQuality),
        EveryN(E::UseQualitySealCompleteteamBattleNum, L::Seals, kTeam | kQuality, 1),
        Count(E::UseQualitySealCompleteBattle, L::Seals, kQuality),
        EveryN(E::UseQualitySealCompleteBattleNum, L::Seals, kQuality, 1),
        Best(E::UseNameSealMaxScore, L::Seals, kName, M::Score),
        Best(E::UseNameSealMaxHeadShot, L::Seals, kName, M::HeadShots),
        Best(E::UseNameSealMaxHit, L::Seals, kName, M::Hits),
        Best(E::UseNameSealMaxTime, L::Seals, kName, M::CappedTotal),
        Count(E::UseNameSealCompleteSingleBattle, L::Seals, kName | kSolo),
        EveryN(E::UseNameSealCompleteSingleBattleNum, L::Seals, kSolo | kName, 1),
        Count(E::UseNameSealCompleteteamBattle, L::Seals, kTeam | kName),
        EveryN(E::UseNameSealCompleteteamBattleNum, L::Seals, kTeam | kName, 1),
        Count(E::UseNameSealCompleteBattle, L::Seals, kName),
        EveryN(E::UseNameSealCompleteBattleNum, L::Seals, kName, 1),
        Threshold(E::SingleTotalSurvivalTime, L::BattleShowingTask, kNone, M::TotalAlive, 0),
        Best(E::SingleMaxHit, L::BattleShowingTask, kNone, M::Hits),
        Count(E::UseQualityNumSealCompleteBattleNum, L::Seals, kSealCount),
        Best(E::MapSingleMaxScore, L::MapBattle, kMap, M::Score),
        Count(E::MapSingleBattle, L::MapSoloBattle, kMap | kSolo),
        Count(E::MapTeamBattle, L::MapTeamBattle, kMap | kTeam),
        Best(E::MapSingleMaxKill, L::MapBattle, kMap, M::Kills),
        Best(E::MapSingleMaxHit, L::MapBattle, kMap, M::Hits),
        Best(E::MapSingleMaxHeadShot, L::MapBattle, kMap, M::HeadShots),
        Best(E::MapSingleMaxHeadShotKill, L::MapBattle, kMap, M::HeadShotKills),
        Best(E::MapSingleMaxSurvivalTime, L::MapBattle, kMap, M::CappedTotal),
        Count(E::MapSingleMaxRank, L::MapSoloBattle, kSolo | kMap, 1),
        Count(E::MapTeamMaxRank, L::MapTeamBattle, kTeam | kMap, 1),
        Threshold(E::MapSingleScore, L::MapBattle, kMap, M::Score, 1),
        Threshold(E::MapSingleSurvivalTime, L::MapBattle, kMap, M::LongestLife, 1),
        Threshold(E::MapSingleKill, L::MapBattle, kMap, M::Kills, 1),
        Threshold(E::MapSingleHeadShotKill, L::MapBattle, kMap, M::HeadShotKills, 1),
        Streak(E::MapSingleMaxContinuousRank, L::MapSoloBattle, kSolo | kMap, 1, 2),
        Streak(E::MapTeamMaxContinuousRank, L::MapTeamBattle, kTeam | kMap, 1, 2),
        Threshold(E::MapSingleHeadShot, L::MapBattle, kMap, M::HeadShots, 1),
        Threshold(E::MapSingleHit, L::MapBattle, kMap, M::Hits, 1),
    };
}

// Built once, at the first call, and constant from then on. Tasks keep references to these rows,
// so the map must not be rebuilt or changed while the program runs.
const OrderedMap<std::string, Kind>& All() {
    static const OrderedMap<std::string, Kind> kinds = [] {
        OrderedMap<std::string, Kind> all;
        for (const List<Kind>& family : {BattleKinds(), EventKinds()}) {
            for (const Kind& kind : family) all.Set(ToString(kind.id), kind);
        }
        return all;
    }();
    return kinds;
}

}  // namespace

// The name must match the enum value's text exactly; an unknown one gives null, which
// `TaskBase::IsKind` uses to test names from outside.
const TaskBase::Kind* Find(std::string_view name) {
    const OrderedMap<std::string, Kind>& kinds = All();
    const std::string key(name);
    return kinds.Contains(key) ? &kinds[key] : nullptr;
}

// For callers that need a row: a task holds its kind as a reference, which cannot be empty, so an
// unknown name throws.
const TaskBase::Kind& Named(std::string_view name) {
    if (const Kind* kind = Find(name)) return *kind;
    throw Error(fmt::format("no rank task kind is named \"{}\"", name));
}

// Stamina changes come from a chain in the player's own energy value, not from a global event. The
// callback must therefore be removed while the same energy value is in place as when it was added.
void HearStamina(TaskBase&, bool on, const Callback<int>& callback) {
    Chain<int>& changes = Player::player->pvpEnergyValue->OnEnergyChangedValue;
    on ? changes.Add(callback) : changes.Remove(callback);
}

}  // namespace game::RankTaskKinds
