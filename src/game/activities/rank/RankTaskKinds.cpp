#include "game/activities/rank/RankTaskKinds.h"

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
using Config = PVPBattleInfoConfig;

// Which battles a kind accepts

enum Filter : unsigned {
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

bool Accepts(const TaskBase& task, const Config& config, unsigned filters) {
    if ((filters & kSolo) && !config.isSingle) return false;
    if ((filters & kTeam) && config.isSingle) return false;
    if (filters & kSuit) {
        if (!config.role || config.role->GetSuitLevel() < task.Arg(0)) return false;
    }
    if (filters & (kQuality | kName | kSealCount)) {
        const List<Ref<SealInfo>>& seals = config.equipedSeal;
        const auto atLeast = [&](int quality) {
            return seals.Where([&](const Ref<SealInfo>& seal) { return static_cast<int>(seal->quality) >= quality; })
                .Count();
        };
        if ((filters & kQuality) && atLeast(task.Arg(0)) == 0) return false;
        if ((filters & kName) &&
            !seals.Any([&](const Ref<SealInfo>& seal) { return !task.args.IsEmpty() && seal->Name() == task.args[0]; }))
            return false;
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
        case Measure::CappedTotal: return std::min(config.survivalTotalTime(), kSurvivalCap);
    }
    return 0;
}

void AddOne(TaskBase& task, int count = 1) { task.SetCompleteNum(task.CompleteNum() + count); }

// How a battle changes the counters

/// Keeps the best value.
Kind Best(E id, unsigned filters, Measure measure) {
    return {.id = id, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                const int value = Read(config, measure);
                task.lastScore = value;
                if (!save) return;
                if (task.CompleteNum() <= value) task.SetCompleteNum(value);
                task.SetSqlData();
            }};
}

/// A completion for each battle that reaches argument `threshold`.
Kind Threshold(E id, unsigned filters, Measure measure, int threshold) {
    return {.id = id, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                const int value = Read(config, measure);
                task.lastScore = value;
                if (!save) return;
                if (value >= task.Arg(threshold)) AddOne(task);
                task.SetSqlData();
            }};
}

constexpr int kNoPlaceTest = -1;

/// A completion for each accepted battle, or for each that ends in one of the first argument `place` places.
Kind Count(E id, unsigned filters, int place = kNoPlaceTest) {
    return {.id = id, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                if (place == kNoPlaceTest || config.index < task.Arg(place)) AddOne(task);
                if (save) task.SetSqlData();
            }};
}

/// The team's win: the winning team is listed first.
constexpr int kTeamWon = -1;
constexpr int kLastWinningPlace = 3;

/// Completes once after argument `target` accepted battles in a row in one of the first argument `place` places.
Kind Streak(E id, unsigned filters, int target, int place) {
    return {.id = id, .battle = [=](TaskBase& task, Config& config, bool save) {
                if (!Accepts(task, config, filters)) return;
                const bool kept =
                    place == kTeamWon ? config.index <= kLastWinningPlace : config.index < task.Arg(place);
                if (kept) {
                    task.SetCompleteArg(task.CompleteArg() + 1);
                } else if (task.CompleteArg() < task.Arg(target)) {
                    task.SetCompleteArg(0);
                }
                if (task.CompleteArg() >= task.Arg(target)) task.SetCompleteNum(1);
                if (save) task.SetSqlData();
            }};
}

/// A completion for every argument `every` accepted battles.
Kind EveryN(E id, unsigned filters, int every) {
    return {.id = id, .battle = [=](TaskBase& task, Config& config, bool save) {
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

Kind OnValue(E id, RankTaskKinds::Hears hears, std::function<void(TaskBase&, int)> effect) {
    return {.id = id, .hears = hears, .value = std::move(effect)};
}

Kind OnPlain(E id, RankTaskKinds::Hears hears, std::function<void(TaskBase&)> effect) {
    return {.id = id, .hears = hears, .plain = std::move(effect)};
}

Kind OnSeal(E id, std::function<void(TaskBase&, const SealInfo&, int)> effect) {
    return {.id = id, .hears = Hears::GetSeal, .seal = std::move(effect)};
}

/// Counts each delivery that passes `test`, and stores only those.
std::function<void(TaskBase&, int)> CountIf(std::function<bool(const TaskBase&, int)> test) {
    return [test](TaskBase& task, int value) {
        if (!test(task, value)) return;
        AddOne(task);
        task.SetSqlData();
    };
}

void Complete(TaskBase& task) {
    task.SetCompleteNum(1);
    task.SetSqlData();
}

int SuitLevel(int roleId) {
    const Ref<RoleSuitInfo> suit = EquipmentSystem::Instance().GetRoleSuitInfo(roleId);
    return suit ? suit->GetSuitLevel() : 0;
}

bool EquipmentLevelReached(const TaskBase& task) { return SuitLevel(task.Arg(0)) >= task.Arg(1); }
bool AnyEquipmentLevelReached(const TaskBase& task) {
    return EquipmentSystem::Instance().GetRoleSuitInfoMaxLevel() >= task.Arg(0);
}

/// A task whose goal may have been met before it started completes at once and does not listen.
std::function<bool(TaskBase&)> CompletesIf(bool (*reached)(const TaskBase&)) {
    return [reached](TaskBase& task) {
        if (!reached(task)) return true;
        Complete(task);
        return false;
    };
}

int CurrentMap() {
    const Ref<BattlePVPController> match = BattlePVPController::Current();
    return match && match->PVPLevel && match->PVPLevel->selfData ? match->PVPLevel->selfData->map : 0;
}

/// Done once the player holds argument 0 cups; a close checks the cups as they stand.
Kind CupKind() {
    Kind cup = OnValue(E::CupAchieve, Hears::Cup, [](TaskBase& task, int cups) {
        if (cups >= task.Arg(0)) Complete(task);
    });
    cup.close = [](TaskBase& task) {
        if (Player::player->data->cup >= task.Arg(0)) {
            task.SetCompleteNum(1);
            task.SetSqlData();
        }
    };
    return cup;
}

/// A completion for each hour that ends with the player in one of the first argument 0 places.
Kind HourRankKind() {
    return {.id = E::HourRank, .hears = Hears::HourEnd, .valueTime = [](TaskBase& task, int place, int64_t time) {
                if (time == task.CompleteArg()) return;
                // An hour in which the player had no place earns nothing.
                if (place < 1 || place > task.Arg(0)) return;
                AddOne(task);
                task.SetCompleteArg(time);
                task.SetSqlData();
            }};
}

/// A completion for each paid rebirth; a battle shows its score.
Kind RebirthKind() {
    Kind rebirth = OnPlain(E::PayForLife, Hears::Rebirth, [](TaskBase& task) {
        AddOne(task);
        task.SetSqlData();
    });
    rebirth.battle = [](TaskBase& task, Config& config, bool) { task.lastScore = config.score; };
    return rebirth;
}

/// The same on map argument 0.
Kind MapRebirthKind() {
    Kind rebirth = OnPlain(E::MapPayForLife, Hears::Rebirth, [](TaskBase& task) {
        if (CurrentMap() == task.Arg(0)) AddOne(task);
        task.SetSqlData();
    });
    rebirth.battle = [](TaskBase& task, Config& config, bool) {
        if (config.map == task.Arg(0)) task.lastScore = config.score;
    };
    return rebirth;
}

/// Done once role argument 0 is bought, or at once if the player already has it.
Kind NewRoleKind() {
    Kind role = OnValue(E::GetNewPlayer, Hears::BuyRole, [](TaskBase& task, int bought) {
        if (bought == task.Arg(0)) Complete(task);
    });
    role.start = [](TaskBase& task) {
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
    return role;
}

/// Done once the equipment reaches the level that `reached` asks, checked on every level-up and as the task starts.
Kind LevelKind(E id, bool (*reached)(const TaskBase&)) {
    Kind level = OnPlain(id, Hears::EquipmentDone, [reached](TaskBase& task) {
        if (reached(task)) Complete(task);
    });
    level.start = CompletesIf(reached);
    return level;
}

List<Kind> EventKinds() {
    List<Kind> kinds;
    kinds.Add(
        OnValue(E::OpenSealChest, Hears::OpenChest, CountIf([](const TaskBase&, int level) { return level != 0; })));
    kinds.Add(OnValue(E::OpenSealSeniorChest, Hears::OpenChest,
                      CountIf([](const TaskBase&, int level) { return level > 1; })));
    kinds.Add(OnSeal(E::GetAnySeal, [](TaskBase& task, const SealInfo&, int num) {
        AddOne(task, num);
        task.SetSqlData();
    }));
    kinds.Add(OnValue(E::UpAnyEquipment, Hears::LevelUpEquipment, CountIf([](const TaskBase&, int) { return true; })));
    kinds.Add(OnValue(E::UpAppointEquipment, Hears::LevelUpEquipment,
                      CountIf([](const TaskBase& task, int role) { return role == task.Arg(0); })));
    kinds.Add(OnValue(E::UpAnySeal, Hears::UpLevelSeal, CountIf([](const TaskBase&, int) { return true; })));
    kinds.Add(CupKind());

    kinds.Add(OnSeal(E::UpAnyQualitySeal, [](TaskBase& task, const SealInfo& seal, int num) {
        if (static_cast<int>(seal.quality) == task.Arg(0)) AddOne(task, num);
        task.SetSqlData();
    }));
    kinds.Add(HourRankKind());
    kinds.Add(OnValue(E::PayWithDiamond, Hears::SpendDiamond, [](TaskBase& task, int diamonds) {
        AddOne(task, diamonds);
        task.SetSqlData();
    }));
    kinds.Add(RebirthKind());
    kinds.Add(NewRoleKind());
    kinds.Add(OnValue(E::Uptalent, Hears::TalentUp,
                      CountIf([](const TaskBase& task, int role) { return role == task.Arg(0); })));
    kinds.Add(OnValue(E::UpAnyTalent, Hears::TalentUp, CountIf([](const TaskBase&, int) { return true; })));
    kinds.Add(LevelKind(E::EquipmentLevel, &EquipmentLevelReached));
    kinds.Add(OnValue(E::UseEngine, Hears::Stamina, [](TaskBase& task, int change) {
        if (change < 0) AddOne(task, -change);
        task.SetSqlData();
    }));
    kinds.Add(OnPlain(E::LookAds, Hears::Ads, [](TaskBase& task) {
        task.SetCompleteArg(task.CompleteArg() + 1);
        if (task.CompleteArg() >= task.Arg(0)) {
            task.SetCompleteArg(0);
            AddOne(task);
        }
        task.SetSqlData();
    }));
    kinds.Add(OnSeal(E::GetSelectSeal, [](TaskBase& task, const SealInfo& seal, int num) {
        if (!task.args.IsEmpty() && std::to_string(seal.ID) == task.args[0]) AddOne(task, num);
        task.SetSqlData();
    }));
    kinds.Add(LevelKind(E::AnyEquipmentLevel, &AnyEquipmentLevelReached));
    kinds.Add(MapRebirthKind());
    return kinds;
}

List<Kind> BattleKinds() {
    using M = Measure;
    return {
        Best(E::SingleMaxScore, kNone, M::Score),
        Best(E::SingleMaxKill, kNone, M::Kills),
        Best(E::SingleMaxContinuousKilling, kNone, M::Streak),
        Best(E::SingleMaxHeadShot, kNone, M::HeadShots),
        Best(E::SingleMaxHeadShotKill, kNone, M::HeadShotKills),
        Best(E::SingleMaxSurvivalTime, kNone, M::CappedTotal),
        Count(E::SingleMaxRank, kSolo, 0),
        Streak(E::SingleMaxContinuousRank, kSolo, 0, 1),
        Count(E::TeamMaxRank, kTeam, 0),
        Streak(E::TeamMaxContinuousRank, kTeam, 0, kTeamWon),
        Threshold(E::SingleHeadShotKill, kNone, M::HeadShotKills, 0),
        Threshold(E::SingleHit, kNone, M::Hits, 0),
        Threshold(E::SingleHeadShot, kNone, M::HeadShots, 0),
        Threshold(E::SingleSurvivalTime, kNone, M::LongestLife, 0),
        Threshold(E::SingleKill, kNone, M::Kills, 0),
        Threshold(E::SingleContinuousKill, kNone, M::Streak, 0),
        Count(E::CompleteBattle, kNone),
        Best(E::UseEquipmentMaxLevelMaxScore, kSuit, M::Score),
        Best(E::UseEquipmentMaxLevelMaxHeadShot, kSuit, M::HeadShots),
        Best(E::UseEquipmentMaxLevelHit, kSuit, M::Hits),
        Best(E::UseEquipmentMaxLevelTime, kSuit, M::CappedTotal),
        Count(E::UseEquipmentMaxLevelCompleteSingleBattle, kSuit | kSolo),
        EveryN(E::UseEquipmentMaxLevelCompleteSingleBattleNum, kSuit | kSolo, 1),
        Count(E::UseEquipmentMaxLevelCompleteTeamBattle, kSuit | kTeam),
        EveryN(E::UseEquipmentMaxLevelCompleteTeamBattleNum, kSuit | kTeam, 1),
        Count(E::UseEquipmentMaxLevelCompleteBattle, kSuit),
        EveryN(E::UseEquipmentMaxLevelCompleteBattleNum, kSuit, 1),
        Best(E::UseQualitySealMaxScore, kQuality, M::Score),
        Best(E::UseQualitySealMaxHeadShot, kQuality, M::HeadShots),
        Best(E::UseQualitySealMaxHit, kQuality, M::Hits),
        Best(E::UseQualitySealMaxTime, kQuality, M::CappedTotal),
        Count(E::UseQualitySealCompleteSingleBattle, kQuality | kSolo),
        EveryN(E::UseQualitySealCompleteSingleBattleNum, kSolo | kQuality, 1),
        Count(E::UseQualitySealCompleteteamBattle, kTeam | kQuality),
        EveryN(E::UseQualitySealCompleteteamBattleNum, kTeam | kQuality, 1),
        Count(E::UseQualitySealCompleteBattle, kQuality),
        EveryN(E::UseQualitySealCompleteBattleNum, kQuality, 1),
        Best(E::UseNameSealMaxScore, kName, M::Score),
        Best(E::UseNameSealMaxHeadShot, kName, M::HeadShots),
        Best(E::UseNameSealMaxHit, kName, M::Hits),
        Best(E::UseNameSealMaxTime, kName, M::CappedTotal),
        Count(E::UseNameSealCompleteSingleBattle, kName | kSolo),
        EveryN(E::UseNameSealCompleteSingleBattleNum, kSolo | kName, 1),
        Count(E::UseNameSealCompleteteamBattle, kTeam | kName),
        EveryN(E::UseNameSealCompleteteamBattleNum, kTeam | kName, 1),
        Count(E::UseNameSealCompleteBattle, kName),
        EveryN(E::UseNameSealCompleteBattleNum, kName, 1),
        Threshold(E::SingleTotalSurvivalTime, kNone, M::TotalAlive, 0),
        Best(E::SingleMaxHit, kNone, M::Hits),
        Count(E::UseQualityNumSealCompleteBattleNum, kSealCount),
        Best(E::MapSingleMaxScore, kMap, M::Score),
        Count(E::MapSingleBattle, kMap | kSolo),
        Count(E::MapTeamBattle, kMap | kTeam),
        Best(E::MapSingleMaxKill, kMap, M::Kills),
        Best(E::MapSingleMaxHit, kMap, M::Hits),
        Best(E::MapSingleMaxHeadShot, kMap, M::HeadShots),
        Best(E::MapSingleMaxHeadShotKill, kMap, M::HeadShotKills),
        Best(E::MapSingleMaxSurvivalTime, kMap, M::CappedTotal),
        Count(E::MapSingleMaxRank, kSolo | kMap, 1),
        Count(E::MapTeamMaxRank, kTeam | kMap, 1),
        Threshold(E::MapSingleScore, kMap, M::Score, 1),
        Threshold(E::MapSingleSurvivalTime, kMap, M::LongestLife, 1),
        Threshold(E::MapSingleKill, kMap, M::Kills, 1),
        Threshold(E::MapSingleHeadShotKill, kMap, M::HeadShotKills, 1),
        Streak(E::MapSingleMaxContinuousRank, kSolo | kMap, 1, 2),
        Streak(E::MapTeamMaxContinuousRank, kTeam | kMap, 1, 2),
        Threshold(E::MapSingleHeadShot, kMap, M::HeadShots, 1),
        Threshold(E::MapSingleHit, kMap, M::Hits, 1),
    };
}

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

const TaskBase::Kind* Find(std::string_view name) {
    const OrderedMap<std::string, Kind>& kinds = All();
    const std::string key(name);
    return kinds.Contains(key) ? &kinds[key] : nullptr;
}

const TaskBase::Kind& Named(std::string_view name) {
    if (const Kind* kind = Find(name)) return *kind;
    throw Error(fmt::format("no rank task kind is named \"{}\"", name));
}

void HearStamina(TaskBase&, bool on, const Callback<int>& callback) {
    Chain<int>& changes = Player::player->pvpEnergyValue->OnEnergyChangedValue;
    on ? changes.Add(callback) : changes.Remove(callback);
}

}  // namespace game::RankTaskKinds
