#pragma once

#include "engine/scene/Forward.h"
#include "engine/ui/Forward.h"
#include "game/battle/hit/Hit.h"

namespace game {

struct GambleRewardItem;

/// One of the range's four boards. It lies down, stands up or turns over to show the reward that it hid, and reports
/// the arrow that strikes it.
class GambleTarget : public Component {
public:
    NESTED_ENUM(State, Down, Stand, Rotate);

    /// Its place among the four, and so the ring's reward that it hides.
    int Index = 0;
    /// What moves: the board without its post.
    Weak<Entity> animator;
    Ref<Sprite> diamondSprite, coinSprite, pvpGoldSprite;
    Weak<SpriteRenderer> spriteRenderer;
    /// The mark of the empty target.
    Weak<Entity> dieRenderer;
    Weak<WorldText> text;
    State currentState = State::Down;

    void SwitchState(State state);
    bool CanBeAutoTarget() const { return currentState == State::Stand; }
    void SwitchReward(const GambleRewardItem& item);
    void OnHit();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Play(std::string_view clip, Vec3 pose);

    Tween pose;
};

/// The zone of a board that arrows strike. They count only while the ring may be shot at.
class GambleTargetTrigger : public Component, public IHitObject {
public:
    GambleTargetTrigger() { hitMaterial = HitMaterial::Wall; }

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnHit(const Ref<IAttackObject>& attackObject, const RaycastHit& hit) override;

protected:
    void OnCreate() override { hitCollider = entity->Get<Collider>(); }
};

}  // namespace game
