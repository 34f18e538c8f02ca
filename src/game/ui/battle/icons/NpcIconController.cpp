/*
 * Joins a static table of registrations, usable while no HUD exists, to the pooled icons of the
 * current controller. Registering stores the entry first and draws it only if `instance` is set;
 * Construct sets `instance` and replays the table. Later calls reach a character's icon through
 * npcIconDic, whose weak entries may outlive the icon.
 */
#include "game/ui/battle/icons/NpcIconController.h"

#include "game/ai/actor/AIBase.h"
#include "game/ai/actor/view/AITransform.h"
#include "game/battle/kinds/gve/fighters/GVEAIBase.h"
#include "game/ui/framework/widgets/TemplatePool.h"

namespace game {
namespace {

/// The icon's height over the head.
float GetOffsetY(const AIBase& ai) {
    if (ai.IsKind(AISubType::Boss02) || ai.IsKind(AISubType::MilitaryTruck)) return 5;
    if (ai.IsKind(AISubType::Car)) return 2;
    if (const auto* monster = dynamic_cast<const GVEAIBase*>(&ai);
        monster && monster->gveAIInfo && monster->gveAIInfo->magickaMonsterData)
        return monster->gveAIInfo->magickaMonsterData->sliderHigh;
    return 0.3f;
}

}  // namespace

void NpcIconController::RegistTipIcon(const Ref<AIBase>& aiBase, NPCIconType npcIconType, bool showTarget) {
    if (!aiBase) return;
    if (!itemParam.Find(aiBase)) itemParam.GetOrAdd(aiBase) = NPCIconParam{npcIconType, showTarget};
    // The stored entry decides, not the arguments: after a registration with one type, a call with
    // another still draws the first. An empty entry, left by AddIcon, draws nothing.
    const std::optional<NPCIconParam> param = itemParam[aiBase];
    if (param && instance && !instance->IconOf(aiBase))
        instance->AddIcon(param->npcIconType, aiBase, param->showTarget);
}

void NpcIconController::RemoveIcon(const Ref<AIBase>& aiBase) {
    itemParam.Remove(aiBase);
    if (!instance) return;
    if (const Ref<NpcIcon> icon = instance->IconOf(aiBase)) instance->pool->Remove(icon->entity);
    instance->npcIconDic.Remove(aiBase);
}

void NpcIconController::RemoveAll() {
    itemParam.Clear();
    if (!instance) return;
    instance->npcIconDic.Clear();
    instance->pool->RemoveAll();
}

NpcIconController::NpcIconController(const Ref<Entity>& pattern, const Ref<Entity>& container)
    : pool(New<TemplatePool>(pattern, container)) {}

void NpcIconController::Construct() {
    instance = this;
    // A copy, because AddIcon writes to itemParam through GetOrAdd while this loop runs.
    const OrderedMap<Weak<AIBase>, std::optional<NPCIconParam>> registered = itemParam;
    for (const auto& [ai, param] : registered) {
        if (ai && param) AddIcon(param->npcIconType, ai, param->showTarget);
    }
}

Ref<NpcIcon> NpcIconController::AddIcon(NPCIconType type, const Ref<AIBase>& aiBase, bool showTarget) {
    const Ref<NpcIcon> icon = AddIcon(aiBase, showTarget);
    icon->SetNPCType(type);
    // Leaves an existing registration as it is and otherwise adds an empty one, which Construct
    // skips.
    itemParam.GetOrAdd(aiBase);
    return icon;
}

Ref<NpcIcon> NpcIconController::AddIcon(const Ref<AIBase>& aiBase, bool showTarget) {
    if (const Ref<NpcIcon> icon = IconOf(aiBase)) {
        icon->RefreshShow(showTarget);
        return icon;
    }
    const Ref<NpcIcon> icon = pool->Spawn<NpcIcon>();
    icon->Show(aiBase->aiView, {0, GetOffsetY(*aiBase), 0}, showTarget);
    npcIconDic.GetOrAdd(aiBase) = icon;
    return icon;
}

void NpcIconController::AIBackNormal(const Ref<AIBase>& aiBase) {
    if (const Ref<NpcIcon> icon = IconOf(aiBase)) icon->BackNormal();
}

Ref<NpcIcon> NpcIconController::OnNpcWillHrenade(const Ref<AIBase>& aiBase, GrenadeName grenade, float timer) {
    // Goes round the typed overload, so itemParam gets no entry. The false cannot clear a
    // showTarget already set, as RefreshShow only ors it in.
    const Ref<NpcIcon> icon = AddIcon(aiBase, false);
    icon->SetNPCHrenade(grenade, timer);
    return icon;
}

Ref<NpcIcon> NpcIconController::IconOf(const Ref<AIBase>& aiBase) {
    const Weak<NpcIcon>* icon = npcIconDic.Find(aiBase);
    // A dead icon locks to null, so the next AddIcon spawns a new one and overwrites the entry.
    return icon ? icon->Lock() : nullptr;
}

}  // namespace game
