#include "apps/bench/LandingFigures.h"

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/kinds/pvp/fighters/PVPBattleRoleInfo.h"
#include "game/battle/layout/LevelInfo.h"
#include "game/campaign/ChapterController.h"
#include "game/data/tables/StartingIds.h"
#include "game/player/Role.h"
#include "game/resources/download/DownloadMgr.h"
#include "game/skills/rogue/RougelSkillManager.h"

namespace bench {
namespace {

using namespace game;

/// The landing's horde: the zombies of the first landing's last wave, which holds every kind, again and again behind
/// the fighting rows.
constexpr int kHorde = 100;
constexpr int kHordeRowLength = 20;
constexpr float kHordeSpacing = 2;
constexpr float kHordeFront = 34;
constexpr int kFirstHordeUID = 1000;
/// Six families that act by themselves, without the player's shots: the drone, the fire bottle, the robot and the
/// marks, with the frost and the deadly strike waiting for arrows.
constexpr int kSkills[] = {80, 70, 90, 60, 10, 50};

void MakeUnbreakable() {
    crowd::MakeEnemiesUnbreakable();
    // The zombies that reach the bunker would end the fight.
    if (const Ref<Role> role = Role::Current(); role && !role->isDead) {
        role->isInvincible = true;
        role->ChangeHp(-role->battleRoleInfo->GetMaxHp());
    }
}

/// Behind the mustered rows.
void AddHorde(host::Host& host) {
    const List<Ref<AIItem>> kinds = FirstLanding(host).nodeInfos.Last()->aiInfo->aiItems;
    layout::NodeInfo& node = *ChapterController::GetLevelData(starting::kMission)->nodeInfos.First();
    for (int index = 0; index < kHorde; ++index) {
        const Ref<AIItem> zombie = FromJson<Ref<AIItem>>(ToJson(kinds[index % kinds.Count()]));
        zombie->UID = kFirstHordeUID + index;
        const float x = (static_cast<float>(index % kHordeRowLength) - kHordeRowLength / 2.0f) * kHordeSpacing;
        zombie->createPoint = Vec3(x, 0, kHordeFront + static_cast<float>(index / kHordeRowLength) * kHordeSpacing);
        node.aiInfo->aiItems.Add(zombie);
    }
}

void ChooseSkills() {
    const Ref<RougelSkillManager> run = RougelSkillManager::Instance();
    for (const int id : kSkills) {
        const Ref<BaseSkill> skill =
            run->SkillPool().Find([id](const Ref<BaseSkill>& each) { return each->SkillId == id; });
        if (!skill) throw Error(fmt::format("the run offers no skill {}", id));
        run->SelectAndActivateSkill(skill);
    }
    if (run->ActiveSkills().Count() != 6) throw Error("the six skills are not all at work");
}

}  // namespace

LevelInfo& FirstLanding(host::Host& host) {
    const Ref<DownloadBase> download = DownloadMgr::Download("hotlandmode");
    StepUntil(host, [&] { return download->IsComplete; }, 60, "the landings' download");
    const Ref<LevelInfo> landing = ChapterController::GetLevelData(kFirstLanding);
    if (!landing) throw Error("there is no first landing");
    return *landing;
}

/// Its own function, so that a profiler can count the measured frames alone
/// (`valgrind --tool=callgrind --toggle-collect='bench::TimedLandingFrame*' build/release/bench --landing horde`).
[[gnu::noinline]] void TimedLandingFrame(host::Host& host) { host.Step(); }

double LandingFrameMs(bool landing) {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    crowd::Muster(crowd::kSoldiers);
    if (landing) AddHorde(host);
    crowd::Enter(host);
    host.Step();
    if (landing) ChooseSkills();
    StepFor(host, crowd::kWarmUpSeconds, MakeUnbreakable);
    return Mean(TimedFrames([&] { TimedLandingFrame(host); }, MakeUnbreakable));
}

/// The landing's crowd (its horde of zombies and six roguelike skills against the 30 fighting soldiers) over the
/// plain fight of 30, in turns, each run in a process of its own; the median of the rounds' ratios.
FIGURE(frame_ms_landing_over_30) {
    const auto frame = [](bool landing) { return std::vector<double>{LandingFrameMs(landing)}; };
    return InTurns(5, [&] { return frame(false); }, [&] { return frame(true); }).ratio;
}

}  // namespace bench
