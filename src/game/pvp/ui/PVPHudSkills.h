#pragma once

#include "engine/ui/Forward.h"
#include "game/ui/framework/UIViewPartBase.h"

namespace game {

class IArrow;
class IRole;
class ISpecialState;
class PVPSkillElementBase;
class SealBuffItem;
class UIBtnBase;
enum class HitMaterial : int;

/// What the skill button shows at a charge: whole charges stored and the share of the next.
namespace PVPSkillRules {

struct Charge {
    float ring;
    std::string percent;
    int stored;
};
Charge ChargeOf(float progress);
/// The ring and its number show while more charges can be stored.
bool ShowsCharging(float progress, int maxUseCount);

}  // namespace PVPSkillRules

/// A part of the match's HUD that follows the roles' special states from the moment it starts listening until its
/// closing ends.
class PVPSpecialStateView : public UIViewPartBase {
public:
    void OnCloseComplete() override;
    virtual void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) = 0;
    virtual void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) = 0;

protected:
    /// Starts listening, afresh, or stops.
    virtual void Register(bool on);
};

/// The button of the role's PVP skill: a ring and a percentage while it charges, the charges stored, and a glow once
/// it can be used. It steps aside while the player is dead or holds a full block.
class UIPVPSkill : public PVPSpecialStateView {
public:
    Weak<Entity> SkillContent, ProgressContent, EffectLoop, progressBG;
    Weak<UIBtnBase> skillButton;
    Weak<Image> progressImage, fullImage;
    Weak<Label> progressText, useCountText;
    Weak<ParticleSystem> fullParticle;
    Weak<PVPSkillElementBase> skill;

    void Describe(Fields& fields) override;
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnCloseComplete() override;
    void ProgressChange(float progress);
    void CanUseSwitch(bool value) { CanUseSwitch(value, true); }
    void CanUseSwitch(bool value, bool withAnim);
    void OnPlayerIsDeadChanged(bool dead);
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnUseSkill();

private:
    void Unbind();
    void OnCanUseChanged(bool value) { CanUseSwitch(value, true); }
};

/// While the player holds a full block: a button whose ring drains over the block's time, and ends it when pressed.
class UIPVPSkillBlock : public PVPSpecialStateView {
public:
    Weak<Entity> SkillContent;
    Weak<UIBtnBase> skillButton;
    Weak<Image> progressImage;
    float countDownBlock = 0;

    void Describe(Fields& fields) override { FIELDS(SkillContent, skillButton, progressImage); }
    void OnChildStart() override;
    void Refresh(const Args& args) override;
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnRoleDie(const Ref<IRole>& die, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);
    void OnUseSkill();

private:
    void Update() override;
    void Register(bool on) override;
    Tween sequence;
};

/// The player's seals, each shown while its effect runs, and the seconds left of invisibility, a full block and
/// deepened poison.
class UIPVPPlayerSealBuff : public PVPSpecialStateView {
public:
    Weak<Entity> content, InvisibleObj, blockObj, poisonObj;
    List<Weak<SealBuffItem>> items;
    List<Weak<SealBuffItem>> inUseItems;
    float countDown = 0, countDownBlock = 0, poisoncountDown = 0;
    Weak<Label> countDownText, countDownTextBlock, poisoncountDownText;
    /// Towards the next whole second.
    float times = 0;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnRoleDie(const Ref<IRole>& die, const Ref<IRole>& attacker, HitMaterial part, const Ref<IArrow>& arrow);

private:
    void OnCreate() override;
    void OnDestroy() override { Register(false); }
    void Update() override;
    void Register(bool on) override;
    void WriteCountdowns();
};

/// The shield of a guard that turns away the next hit: held while it lasts, breaking when it goes.
class UIPVPSpecialState : public PVPSpecialStateView {
public:
    Weak<Entity> SuiPing;
    Weak<Animator> animator;

    void Describe(Fields& fields) override;
    void Refresh(const Args& args) override;
    void OnAddSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;
    void OnRemoveSpeicalState(const Ref<IRole>& role, const Ref<ISpecialState>& state) override;

private:
    RoutineHandle hide;
};

}  // namespace game
