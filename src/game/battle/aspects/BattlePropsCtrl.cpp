/*
 * Creates the props a node lists and removes those of earlier nodes that are marked for deletion.
 * Prefabs load asynchronously, so a prop enters propsList only when its load ends, and the
 * clearings counter voids loads that a restart or exit has overtaken.
 */
#include "game/battle/aspects/BattlePropsCtrl.h"

#include "game/battle/BattleController.h"
#include "game/battle/aspects/BattleUIController.h"
#include "game/data/enums/PropsName.h"
#include "game/level/props/Explosives.h"
#include "game/level/props/Tips.h"
#include "game/resources/ResMgr.h"

namespace game {

void BattlePropsCtrl::OnNextEvent(const Node&, const Node& nodeInfo) {
    DeleteLastNodeProp();
    for (const Ref<layout::PropItem>& row : nodeInfo->props) {
        // A prop kept from an earlier node is still in the list under its id, so it is not created
        // twice.
        if (!propsList.Contains(row->ID)) CreateProp(row);
    }
}

void BattlePropsCtrl::CreateProp(const Ref<layout::PropItem>& row) {
    const auto onLoaded = [this, row, askedAt = clearings](const Ref<Entity>& prefab) {
        // A load asked for when clearings was 3 is dropped once DeleteProps has made it 4. The id
        // is tested again because another load for it may have finished first.
        if (prefab && askedAt == clearings && !propsList.Contains(row->ID)) Place(*row, prefab);
    };
    ResMgr::Instance().PreloadPrefab("Props/" + ToString(row->propModel), {this, onLoaded});
}

void BattlePropsCtrl::Place(const layout::PropItem& row, const Ref<Entity>& prefab) {
    const Ref<Entity> view =
        Instantiate(prefab, row.createPoint, FromEuler(row.createDir), BattleController::Instance().propsTransform);
    if (const auto noisy = view->Get<VocalizationObject>()) noisy->SoundRadius = row.soundRadius;
    if (const auto explosive = view->Get<ExplosiveObject>()) explosive->DamageRadius = row.damageRadius;
    if (const auto prop = view->Get<PropObject>()) {
        prop->Parameter1 = row.parameter1;
        prop->ID = row.ID;
    }
    // The row's handle is stored with the view, and decides at the next node whether the prop goes
    // or stays.
    propsList.Set(row.ID, {view, row.nodeHandle});
}

void BattlePropsCtrl::DeleteLastNodeProp() {
    for (const int id : propsList.Keys()) {
        const PropItem prop = propsList[id];
        if (prop.nextHandle != NodeHandle::Delete) continue;
        if (prop.view) prop.view->Destroy();
        propsList.Remove(id);
    }
}

void BattlePropsCtrl::DeleteProps() {
    ++clearings;
    // Both lists are emptied before anything is destroyed. Views are weak, so those already gone
    // are skipped.
    for (const auto& [id, prop] : std::exchange(propsList, {})) dropProps.Add(prop.view);
    for (const Weak<Entity>& each : std::exchange(dropProps, {})) {
        if (each) each->Destroy();
    }
}

void BattlePropsCtrl::ShowIcon() const {
    for (const auto& [id, prop] : propsList) {
        if (const Ref<EagleTipProp> tip = prop.view ? prop.view->GetInChildren<EagleTipProp>() : nullptr)
            BattleCtrl<BattleUIController>()->ShowIcon(tip);
    }
}

}  // namespace game
