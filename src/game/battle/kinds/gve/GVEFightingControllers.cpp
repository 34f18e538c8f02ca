/*
 * Picks the monster that a defender should aim at and tilts the defender's chest towards its
 * target. Each creation event stores a monster with a fixed score; GetTarget adds route and
 * distance bonuses to it and keeps the highest total. The scores rest on settings that the
 * constructor parses. Tilting runs on the late-update hook and reads Target(), not GetTarget().
 * Clear removes both subscriptions that the constructor makes.
 */
#include "game/battle/kinds/gve/GVEFightingControllers.h"

#include "engine/scene/Time.h"
#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/app/GameHooks.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/battle/kinds/gve/fighters/GVEDefenderBattleRoleInfo.h"
#include "game/core/GameDebug.h"
#include "game/core/events/Events.h"
#include "game/core/util/Parsing.h"
#include "game/data/tables/Constant.h"
#include "game/gve/GVELevelInfo.h"

namespace game {

GVEDefenderFightingController::GVEDefenderFightingController(const Ref<AIBase>& owner) : FightingController(owner) {
    Events::Event_GVE_CreateAI.Register({this, &GVEDefenderFightingController::OnCreateAI});
    GameHooks::OnGameLateUpdate += {this, &GVEDefenderFightingController::UpdateUpDateChestRotation};
    ParseDistancePriorityDict();
}

void GVEDefenderFightingController::ParseDistancePriorityDict() {
    distancePriorityDict.Clear();
    const Ref<Constant> row = Constant::Of(ConstantGroup::GVETargeting);
    if (!row) return;
    randomNum = Util::ToInt(row->value1);
    // Entries are joined by '_', each as distance|bonus: "30|2_10|5" becomes 10 with bonus 5, then
    // 30 with bonus 2. A malformed entry is logged and skipped, and the rest still count.
    for (const std::string& entry : Split(row->value2, '_')) {
        const List<std::string> pieces = Split(entry, '|');
        if (pieces.Count() != 2) {
            GameDebug::Log("距离优先级常量表配置错误,请检查!");
            continue;
        }
        distancePriorityDict.Add({Util::ToFloat(pieces[0]), Util::ToInt(pieces[1])});
    }
    // GetDistancePriority stops at the first reach beyond the monster, so it depends on this
    // ascending order.
    distancePriorityDict.SortBy([](const std::pair<float, int>& entry) { return entry.first; });
}

void GVEDefenderFightingController::OnCreateAI(const Ref<GVEAIBase>& monster) {
    if (!monster) return;
    const int fixed = monster->gveAIInfo ? monster->gveAIInfo->priority : 0;
    // With priority 10 and randomNum 5 the stored value is 10 to 14. The roll is made once, so
    // repeated GetTarget calls see the same value.
    aiStaticPriorityDic.Set(monster, fixed + (randomNum > 0 ? Random::Range(0, randomNum) : 0));
}

// Having a view is the whole test; neither distance nor angle is checked.
bool GVEDefenderFightingController::CanSeeGVETarget(const Ref<AIBase>& ai) { return ai && ai->view(); }

bool GVEDefenderFightingController::CanSeeGVECurrentTarget() const { return CanSeeGVETarget(Target().As<AIBase>()); }

int GVEDefenderFightingController::GetPosPriority(const Ref<AIBase>& ai) const {
    const auto monster = ai.As<GVEAIBase>();
    const Ref<GVEActionItem> route = monster && monster->gveAIInfo ? monster->gveAIInfo->actionItem : nullptr;
    if (!route) return 0;
    const auto values = GVEDefenderBattleRoleInfo::Of(_owner.Lock());
    // The index in the battle role info wins; this controller's own field serves only when no info
    // is found.
    const int positionIndex = values ? values->positionIndex : this->positionIndex;
    if (positionIndex == 0) return route->addpriority1;
    if (positionIndex == 1) return route->addpriority2;
    return route->addpriority3;
}

int GVEDefenderFightingController::GetDistancePriority(const Ref<AIBase>& ai) const {
    const Ref<AIBase> self = _owner.Lock();
    const Ref<Entity> body = self ? self->view() : nullptr;
    const Ref<Entity> other = ai ? ai->view() : nullptr;
    if (!body || !other) return 0;
    // The defender's height does not count; the monster's does.
    const Vec3 at = body->Position();
    const float distance = Distance(Vec3(at.x, 0, at.z), other->Position());
    for (const auto& [reach, bonus] : distancePriorityDict) {
        // The comparison is strict: with reaches 10 and 30, a monster at exactly 10 gets the bonus
        // of 30, and one at 30 or farther gets 0.
        if (reach > distance) return bonus;
    }
    return 0;
}

Ref<GVEAIBase> GVEDefenderFightingController::GetTarget() const {
    Ref<GVEAIBase> best;
    int bestTotal = -1;
    for (const auto& [each, fixed] : aiStaticPriorityDic) {
        const Ref<GVEAIBase> monster = each.Lock();
        // Dead monsters are skipped here rather than removed from the map.
        if (!monster || monster->isDead || !monster->view()) continue;
        const int total = fixed + GetPosPriority(monster) + GetDistancePriority(monster);
        if (total > bestTotal) {
            best = monster;
            bestTotal = total;
        }
    }
    return best;
}

void GVEDefenderFightingController::UpDateChestRotation(bool) {
    const Ref<AIBase> self = _owner.Lock();
    const Ref<AITransform> view = self ? self->aiView.Lock() : nullptr;
    if (!view) return;
    float pitch = 0;
    const auto target = Target().As<AIBase>();
    const Ref<Entity> head = view->HeadPoint.Lock();
    if (target && target->view() && head) {
        Vec3 dir = target->view()->Position() - head->Position();
        dir = Length(dir) <= 1e-5f ? Vec3(0) : Normalized(dir);
        const Vec3 flat(dir.x, 0, dir.z);
        // Straight above or below the head the flat part has no length to normalize, and pitch
        // stays 0.
        if (Length(flat) > 0) {
            // The pitch is the angle between the direction and its flat part: (0.6, 0.8, 0) gives
            // about 53 degrees, and y = -0.8 gives -53. The clamp keeps a rounding error past 1
            // from making acos return NaN.
            pitch = glm::degrees(std::acos(Clamp(Dot(Normalized(flat), dir), -1.0f, 1.0f)));
            if (dir.y <= 0) pitch = -pitch;
        }
    }
    targetQuaternion = FromEuler(Vec3(0, 0, pitch));
    // A frame of 0.02 s covers 2% of the remaining turn. Without a target the goal is pitch 0, so
    // the chest eases back to level.
    currentQuaternion = Slerp(currentQuaternion, targetQuaternion, Clamp(Time::Delta(), 0.0f, 1.0f));
    if (const Ref<Entity> chest = view->ChestPoint.Lock()) chest->SetLocalRotation(currentQuaternion);
}

void GVEDefenderFightingController::Clear() {
    FightingController::Clear();
    Events::Event_GVE_CreateAI.Unregister({this, &GVEDefenderFightingController::OnCreateAI});
    GameHooks::OnGameLateUpdate -= {this, &GVEDefenderFightingController::UpdateUpDateChestRotation};
}

}  // namespace game
