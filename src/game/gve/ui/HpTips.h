#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Slider.h"
#include "game/Prelude.h"

namespace game {

class GVEAIBase;
template <class T>
class HPSliderController;

/// A tip that floats over a monster of a defence battle. The HP panel's pools show them, and each goes back to its
/// pool when its time is over.
class IHpTip : public Component {
public:
    /// Shows the tip for the monster, or brings it up to date. `hurtPos` marks where, and may be empty for a bar.
    virtual void ChangeHp(const Ref<GVEAIBase>& ai, float hp, const Ref<Entity>& hurtPos, bool isTimeLimit) {}
    /// Ends the tip and gives it back to its pool.
    virtual void CloseHp() {}
};

/// A monster's hit points over its head: small, medium or large by its kind, for 3 s after a hit, or for good.
class HPSlider : public IHpTip {
public:
    Weak<Slider> SSlider, MSlider, LSlider;
    /// The large bar's hit points, in whole points.
    Weak<Label> boosHP;
    /// The large bar's shield.
    Weak<Slider> ShieldSlider;
    float setTime = 3;
    float time = 0;
    Vec3 offset{0};
    bool isdead = false;
    bool mIsTimeLimit = false;
    bool isActive = false;
    Weak<HPSliderController<HPSlider>> controller;

    /// Binds the bar to the monster. A time-limited call makes it stay until a hit makes it a 3-second bar again.
    void ChangeHp(const Ref<GVEAIBase>& ai, float hp, const Ref<Entity>& hurtPos, bool isTimeLimit) override;
    void CloseHp() override;
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void Refresh();
    void ShowOnly(const Ref<Slider>& shown, float ratio);

    Weak<GVEAIBase> _ai;
};

/// The damage or the heal of one hit, where it struck, for 2 s.
class HPChange : public IHpTip {
public:
    Weak<Label> hpText;
    Weak<Widget> headShot, critical;
    float setTime = 2;
    float time = 1;
    /// A random nudge on the screen, so that numbers in a row do not cover one another.
    Vec2 offset{0};
    Vec3 setPos{0};
    Weak<HPSliderController<HPChange>> controller;

    /// `hp` above 0 is a heal, 0 or below a loss.
    void ChangeHp(const Ref<GVEAIBase>& ai, float hp, const Ref<Entity>& hurtPos, bool isTimeLimit) override;
    void CloseHp() override;
    void Describe(Fields& fields) override;

private:
    void Update() override;
};

/// The souls that a kill scored, over the monster, for half a second.
class ScoreChange : public IHpTip {
public:
    Weak<Label> hpText;
    Vec2 offset{0};
    Vec3 setPos{0};
    float setTime = 0.5f;
    float time = 0.5f;
    TweenSequence tweener;
    Weak<HPSliderController<ScoreChange>> controller;

    /// `hp` is the score.
    void ChangeHp(const Ref<GVEAIBase>& ai, float hp, const Ref<Entity>& hurtPos, bool isTimeLimit) override;
    void CloseHp() override;
    void Describe(Fields& fields) override;

private:
    void Update() override;
};

}  // namespace game
