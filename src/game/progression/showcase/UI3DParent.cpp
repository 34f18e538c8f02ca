/*
 * Indexes the child nodes of a character stage by weapon part when the stage is created, then uses
 * those maps to light the highlight of an upgraded part for a while. One timer serves all
 * highlights, so a new request replaces the pending one. The stage also dresses its character:
 * each piece of a suit loads on its own and is bound to the character's skeleton when it arrives.
 */
#include "game/progression/showcase/UI3DParent.h"

#include "engine/render/MeshRenderer.h"
#include "game/app/GameHooks.h"
#include "game/core/util/Entities.h"
#include "game/progression/equipment/EquipmentInfo.h"
#include "game/progression/equipment/EquipmentMaterial.h"
#include "game/progression/showcase/UI3DBase.h"

namespace game {

REGISTER_CLASS(UI3DParent);

void UI3DParent::Describe(Fields& fields) {
    FIELDS(camera3d, BowPoint, CrossLPoint, CrossRPoint, HiddenPoint, KnifePoint, Hero, playUpTime, bowStringSize);
    FIELDS(bowStringObj, bowUp, crossbowUp, crossbowUp2, bowParts, crossLParts, crossRParts, hiddenParts);
    FIELDS(CrossLArrowPoint, CrossRArrowPoint, HiddenArrowPoint);
    OPTIONAL_FIELDS(BlockKnifePoint, Quiver, hiddenUpObj, hidddenHpPointObj);
}

void UI3DParent::OnCreate() {
    // A child counts only if its name ends with the suffix and the rest parses as a part:
    // "StringUp" is stored under String, while a child with any other name is skipped silently.
    // Renaming a node therefore drops its part from the map.
    const auto fill = [](OrderedMap<WeaponPartName, Weak<Entity>>& byPart, const Weak<Entity>& holder,
                         std::string_view suffix) {
        for (const Ref<Entity>& child : holder->Children()) {
            std::string_view name = child->Name();
            if (!name.ends_with(suffix)) continue;
            name.remove_suffix(suffix.size());
            if (const auto part = TryParseEnum<WeaponPartName>(name)) byPart.Set(*part, child);
        }
    };
    fill(bowUpDic, bowUp, "Up");
    fill(crossbowUpDic, crossbowUp, "Up");
    fill(crossbowUpDic2, crossbowUp2, "Up");
    fill(BowPartPoint, bowParts, "Point");
    fill(CrossLPartPoint, crossLParts, "Point");
    fill(CrossRPartPoint, crossRParts, "Point");
    fill(HiddenPartPoint, hiddenParts, "Point");
    // Must follow the fills, because it finds the bow and crossbow highlights through the maps.
    HideAllUpeffect();
}

void UI3DParent::Start() {
    GameHooks::OnGameInit += {this, [this] { isInitComplete = true; }};
}

List<Ref<Entity>> UI3DParent::MountsOf(WeaponType type) const {
    switch (type) {
        case WeaponType::HandArch: return {CrossLPoint.Lock(), CrossRPoint.Lock()};
        case WeaponType::Hidden: return {HiddenPoint.Lock()};
        case WeaponType::knife: return {KnifePoint.Lock()};
        default: return {BowPoint.Lock()};
    }
}

void UI3DParent::SetUpObj(WeaponType weaponType, WeaponPartName weaponPartName, Completion<> callBack,
                          bool isSpeclWeapon) {
    ShowUpObj(weaponType, weaponPartName, isSpeclWeapon);
    timer.Kill();
    const auto finish = [this, callBack] {
        // Hiding comes before the callback, so a highlight that the callback lights through a new
        // SetUpObj stays lit.
        HideAllUpeffect();
        callBack();
    };
    timer = Tween::Interval(this, playUpTime).OnComplete({this, finish});
}

void UI3DParent::ShowUpObj(WeaponType weaponType, WeaponPartName weaponPartName, bool isSpeclWeapon) {
    const auto show = [&](const OrderedMap<WeaponPartName, Weak<Entity>>& highlights) {
        if (!highlights.Contains(weaponPartName)) return false;
        highlights[weaponPartName]->SetActive(true);
        return true;
    };
    switch (weaponType) {
        case WeaponType::HandArch:
            // A special crossbow tries its own set first and falls back to the ordinary one when
            // that set has no entry for the part.
            if (!(isSpeclWeapon && show(crossbowUpDic2))) show(crossbowUpDic);
            break;
        case WeaponType::Hidden: {
            const Weak<Entity>& highlight = weaponPartName == WeaponPartName::Quiver ? hidddenHpPointObj : hiddenUpObj;
            if (highlight) highlight->SetActive(true);
            break;
        }
        case WeaponType::CompositeArch:
            show(bowUpDic);
            // The scale is written for ordinary bows too; otherwise the width set for a special
            // bow, 0.85 by default, would remain on the next one.
            if (weaponPartName == WeaponPartName::String)
                bowStringObj->SetLocalScale(isSpeclWeapon ? Vec3(bowStringSize, 1, 1) : Vec3(1));
            break;
        default: break;
    }
}

void UI3DParent::StopAllEffect() {
    timer.Kill();
    HideAllUpeffect();
}

void UI3DParent::HideAllUpeffect() {
    for (const auto* highlights : {&bowUpDic, &crossbowUpDic, &crossbowUpDic2}) {
        for (const auto& [part, highlight] : *highlights) {
            if (highlight && highlight->IsActiveSelf()) highlight->SetActive(false);
        }
    }
    for (const Weak<Entity>& highlight : {hidddenHpPointObj, hiddenUpObj}) {
        if (highlight && highlight->IsActiveSelf()) highlight->SetActive(false);
    }
}

void UI3DParent::Dress(const List<Ref<EquipmentInfo>>& pieces) {
    // Pieces still loading are disposed as well, since each joins `worn` before its load starts.
    for (const Ref<UI3DEquipment>& piece : worn) piece->Dispose();
    worn.Clear();
    for (const Ref<EquipmentInfo>& piece : pieces) {
        // The piece's lists of models and materials are emptied before Init, so nothing from an
        // earlier dressing remains in them.
        piece->UI3DModel.Clear();
        piece->UI3DModelMaterial.Clear();
        const Ref<UI3DEquipment> model = New<UI3DEquipment>();
        worn.Add(model);
        model->Init(piece, {this, [this, model] { FitToFigure(*model); }});
    }
}

void UI3DParent::FitToFigure(const UI3DEquipment& piece) {
    const Ref<Entity> figure = Hero.Lock();
    for (const Weak<Entity>& part : piece.parts) {
        if (!part) continue;
        // Inactive children are included, so a mesh that is switched on later already follows the
        // skeleton.
        for (const Ref<MeshRenderer>& renderer : part->GetAllInChildren<MeshRenderer>(Hidden::Include))
            renderer->SetSkeleton(figure);
    }
}

}  // namespace game
