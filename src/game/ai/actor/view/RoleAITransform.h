#pragma once

#include "game/ai/actor/view/AITransform.h"

namespace game {

class ArrowBase;
enum class WeaponPartName : int;

/// What its view asks of a bot that looks and shoots like a player.
class IArcherBot {
public:
    virtual ~IArcherBot() = default;

    /// The one on the string, if any.
    virtual Ref<Entity> CurrentArrow() const = 0;
    /// Plays the weapon's animation for its holder's death.
    virtual void LowerWeapon() {}
    virtual int RoleID() const { return 0; }
    /// The `AIPath` of each piece that it wears.
    virtual List<std::string> EquipmentPaths() const { return {}; }
};

/// The view of an `IArcherBot`.
class RoleAITransform : public AITransform {
public:
    Weak<Entity> BowPoint;
    OrderedMap<WeaponPartName, Weak<Entity>> BowPartPoint;
    Weak<Entity> equipmentRoot;
    Weak<ArrowBase> rHandArrow;
    /// The hand crossbow, its bolts and the hidden weapon.
    Weak<Entity> jd;
    List<Weak<Entity>> jdArrow;
    Weak<Entity> hiddenJD;
    Weak<Entity> eagle;
    Weak<Entity> pvp_hudun;

    void Describe(Fields& fields) override;
    virtual void ShowWeapon(bool value);

protected:
    Ref<IArcherBot> Archer() const;
    void ShowBows(bool value);
};

/// A defender's view, with the props of its skills.
class AIDefenderTransform : public RoleAITransform {
public:
    Weak<Entity> ArrowRain_Bow, ArrowRain_Arrow, ArrowRain_Effect, GVE_ArrowRainTrailer, Knife, eagleParent;

    void Describe(Fields& fields) override;
};

/// A PVP opponent's view, with its equipment and the props of its skills.
class PVPAttackerTransform : public RoleAITransform {
public:
    List<Weak<Entity>> arrowInsertBodyPoints, arrowInsertHeadPoints;
    Weak<Entity> zhentong, bengdai, modaoshi1, modaoshi2, shuijing, shuijingArrow, knife, knifeObj, qibaoqi, chuansong,
        blockKnife, duqishoulei;
    /// The shield.
    Weak<Entity> PVPDun;

    void Describe(Fields& fields) override;
    void Init(const Ref<AIBase>& actor) override;
    void Rebirth() override;
    void ShowWeapon(bool value) override;

    /// Despite its name, true shows the equipment and bows.
    void SetInvisible(bool show);
    void ShowRightHandArrow(bool value);
    void CuteJDArrow();
    void ResetJDArrow();
    void ShowJD();
    void HideAllSkillProp();
    /// By the name of the skill's animation.
    void ShowSkillPro(const std::string& name);
    void PlayDunAnim();

protected:
    /// The controllers are kept for the rebirth.
    void AfterDie() override {}

private:
    void ShowBlockKnifeIfOwned();
    void WearEquipment(const Ref<Entity>& model);
    void OnAnimBegin(const std::string& name);

    List<Weak<Entity>> equipment;
    Tween shieldFade;
};

}  // namespace game
