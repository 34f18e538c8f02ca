#pragma once

#include "game/skills/falcon/FalconAid.h"

namespace game {

struct AIItem;

/// The falcon skill's thrown marker. It does not fly: it lands at once where the player aimed and asks the battle for
/// the friendly archer there; once the archer's view has loaded it gives it its runtime state, binds that to the skill
/// and shows its bow. The throwing controller keeps it and reuses it.
class ThrowableItem_FalconAid : public ThrowableItem, public ISkillBehaviorItem {
public:
    ThrowableItem_FalconAid();

    ThrowableItemType type() const override { return ThrowableItemType::FalconAid; }
    bool ShouldRotateInFlight() const override { return false; }
    Ref<SkillBehavior> Skill() const override { return skill.Lock(); }
    void Init(const Ref<SkillBehavior>& owner, const List<Ref<Object>>& args) override;
    void Throw(Vec3 initialVelocity) override;
    void OnImpact(Vec3 hitPosition, Vec3 hitNormal) override;
    void OnDispose() override { _falconAid = nullptr; }

    /// Empty while the skill names no bot property.
    static Ref<AIItem> BuildFalconAIItem(Vec3 position);
    static void BindRuntimeStateToAI(const Ref<FalconAid>& falconAid, const Ref<AIBase>& ai,
                                     const FalconAidRuntimeStats& stats, float duration, int createVersion);
    /// Shows a human's bow and its nocked arrow.
    static void ActivateBowWeapon(const Ref<AIBase>& ai);

private:
    Weak<SkillBehavior> skill;
    Weak<FalconAid> _falconAid;
    float _pendingDuration = 0;
    Vec3 _pendingDropPosition{0};
    FalconAidRuntimeStats _stats;
    bool _isInitFromFalconAid = false;
};

}  // namespace game
