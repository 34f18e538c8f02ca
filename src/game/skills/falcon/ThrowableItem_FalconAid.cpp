/*
 * Turns one throw into one request for a friendly archer and ties the archer that results back to
 * the skill. Init copies the skill's pending duration, drop position and stats, so it has to run
 * before Throw, which goes straight to OnImpact without any flight. OnImpact takes a creation
 * version from the skill, and the load callback hands that version to BindRuntimeStateToAI, which
 * either binds the archer or cancels and removes it. The marker is hidden and made ready again at
 * the end of each impact, without waiting for the view.
 */
#include "game/skills/falcon/ThrowableItem_FalconAid.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/kinds/Branches.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/ai/actor/weapons/AIWeapon.h"
#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleAICtrl.h"
#include "game/battle/layout/AIItem.h"
#include "game/core/GameDebug.h"
#include "game/data/enums/AIModelID.h"
#include "game/skills/falcon/FalconAidRuntimeState.h"

namespace game {
namespace {

constexpr float kTouchRadius = 1.5f;
/// For the task library's own target search: enemies only.
constexpr std::string_view kEnemiesOnly = "4";

}  // namespace

ThrowableItem_FalconAid::ThrowableItem_FalconAid() {
    gravity = -9.81f;
    collisionMask = LayerMask::Of({0});
}

// If the owner is of another kind the flag goes false, and Throw then refuses, so values left from
// an earlier Init are not used.
void ThrowableItem_FalconAid::Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>&) {
    skill = owner;
    const Ref<FalconAid> falconAid = owner.As<FalconAid>();
    _falconAid = falconAid;
    if (!falconAid) {
        GameDebug::LogError("ThrowableItem_FalconAid.Init: skill 不是 FalconAid");
        _isInitFromFalconAid = false;
        return;
    }
    _pendingDuration = falconAid->pendingAidDuration;
    _pendingDropPosition = falconAid->pendingDropPosition;
    _stats = falconAid->pendingRuntimeStats;
    _isInitFromFalconAid = true;
}

// The velocity is ignored, since the landing point was fixed in Init. The isThrown guard drops a
// second call made while this one is still running.
void ThrowableItem_FalconAid::Throw(Vec3) {
    if (isThrown) return;
    if (!_isInitFromFalconAid) return GameDebug::LogError("ThrowableItem_FalconAid.Throw: Init 失败，跳过投掷");
    isThrown = true;
    entity->SetActive(true);
    entity->SetParent(nullptr);
    entity->SetPose(_pendingDropPosition, Quat());
    OnImpact(_pendingDropPosition, kUp);
}

// No branch returns early: success and failure alike must reach the last two lines, or the marker
// would stay visible and isThrown would block the next throw.
void ThrowableItem_FalconAid::OnImpact(Vec3 hitPosition, Vec3) {
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    const Ref<FalconAid> falconAid = _falconAid.Lock();
    if (!actors) {
        GameDebug::LogError("ThrowableItem_FalconAid.OnImpact: BattleAICtrl 不可用");
    } else if (!falconAid || !_isInitFromFalconAid) {
        GameDebug::LogError("ThrowableItem_FalconAid.OnImpact: FalconAid 引用无效");
    } else if (const Ref<AIItem> record = BuildFalconAIItem(hitPosition)) {
        // The version is taken before the request so that the callback and the failure branch
        // below name the same creation.
        const int version = falconAid->BeginRuntimeCreate(nullptr);
        // Copies, so that a later throw cannot change what this creation binds.
        const FalconAidRuntimeStats stats = _stats;
        const float duration = _pendingDuration;
        const Callback<Ref<AIBase>> onViewLoaded{
            falconAid, [falconAid = Weak(falconAid), stats, duration, version](const Ref<AIBase>& ai) {
                // The callback holds the skill weakly, so a view that is still loading does not
                // keep a disposed skill alive.
                if (const Ref<FalconAid> owner = falconAid.Lock()) {
                    BindRuntimeStateToAI(owner, ai, stats, duration, version);
                }
            }};
        if (!actors->CreateRuntimeAI(record, hitPosition, kForward, onViewLoaded, false)) {
            GameDebug::LogError("ThrowableItem_FalconAid.OnImpact: CreateRuntimeAI 返回 null");
            falconAid->CancelRuntimeCreate(nullptr, version);
        }
    }
    entity->SetActive(false);
    isThrown = false;
}

Ref<AIItem> ThrowableItem_FalconAid::BuildFalconAIItem(Vec3) {
    // Bot IDs start at 1. A null record makes OnImpact skip the request quietly, before any
    // version is taken.
    if (FalconAid::FalconBotPropertyID < 1) return nullptr;
    const Ref<AIItem> record = New<AIItem>();
    record->camp = AIType::Friend;
    record->campIndex = CampIndex::A;
    record->targetCampIndexs = CampIndex::B;
    record->type = AISubType::Falcon;
    record->model = AIModelID::Falcon;
    record->ID = FalconAid::FalconBotPropertyID;
    record->defaultBT = ToString(BehaviorName::Valdu2_FalconAid);
    record->killQueue = kEnemiesOnly;
    record->isBoss = record->isHpBoss = false;
    record->isBeSummoner = true;
    record->idleAnim.animType = "FalconAid_Start";
    return record;
}

// Only the newest creation may bind: if this archer was requested as version 3 and the skill now
// stands at 4, it goes to the removal path below.
void ThrowableItem_FalconAid::BindRuntimeStateToAI(const Ref<FalconAid>& falconAid, const Ref<AIBase>& ai,
                                                   const FalconAidRuntimeStats& stats, float duration,
                                                   int createVersion) {
    if (ai && createVersion == falconAid->RuntimeCreateVersion() && ai->aiView) {
        const Ref<FalconAidRuntimeState> state = ai->aiView->entity->GetOrAdd<FalconAidRuntimeState>();
        // The state gets its data before the skill is offered it. Touch detection and the bow wait
        // until the skill has accepted the binding.
        state->Init(falconAid, ai, stats, duration);
        if (falconAid->BindRuntimeState(ai, state, createVersion)) {
            state->SetupTouchDetector(kTouchRadius);
            ActivateBowWeapon(ai);
            return;
        }
    }
    // Reached with a null archer, an outdated version, a missing view or a refused binding. The
    // cancel carries this creation's own version, so the skill can tell it from a newer one.
    falconAid->CancelRuntimeCreate(ai, createVersion);
    const Ref<BattleAICtrl> actors = BattleCtrl<BattleAICtrl>();
    if (ai && actors) actors->RemoveRuntimeAIInstance(ai);
}

// An archer that is not human, has no weapon or holds something other than a bow is left as it is.
void ThrowableItem_FalconAid::ActivateBowWeapon(const Ref<AIBase>& ai) {
    const Ref<HumanAttacker> human = ai.As<HumanAttacker>();
    const Ref<AIWeapon> weapon = human ? human->EnemyWeapon.Lock() : nullptr;
    if (!weapon || weapon->Type != AIWeaponType::Bow) return;
    weapon->entity->SetActive(true);
    if (const Ref<AiBow> bow = weapon.As<AiBow>(); bow && bow->arrow) bow->arrow->SetActive(true);
}

REGISTER_CLASS(ThrowableItem_FalconAid);

}  // namespace game
