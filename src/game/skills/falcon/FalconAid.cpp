/*
 * Aims and throws the marker for a falcon companion and keeps track of the one companion that may
 * exist. OnInit reads the base values, level steps are added to them on demand, and OnEventGet
 * freezes the result in the pending fields when the throw is made. Creation then reports back
 * through BeginRuntimeCreate and BindRuntimeState or CancelRuntimeCreate. `runtimeCreateVersion`
 * ties these calls together, so a creation begun before a restart or exit can no longer attach
 * itself.
 */
#include "game/skills/falcon/FalconAid.h"

#include <cmath>

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/enums/AIModelID.h"
#include "game/fx/audio/AudioController.h"
#include "game/player/Role.h"
#include "game/skills/SkillLogger.h"
#include "game/skills/cards/CardSkill.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"

namespace game {
namespace {

constexpr float kLeastSkillInterval = 0.5f;
/// The normal attack's animation is this long at its own pace.
constexpr float kNormalAttackLength = 1.0666667f;

constexpr std::string_view kName = "FalconAid";

void ShowMarker(bool show) { ThrowSequence::ShowPlacementMark(ThrowableItemType::FalconAid, show); }

std::string Figure(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

// Values

void FalconAid::OnInit() {
    const List<std::string> args = CardSkill::Args(*this);
    // The order is that of the card's arguments. The null at index 9 marks the single integer, the
    // scatter arrow count, which the loop parses separately; a new argument must keep its index in
    // step with this table.
    float* const floats[] = {
        &baseNormalDamage,       &baseDetectRadius,        &baseNormalAttackInterval, &baseAidDuration, &baseAimSpeed,
        &baseSkillInterval,      &baseEagleChargeDistance, &baseEagleChargeRadius,    &baseEagleDamage, nullptr,
        &baseScatterArrowDamage, &baseGrenadeDamageRadius, &baseGrenadeDamage};
    for (int index = 0; index < static_cast<int>(std::size(floats)); ++index) {
        // A short argument list is accepted: values without an argument keep what they had.
        if (!args.HasIndex(index)) continue;
        if (floats[index]) {
            *floats[index] = Util::ToFloat(args[index]);
        } else {
            baseScatterArrowCount = Util::ToInt(args[index]);
        }
    }
    isRuntimeStatsDirty = true;
    GameDebug::Log(
        "[FalconAid] 普攻伤害={} 索敌半径={} 普攻间隔={} 持续时间={} 转向速度={} 技能间隔={} 猛禽冲刺距离={} "
        "猛禽冲刺半径={} 猛禽伤害={} 散射箭数量={} 散射箭伤害={} 手雷半径={} 手雷伤害={}",
        baseNormalDamage, baseDetectRadius, baseNormalAttackInterval, baseAidDuration, baseAimSpeed, baseSkillInterval,
        baseEagleChargeDistance, baseEagleChargeRadius, baseEagleDamage, baseScatterArrowCount, baseScatterArrowDamage,
        baseGrenadeDamageRadius, baseGrenadeDamage);
}

void FalconAid::OnLevelInit(int level) {
    if (!skillLevels.Any([level](const SkillLevel& step) { return step.Level == level; })) return;
    // Step 0 is a cut for each level, taken off the base cool-down: 0.5 a level at level 6 takes
    // off 3. The other steps leave the cool-down alone and act through BuildRuntimeStats.
    if (level == 0) {
        const float perLevel = GetLevelBonusValue(0);
        const float cut = perLevel * static_cast<float>(GetLevel());
        ReduceBaseCDByValue(cut);
        SkillLogger::Log(kName, GetLevel(), "CD减少",
                         {"perLevel", "+", Figure(perLevel), "×", std::to_string(GetLevel()), Figure(cut)});
    }
    // The values are not rebuilt here but on their next use, so several steps in a row cost one
    // rebuild.
    isRuntimeStatsDirty = true;
}

float FalconAid::GetLevelBonusValue(int level) const {
    const SkillLevel* step = Step(level);
    return step ? step->Param(0) : 0;
}

FalconAidRuntimeStats FalconAid::BuildRuntimeStats() const {
    const int level = GetLevel();
    FalconAidRuntimeStats stats;
    stats.duration = baseAidDuration;
    stats.normalDamage = baseNormalDamage;
    stats.detectRadius = baseDetectRadius;
    stats.normalAttackInterval = baseNormalAttackInterval;
    stats.aimSpeed = baseAimSpeed;
    stats.skillInterval = baseSkillInterval;
    stats.eagleChargeDistance = baseEagleChargeDistance;
    stats.eagleChargeRadius = baseEagleChargeRadius;
    stats.eagleDamage = baseEagleDamage;
    stats.scatterArrowCount = baseScatterArrowCount;
    stats.scatterArrowDamage = baseScatterArrowDamage;
    stats.grenadeDamageRadius = baseGrenadeDamageRadius;
    stats.grenadeDamage = baseGrenadeDamage;
    // The steps add up, so level 12 has both the eagle and the normal damage bonus. They start
    // from the base values on each build and therefore cannot pile up over repeated builds.
    if (level >= 5) stats.eagleDamage += GetLevelBonusValue(5);
    if (level >= 10) stats.normalDamage += GetLevelBonusValue(10);
    // Halves go to the even neighbour.
    if (level >= 15) stats.scatterArrowCount += static_cast<int>(std::nearbyint(GetLevelBonusValue(15)));
    if (level >= 20) stats.duration += GetLevelBonusValue(20);
    if (level >= 25) stats.grenadeDamage += GetLevelBonusValue(25);
    if (level >= 30) stats.skillInterval -= GetLevelBonusValue(30);
    stats.skillInterval = std::max(stats.skillInterval, kLeastSkillInterval);
    // The attack is sped up to fit a short interval and is never slowed for a long one: an
    // interval of 0.5 gives about 2.13, while 2 would give 0.53 and is raised to 1.
    stats.normalAttackSpeedMultiplier = std::max(kNormalAttackLength / stats.normalAttackInterval, 1.0f);
    return stats;
}

void FalconAid::EnsureRuntimeStatsCached() {
    if (!isRuntimeStatsDirty) return;
    cachedRuntimeStats = BuildRuntimeStats();
    isRuntimeStatsDirty = false;
}

float FalconAid::FinalDetectRadius() {
    EnsureRuntimeStatsCached();
    return cachedRuntimeStats.detectRadius;
}

void FalconAid::TakeFalconProperty(int id) {
    if (id > 0) FalconBotPropertyID = id;
}

// Use

bool FalconAid::HasOriginalFalconInScene() {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (!actors) return false;
    for (const Ref<AIBase>& ai : actors->GetAllAiList()) {
        if (!ai->aiView || ai->AiInfo->modelID != AIModelID::Falcon) continue;
        // A falcon without the runtime state component is the level's own; the companion shares
        // the model and is told apart by that component.
        if (!ai->aiView->entity->Get<FalconAidRuntimeState>()) return true;
    }
    return false;
}

bool FalconAid::CanUseFalconAid() const {
    // Besides the level's own falcon, a companion that is present, has not ended or is still being
    // created blocks a new use, which keeps the fields below to one companion at a time.
    if (HasOriginalFalconInScene()) return false;
    if (currentFalconAI) return false;
    if (const Ref<FalconAidRuntimeState> state = currentRuntimeState.Lock(); state && !state->HasEnded) return false;
    if (isActive && !hasReleasedAid) return false;
    return !isRuntimeCreatePending;
}

void FalconAid::OnEnter() {
    hasReleasedAid = false;
    pendingAidDuration = 0;
    pendingDropPosition = Vec3(0);
    pendingRuntimeStats = {};
    enterRejected = false;
    if (!CanUseFalconAid()) {
        // The skill does not leave from inside its own entry: the flag lets the next OnRunning
        // call Exit. Nothing has been registered or activated by then.
        enterRejected = true;
        SkillLogger::Log(kName, GetLevel(), "OnEnter 被拒绝：CanUseFalconAid 返回 false");
        return;
    }
    EnsureRuntimeStatsCached();
    Events::Event_ThrowObject.Register({this, &FalconAid::OnEventGet});
    if (const Ref<ThrowingController> controller = ThrowingController::OfPlayer()) controller->Active(this);
}

void FalconAid::OnRunning(float) {
    if (enterRejected) {
        // Cleared before Exit, so that the refusal is handled once.
        enterRejected = false;
        return Exit(false);
    }
    if (!hasReleasedAid) ThrowSequence::PlacementMarkFollowsAim(ThrowableItemType::FalconAid);
}

void FalconAid::OnEventGet() {
    if (hasReleasedAid) return;
    // Set before the checks so that a second throw event is ignored. Both failures below take it
    // back, which leaves the player aiming and free to throw again.
    hasReleasedAid = true;
    EnsureRuntimeStatsCached();
    pendingAidDuration = cachedRuntimeStats.duration;
    if (pendingAidDuration <= 0) {
        GameDebug::LogError("FalconAid.OnEventGet: pendingAidDuration={} <= 0，中止创建 Falcon。请检查 args[3] 配置",
                            pendingAidDuration);
        hasReleasedAid = false;
        return;
    }
    const std::optional<Vec3> aimed = ThrowingController::AimedPoint();
    if (!aimed) {
        hasReleasedAid = false;
        return;
    }
    pendingDropPosition = *aimed;
    // A copy of the values as they are at the throw, so a later rebuild of the cache does not
    // alter it.
    pendingRuntimeStats = cachedRuntimeStats;
    ThrowSequence::PlaceAtOnce(this, ThrowableItemType::FalconAid);
}

// Endings

void FalconAid::OnExit() {
    if (const Ref<ThrowingController> controller = ThrowingController::OfPlayer()) {
        ShowMarker(false);
        controller->UnActive();
    }
    Events::Event_ThrowObject.Unregister({this, &FalconAid::OnEventGet});
}

void FalconAid::OnBreak(const Ref<SkillBehavior>&) {
    OnExit();
    // After a throw the pending values must outlast the break, because the marker is already on
    // its way; an aim that was broken off has no use for them.
    if (!hasReleasedAid) ClearPending();
    enterRejected = false;
}

void FalconAid::ClearPending() {
    pendingAidDuration = 0;
    pendingDropPosition = Vec3(0);
    pendingRuntimeStats = {};
}

void FalconAid::ClearActivation() {
    hasReleasedAid = false;
    ClearPending();
    enterRejected = false;
    isRuntimeCreatePending = false;
}

void FalconAid::OnRestart() {
    SkillBehavior::OnRestart();
    ShowMarker(false);
    Events::Event_ThrowObject.Unregister({this, &FalconAid::OnEventGet});
    ForceCleanupAid();
    ClearActivation();
}

void FalconAid::OnDispose() {
    Events::Event_ThrowObject.Unregister({this, &FalconAid::OnEventGet});
    ShowMarker(false);
    ForceCleanupAid();
    ClearActivation();
}

void FalconAid::ForceCleanupAid() {
    // Raised first, so a creation begun earlier fails the version test in BindRuntimeState: one
    // begun as 4 finds 5 here and is refused.
    ++runtimeCreateVersion;
    if (const Ref<FalconAidRuntimeState> state = currentRuntimeState.Lock()) {
        state->ForceEnd(FalconAidEndReason::ForcedCleanup);
        // A state that had already ended, or was destroyed with its view, can no longer call back.
        currentRuntimeState = nullptr;
        currentFalconAI = nullptr;
        isRuntimeCreatePending = false;
        return;
    }
    if (isRuntimeCreatePending || currentFalconAI) {
        // No state is bound yet, but the actor may already exist, so it is taken out of the battle
        // directly instead of through a state's ending.
        const Ref<AIBase> ai = currentFalconAI.Lock();
        const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
        if (ai && actors) actors->RemoveRuntimeAIInstance(ai);
    }
    currentRuntimeState = nullptr;
    currentFalconAI = nullptr;
    isRuntimeCreatePending = false;
}

// The companion's creation

int FalconAid::BeginRuntimeCreate(const Ref<AIBase>& ai) {
    // The caller keeps this number and hands it back to bind or cancel; a later begin or a forced
    // cleanup makes it stale.
    ++runtimeCreateVersion;
    currentFalconAI = ai;
    currentRuntimeState = nullptr;
    isRuntimeCreatePending = true;
    return runtimeCreateVersion;
}

void FalconAid::CancelRuntimeCreate(const Ref<AIBase>&, int createVersion) {
    // A late cancel must not undo a companion that is already bound, nor a newer creation that has
    // taken over the fields.
    if (currentRuntimeState || createVersion != runtimeCreateVersion) return;
    currentFalconAI = nullptr;
    isRuntimeCreatePending = false;
}

bool FalconAid::BindRuntimeState(const Ref<AIBase>& ai, const Ref<FalconAidRuntimeState>& runtimeState,
                                 int createVersion) {
    if (!ai || !runtimeState) return false;
    // The actor must be the one announced at the beginning, unless that one is gone. A false
    // return leaves the fields unchanged, and the caller has to deal with its actor.
    if (currentFalconAI && currentFalconAI.Lock() != ai) return false;
    if (createVersion != runtimeCreateVersion) return false;
    currentFalconAI = ai;
    currentRuntimeState = runtimeState;
    isRuntimeCreatePending = false;
    return true;
}

void FalconAid::ClearRuntimeState(const Ref<FalconAidRuntimeState>& state) {
    // An older companion may end after a newer one was bound; its call is ignored, so it cannot
    // clear the newer one's fields.
    if (!state || currentRuntimeState.Lock() != state) return;
    currentRuntimeState = nullptr;
    currentFalconAI = nullptr;
    isRuntimeCreatePending = false;
}

REGISTER_CLASS(FalconAid);

}  // namespace game
