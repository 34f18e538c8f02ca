#include "apps/bench/SkillFigures.h"

#include "apps/bench/Crowd.h"
#include "apps/bench/Figure.h"
#include "apps/host/Host.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/AIInfo.h"
#include "game/ai/actor/control/AiController.h"
#include "game/app/GamePlay.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/events/Events.h"
#include "game/player/Role.h"
#include "game/skills/SkillManager.h"
#include "game/skills/cards/EagleStrike.h"
#include "game/skills/cards/SwordAura.h"
#include "game/skills/falcon/FalconAid.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"
#include "game/skills/throwing/TurretSkill.h"

namespace bench {
namespace {

using namespace game;

constexpr int kEagleStrike = 100402, kTurret = 100504, kFalconAid = 100505, kSwordAura = 100403;
/// The turret and the falcon are thrown in the last seconds of the warm-up, so that both are still out at the end.
constexpr float kFalconAt = 11, kTurretAt = 13.5f, kAimSeconds = 0.5f;
/// The share of the measured frames in which everything must be out.
constexpr double kLeastCoverage = 0.9;
/// The sword charges fully and cuts, and is drawn again as soon as its wave has flown: far more often than its
/// cool-down would let a player, so that a wave is nearly always out.
constexpr float kSwordCharge = 1, kSwordRound = 2.5f;

/// Three cards in the slots, and the sword held back for the bench to swing.
void EquipCards() {
    SkillManager& cards = SkillManager::Instance();
    for (const int id : {kEagleStrike, kTurret, kFalconAid, kSwordAura}) {
        cards.AddSkillByGm(id, 1 - cards.allSkillBehaviors[id]->GetLevel());
    }
    cards.EquipSkill(kEagleStrike, 1);
    cards.EquipSkill(kTurret, 2);
    cards.EquipSkill(kFalconAid, 3);
}

Ref<SkillBehavior> Card(int id) { return SkillManager::Instance().allSkillBehaviors[id]; }

/// Enters a card whatever its cool-down.
void Use(int id) {
    const Ref<SkillBehavior> skill = Card(id);
    skill->isCDRunning = false;
    skill->Enter();
}

bool IsFalconOut() {
    const Ref<FalconAidRuntimeState> state = Card(kFalconAid).As<FalconAid>()->currentRuntimeState.Lock();
    return state && !state->HasEnded;
}

bool IsTurretOut() {
    return static_cast<const List<Weak<TurretUnit>>&>(TurretSkill::turretUnits).Any([](const Weak<TurretUnit>& unit) {
        return static_cast<bool>(unit);
    });
}

bool IsEagleOut() { return !Card(kEagleStrike).As<EagleStrike>()->currentEagles.IsEmpty(); }

/// Keeps the skills going: the eagle is sent again whenever it has gone, and the sword charges and cuts each round.
class SkillsAtWork {
public:
    void Step(float now) {
        const Ref<EagleStrike> eagles = Card(kEagleStrike).As<EagleStrike>();
        if (eagles->currentEagles.IsEmpty()) Use(kEagleStrike);
        const Ref<SwordAura> sword = Card(kSwordAura).As<SwordAura>();
        if (!sword->isActive && now >= nextSwing) {
            Use(kSwordAura);
            sword->StartCharge();
            releaseAt = now + kSwordCharge;
            nextSwing = now + kSwordRound;
        }
        sword->Update();
        if (sword->isCharging && now >= releaseAt) sword->Release();
        Throw(kTurret, turret, IsTurretOut(), now);
        Throw(kFalconAid, falcon, IsFalconOut(), now);
    }

private:
    enum class Stage { Waiting, Aiming, Thrown };
    struct Throwing {
        float at;
        /// Where it lands, from the player: clear of the crowd, which would send the falcon away at its touch.
        Vec3 spot;
        Stage stage = Stage::Waiting;
    };

    static void LookAtGround(Vec3 offset) {
        const Ref<Role> role = Role::Current();
        const Vec3 point = role->entity->Position() + offset;
        role->SetPosDir(role->entity->LocalPosition(), ToEuler(LookRotation(point - role->headPoint->Position())));
    }

    /// A throwing card is taken up, aimed for a moment as a player would, and thrown where the player looks.
    static void Throw(int id, Throwing& card, bool isOut, float now) {
        if (card.stage == Stage::Waiting && now >= card.at - kAimSeconds) {
            LookAtGround(card.spot);
            Use(id);
            card.stage = Stage::Aiming;
        } else if (card.stage == Stage::Aiming && now >= card.at) {
            Events::Event_ThrowObject.Dispatch();
            card.stage = Stage::Thrown;
        }
    }

    float nextSwing = 0, releaseAt = 0;
    Throwing turret{kTurretAt, {-3, 0, 5}}, falcon{kFalconAt, {3, 0, 5}};
};

/// One timed frame, kept out of line so that a profiler can count the measured frames alone
/// (`valgrind --tool=callgrind --toggle-collect='bench::*TimedSkillFrame*' build/release/bench --skills`).
[[gnu::noinline]] void TimedSkillFrame(SkillsAtWork& cards, host::Host& host, bool skills, float now) {
    if (skills) cards.Step(now);
    host.Step();
}

}  // namespace

/// With `skills`, the eagle strike, the crossbow turret and the sword aura's waves are at work and the falcon is out;
/// without, the same crowd fights the player alone. The bench's own driving of the cards is timed with the frame, as a
/// player's touches would be.
std::vector<double> SkillFrames(bool skills) {
    host::Host host({});
    StepUntil(host, [] { return GamePlay::isInited; }, 60, "the hub");
    if (skills) EquipCards();
    crowd::Muster(crowd::kSoldiers);
    crowd::Enter(host);
    host.Step();
    crowd::MakeEnemiesUnbreakable();
    SkillsAtWork cards;
    float now = 0;
    for (; now < crowd::kWarmUpSeconds; now += host::Host::kStepSeconds) {
        if (skills) cards.Step(now);
        host.Step();
        crowd::MakeEnemiesUnbreakable();
    }
    const auto allOut = [] { return IsFalconOut() && IsTurretOut() && IsEagleOut(); };
    if (skills && !allOut()) throw Error("the skills were not all out after the warm-up");

    int covered = 0;
    const auto afterFrame = [&] {
        if (skills && allOut()) ++covered;
        crowd::MakeEnemiesUnbreakable();
        now += host::Host::kStepSeconds;
    };
    std::vector<double> frames = TimedFrames([&] { TimedSkillFrame(cards, host, skills, now); }, afterFrame);
    if (skills && covered < static_cast<int>(kLeastCoverage * kMeasuredFrames))
        throw Error(fmt::format("the skills were all out in only {} of {} frames", covered, kMeasuredFrames));
    return MeanAndWorst(std::move(frames));
}

/// The crowd with the skills and the crowd without take turns, each run in a process of its own, so that a change in
/// the machine's load falls on both alike; each figure is the median of the runs, and the ratio that of each round's.
FIGURE(frame_ms_skills, frame_ms_p99_skills, frame_ms_skills_over_30) {
    const InTurnsMedians medians = InTurns(5, [] { return SkillFrames(false); }, [] { return SkillFrames(true); });
    return {medians.measured[0], medians.measured[1], medians.ratio};
}

}  // namespace bench
