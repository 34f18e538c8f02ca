#pragma once

#include "game/Prelude.h"
#include "game/core/BattleStatic.h"

namespace game {

class EagleTipProp;
class TemplatePool;

/// The mark over a prop that the eagle eye has revealed.
class PropIcon : public Component {
public:
    void Show(const Ref<EagleTipProp>& prop);

private:
    void LateUpdate() override { SetPos(); }
    void SetPos();

    Weak<EagleTipProp> eagleTipProp;
};

/// A HUD's marks over props, at most one for each.
class PropIconController : public Object {
public:
    PropIconController(const Ref<Entity>& pattern, const Ref<Entity>& container);

    Ref<PropIcon> AddIcon(const Ref<EagleTipProp>& eagleTipProp);
    void RemoveIcon(const Ref<EagleTipProp>& eagleTipProp);
    void RemoveAll();

private:
    const Ref<TemplatePool> pool;
    OrderedMap<Weak<EagleTipProp>, Weak<PropIcon>> propIconDic;
};

/// The pulsing "shoot here" over something breakable.
class BreakableTipIcon : public Component {
public:
    /// How far outside the view it still shows, as a share of the screen.
    float viewportMargin = 0.02f;
    Vec3 hideLocalPos{0, 9999, 0};

    /// `localOffset` is in the space of `target`.
    void Show(const Ref<Entity>& target, Vec3 localOffset);

    void Describe(Fields& fields) override { FIELDS(viewportMargin, hideLocalPos); }

private:
    void OnEnable() override { PlayAnim(); }
    void OnDisable() override { entity->KillTweens(); }
    void LateUpdate() override { SetPos(); }
    void SetPos();
    void PlayAnim();

    Weak<Entity> item;
    Vec3 offset{0};
};

/// A HUD's tips over breakable things. Registrations need no HUD: their icons appear as soon as there is one.
class BreakableTipIconController : public Object {
public:
    static inline Weak<BreakableTipIconController> instance;

    /// A second registration keeps the first offset.
    static void RegistTipIcon(const Ref<Entity>& tipObj, Vec3 offset);
    static void UnRegistTipIcon(const Ref<Entity>& tipObj);
    static void UnRegistAll();

    BreakableTipIconController(const Ref<Entity>& pattern, const Ref<Entity>& container);

private:
    struct Tip {
        Vec3 offset{0};
        Weak<BreakableTipIcon> icon;
    };

    void Construct() override;
    void AddIcon(const Ref<Entity>& item);

    static inline AttemptStatic<OrderedMap<Weak<Entity>, Tip>> itemDic;

    const Ref<TemplatePool> pool;
};

}  // namespace game
