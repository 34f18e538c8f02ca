/*
 * Boss skills, blows and route changes work from the record in gveAIInfo, which this code both
 * reads and alters. A skill row is picked by comparing the hit points with its band and is then
 * blanked in its list, so that it runs once. Blows go through HitPipeline as a DamageArrow, whose
 * damage is already settled. A route change steps through skillMoveItemArray by skillMoveIndex and
 * puts the route it finds into the record, where the jump reads its position; ReadRouteCycle has
 * to fill the array first.
 */
#include "game/battle/kinds/gve/bosses/GVEAIBossBase.h"

#include "game/ai/actor/control/AiController.h"
#include "game/ai/actor/control/AnimController.h"
#include "game/ai/actor/control/BehaviorController.h"
#include "game/ai/actor/control/FightingController.h"
#include "game/battle/BattleController.h"
#include "game/battle/hit/HitRecords.h"
#include "game/battle/kinds/gve/BattleGVEController.h"
#include "game/core/util/Parsing.h"
#include "game/gve/GVELevelInfo.h"
#include "game/gve/GVETarget.h"
#include "game/player/elements/SpecialStateElement.h"

namespace game {

void GVEAIBossBase::AfterInitData() {
    GVEAIBase::AfterInitData();
    if (const Ref<SpecialStateElement> states = GetElement<SpecialStateElement>())
        states->AddIgnoreState(SpecialStateID::Shock);
}

Ref<MagickaMonsterSkillData> GVEAIBossBase::HpJudgeSkill(List<Ref<MagickaMonsterSkillData>>& list) {
    if (BattleGVEController::GameIsEnd()) return nullptr;
    return TakeBandRow(list);
}

Ref<MagickaMonsterSkillData> GVEAIBossBase::TakeBandRow(List<Ref<MagickaMonsterSkillData>>& list) {
    for (int index = 0; index < list.Count(); ++index) {
        const Ref<MagickaMonsterSkillData> row = list[index];
        if (!row) continue;
        // The band is open below and closed above: with property1 0.3, property2 0.6 and a MaxHp
        // of 1000 it holds 300 < hp <= 600, so two bands that share an edge do not both match. A
        // blow from 700 to 250 leaps over this band and leaves its row in the list.
        if (row->property1 * MaxHp < hp && hp <= row->property2 * MaxHp) {
            // The slot is blanked, not removed, so the other rows keep their places; First answers
            // null once slot 0 is taken.
            list[index] = nullptr;
            return row;
        }
    }
    return nullptr;
}

Ref<MagickaMonsterSkillData> GVEAIBossBase::First(const List<Ref<MagickaMonsterSkillData>>& list) {
    return list.IsEmpty() ? nullptr : list[0];
}

float GVEAIBossBase::ObstacleFactor() const {
    const Ref<MagickaMonsterSkillData> row = gveAIInfo ? First(gveAIInfo->monsterSkillDatas1) : nullptr;
    return row ? row->property1 : 1;
}

bool GVEAIBossBase::TargetIsObstacle() const {
    const Ref<IBiology> aim = AiCtrl && AiCtrl->FightingCtrl ? AiCtrl->FightingCtrl->Target() : nullptr;
    return static_cast<bool>(aim.As<GVEObstacle>());
}

float GVEAIBossBase::BaseDamage() const {
    const auto values = battleRoleInfo.As<GVEAIBattleRoleInfo>();
    return values ? values->GetDamage() : (gveAIInfo ? gveAIInfo->damage : 0);
}

void GVEAIBossBase::Strike(const Ref<IRole>& role, float damage) {
    if (role) HitPipeline::Resolve(Hit::Dealt(role, this, HitMaterial::Body, New<DamageArrow>(this, damage)));
}

float GVEAIBossBase::Play(AIAnimType type, const std::string& clip, bool replace) {
    return HasCtrls() ? AiCtrl->AnimCtrl->PlayAnim(type, clip, replace) : 0;
}

void GVEAIBossBase::SwitchTree(BehaviorName name) {
    if (HasCtrls()) AiCtrl->BehavCtrl->SwitchBT(name);
}

// The route cycle

void GVEAIBossBase::ReadRouteCycle() {
    const Ref<GVEEditorAIInfo> editor = gveAIInfo ? gveAIInfo->editorInfo : nullptr;
    skillMoveItemArray.Clear();
    if (editor && !editor->aiParams.IsEmpty()) skillMoveItemArray = Split(editor->aiParams[0], '_');
}

void GVEAIBossBase::SwitchActionItem() {
    if (skillMoveItemArray.IsEmpty() || !gveAIInfo) return;
    const int id = Util::ToInt(skillMoveItemArray[skillMoveIndex]);
    // The index moves on before the route is looked up, so an id without a route is passed over at
    // the next call. Three entries give 0, 1, 2, 0.
    skillMoveIndex = (skillMoveIndex + 1) % skillMoveItemArray.Count();
    const Ref<BattleGVEController> battle = Battle<BattleGVEController>();
    const Ref<GVELevelInfo> level = battle ? battle->LevelInfo() : nullptr;
    // A cycle that names no route of the level leaves the boss on the one it has.
    if (const Ref<GVEActionItem> route = level ? level->Route(id) : nullptr) gveAIInfo->actionItem = route;
    if (HasCtrls()) AiCtrl->BehavCtrl->BTGlobalData.moveIndex = 0;
}

void GVEAIBossBase::JumpToRouteStart() {
    const Ref<GVEActionItem> route = gveAIInfo ? gveAIInfo->actionItem : nullptr;
    if (route && !route->points.IsEmpty() && view()) view()->SetPosition(route->points[0]->position);
}

void GVEAIBossBase::MoveToNextAction() {
    // The route must change first, since the jump reads its start from the record and the tree
    // then walks from moveIndex 0.
    SwitchActionItem();
    JumpToRouteStart();
    SwitchTree(BehaviorName::Model_GVE_RouteMove);
}

}  // namespace game
