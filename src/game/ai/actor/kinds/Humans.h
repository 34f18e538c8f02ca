#pragma once

#include "game/ai/actor/kinds/Branches.h"

namespace game {

// The kinds that add nothing: their trees make them what they are.

class NoneAI : public HumanBase {
public:
    using HumanBase::HumanBase;
};

class Guest : public NoneAI {
public:
    using NoneAI::NoneAI;
};

class Suspiciouser : public HumanBase {
public:
    using HumanBase::HumanBase;
};

class Commander : public HumanBase {
public:
    using HumanBase::HumanBase;
};

class NormalAttacker : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;
};

class Killer : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;
};

class Mercenary : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;
};

/// Bows to guests.
class Waiter : public NoneAI {
public:
    using NoneAI::NoneAI;

    Ref<AIBase> IsSeeSpecialAI() override;
    bool GreetsSpecialAI() const override { return true; }

protected:
    std::string GetSenderEventName(const Ref<AIBase>& target) const override;
};

/// A guard, who salutes commanders and reprimands suspicious persons.
class Security : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

    Ref<AIBase> IsSeeSpecialAI() override;
    bool GreetsSpecialAI() const override { return true; }

protected:
    Routine DoSendInteractCor(Ref<AIBase> target) override;
    std::string GetSenderEventName(const Ref<AIBase>& target) const override;

private:
    Routine Reprimand(Ref<AIBase> target);

    AISubType curSeeType = AISubType::NoneAI;
};

class PropReciver;

/// Hands a box to a `PropReciver`.
class PropSender : public NoneAI {
public:
    /// Set at the end of its route.
    bool IsReady = false;
    Weak<PropReciver> reciver;

    using NoneAI::NoneAI;

    void SendBox();
};

class PropReciver : public NoneAI {
public:
    bool IsReady = false;
    Weak<PropSender> sender;

    using NoneAI::NoneAI;
};

/// A killer who dodges every arrow while he is on guard.
class KillerChina : public HumanAttacker {
public:
    using HumanAttacker::HumanAttacker;

protected:
    void GuardAgainst(Hit& hit) override;

private:
    Routine Dodge(bool isHitOnTheRight);
};

/// Holds a gun to the hostage whose UID is his `defaultBTParams`, and who flees when he dies.
class HostageTaker : public HumanAttacker {
public:
    int other = 0;

    using HumanAttacker::HumanAttacker;

    std::optional<std::string> GetHurtAnim(HitMaterial part) override { return ""; }
    bool IgnorePuppetDead() const override { return true; }
    void OnBeforeDie() override;

protected:
    void OnLoadGameObject(const Ref<AITransform>& model) override;
    void OnLoadWeaponComplete(const Ref<AIWeapon>& model) override;
};

/// The Christmas monster, who does not bleed.
class Claus : public AnimalAttacker {
public:
    using AnimalAttacker::AnimalAttacker;

    void PlayHurtBloodEffect(Vec3 point, Vec3 euler) override {}
    void PlayBloodEffect(Vec3 point) override {}

protected:
    float PlayDieAnim(HitMaterial part) override;
};

}  // namespace game
