#pragma once

#include "engine/render/Camera.h"
#include "game/Prelude.h"
#include "game/data/enums/WeaponEnums.h"

namespace game {

class EquipmentInfo;
class UI3DEquipment;

/// A character stage of the showcase: its camera, the places where the character carries weapons, and the highlights
/// that light the part of a weapon that has just been upgraded.
class UI3DParent : public Component {
public:
    Weak<Camera> camera3d;
    Weak<Entity> BowPoint, CrossLPoint, CrossRPoint, HiddenPoint, KnifePoint;
    /// A knife that the equipment showcase shows with the equipment, and the quiver, hidden while a knife is shown.
    Weak<Entity> BlockKnifePoint, Quiver;
    /// Where each part's own model goes, from the children "<part>Point" of the nodes "bowParts", "crossLParts",
    /// "crossRParts" and "hiddenParts".
    OrderedMap<WeaponPartName, Weak<Entity>> BowPartPoint, CrossLPartPoint, CrossRPartPoint, HiddenPartPoint;
    /// Where the shown bolts and darts go, by index.
    List<Weak<Entity>> CrossLArrowPoint, CrossRArrowPoint, HiddenArrowPoint;
    /// The character, whose skeleton the suit's pieces share.
    Weak<Entity> Hero;
    /// Seconds for which a part's highlight stays lit.
    float playUpTime = 1.5f;
    /// The width of the string's highlight on a special bow, whose string is shorter.
    float bowStringSize = 0.85f;
    Weak<Entity> bowStringObj, hiddenUpObj, hidddenHpPointObj;
    /// By part, from the children "<part>Up" of the nodes "bowUp", "crossbowUp" and "crossbowUp2" (for special
    /// crossbows).
    OrderedMap<WeaponPartName, Weak<Entity>> bowUpDic, crossbowUpDic, crossbowUpDic2;
    bool isInitComplete = false;

    void Describe(Fields& fields) override;
    /// A copy of the weapon goes on each.
    List<Ref<Entity>> MountsOf(WeaponType type) const;
    /// Lights the highlight of one part for `playUpTime`, then hides every highlight and calls back. A later call
    /// drops the earlier callback.
    void SetUpObj(WeaponType weaponType, WeaponPartName weaponPartName, Completion<> callBack, bool isSpeclWeapon);
    /// Hides every highlight; the pending callback never comes.
    void StopAllEffect();
    void HideAllUpeffect();
    /// Takes off what the character wears, and puts these pieces on as they load.
    void Dress(const List<Ref<EquipmentInfo>>& pieces);
    /// The suit last asked for, even while its pieces load.
    int DressedRole() const { return dressedRole; }
    void SetDressedRole(int roleID) { dressedRole = roleID; }

private:
    void OnCreate() override;
    void Start() override;
    void ShowUpObj(WeaponType weaponType, WeaponPartName weaponPartName, bool isSpeclWeapon);
    /// The pieces' meshes follow the character's skeleton.
    void FitToFigure(const UI3DEquipment& piece);

    Weak<Entity> bowUp, crossbowUp, crossbowUp2, bowParts, crossLParts, crossRParts, hiddenParts;
    Tween timer;
    /// What the character wears; a piece taken off drops whatever of it arrives later.
    List<Ref<UI3DEquipment>> worn;
    int dressedRole = 0;
};

}  // namespace game
