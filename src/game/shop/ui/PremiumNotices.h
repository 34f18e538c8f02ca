#pragma once

#include "engine/ui/Label.h"
#include "game/data/profile/ProfileEnums.h"
#include "game/ui/framework/UIBtnBase.h"
#include "game/ui/framework/UIViewBase.h"

// The notices that a subscription began or ended, and the lines that list what it gives.
namespace game {

class UIAnimationBase;
enum class VipMode : int;

struct VIPComfirmArgs {
    static constexpr WinName window = WinName::VIPComfirm;
    bool ended = false;
    /// `NoSelect` when unknown.
    VipMode mode{};
    bool free = false;

    Args Pack() const { return {ended, mode, free}; }
};

/// Tells that VIP was gained or has ended: (ended, period, free trial), the last two optional. Confirming the first
/// gain also shows the VIP weapon once.
class VIPComfirm : public UIViewBase {
public:
    /// The weapon that VIP lends.
    static constexpr int kVipWeapon = 120101;

    Weak<Label> getTips;
    Weak<UIBtnBase> getConfirm, lostConfirm;
    Weak<Entity> getVipObj, LostVipObj;
    Weak<UIAnimationBase> getAnimation, lostAnimation;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void Cancel();

private:
    Weak<UIAnimationBase> Shown() const { return vipTimeOut ? lostAnimation : getAnimation; }

    bool vipTimeOut = false;
    bool isFreeVip = false;
    VipMode vipMode{};
};

struct VIPPlusComfirmArgs {
    static constexpr WinName window = WinName::VIPPlusComfirm;
    VipPlusMode mode;

    Args Pack() const { return {mode}; }
};

/// Tells that VIP plus was gained (given the period) or has ended. It never shows during a tutorial.
class VIPPlusComfirm : public UIViewBase {
public:
    Weak<Label> title, tips;
    Weak<UIBtnBase> confirm;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnPhysicalBack() override { CloseSelf(); }
    void Cancel();
};

/// What VIP gives, in words filled from the tuning values.
class Line : public Component {
public:
    Weak<Label> gold_text, Weapon_text, Eye_text;

    void Describe(Fields& fields) override { FIELDS(gold_text, Weapon_text, Eye_text); }

private:
    void Start() override;
    void Write();
};

/// What VIP plus gives. Each line is optional.
class VipPlusLine : public Component {
public:
    Weak<Label> vipPlus, roleSuitUse, pvpResult, energy, equipReduce, pvpReceive, buyEnergy, GVEEnergy;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Write();
};

/// A value of a loose argument read as a truth: a bool, a number other than 0, or the text "true".
bool ArgToBool(const Value& value);

}  // namespace game
