/*
 * Gives the tasks of a behaviour tree their owner and its controllers when they awake, and answers
 * their questions about a bot's target. The owner comes from the tree, so a tree of another type
 * leaves a task without one. The sight checks then simply fail, because they find no target.
 */
#include "game/ai/actor/control/MTasks.h"

#include "game/ai/tasks/HorizonTools.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {
namespace {

constexpr float kFieldOfView = 45;
constexpr float kViewDistance = 2000;
constexpr float kViewRange = 3;
constexpr float kHeightAllowance = 50;
constexpr float kBlindShotChance = 0.5f;

Ref<AIBase> OwnerOf(const Ref<BehaviorTree>& tree) {
    const Ref<MBehaviorTree> driving = tree.As<MBehaviorTree>();
    return driving ? driving->Owner.Lock() : nullptr;
}

// With 0.5, a draw of 0.3 passes and one of 0.7 fails; a chance of 0 never passes.
bool Chance(float value) { return Random::Value() < value; }

}  // namespace

bool IsInvisible(const Ref<IRole>& role) {
    // A missing role, or one without the element, counts as visible.
    const auto states = role ? role->GetElement<SpecialStateElement>() : nullptr;
    return states && states->ContentState(SpecialStateID::Invisible);
}

void MAction::OnAwake() {
    ActionOwner = OwnerOf(tree);
    if (ActionOwner) {
        AiCtrl = ActionOwner->AiCtrl;
    } else {
        Log::Warning("ActionOwner = null!!!!");
    }
    horizonTools = New<HorizonTools>(kFieldOfView, kViewDistance, kViewRange);
}

bool MAction::IsWeights(float value) { return Chance(value); }

Ref<IRole> MAction::BotTarget() const {
    return AiCtrl && AiCtrl->PVPFightCtrl ? AiCtrl->PVPFightCtrl->Target() : nullptr;
}

bool MAction::CanSeeTargetAttack() const {
    const Ref<IRole> target = BotTarget();
    const Ref<IRoleView> body = target ? target->roleView() : nullptr;
    const auto sees = [this](const Ref<Entity>& point) {
        return horizonTools->IsSeeTargetPVP(ActionOwner->aiView, point, kHeightAllowance);
    };
    // Both points must be seen, so a target with only its head above cover does not count as seen.
    return body && sees(body->GetHeadPoint()) && sees(body->GetChestPoint());
}

bool MAction::CanSeeTarget() const { return CanSeeTargetAttack() && !IsInvisible(BotTarget()); }

// Drawn afresh at each call, so a task that asks every frame will soon get a yes.
bool MAction::IgnoreInvisibleAttack() const { return IsInvisible(BotTarget()) && Chance(kBlindShotChance); }

void MConditional::OnAwake() {
    ConditionalOwner = OwnerOf(tree);
    if (ConditionalOwner) AiCtrl = ConditionalOwner->AiCtrl;
}

bool MConditional::IsWeights(float value) { return Chance(value); }

}  // namespace game
