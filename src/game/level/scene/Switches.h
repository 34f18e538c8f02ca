#pragma once

#include <array>

#include "game/level/Stage.h"

namespace game {

ENUM(TransformType, None, MoveX, MoveY, Rotate, Scale);

/// A switch that moves, turns or scales up to two items when anything enters its trigger. A restart puts them back.
class TransformOnHit : public Component, public ITriggerListener {
public:
    bool isHideSelf = false;
    EffectName effectName = EffectName::Hit_Glow;
    AudioName audioName = AudioName::None;
    /// Played `time` seconds after `audioName`.
    AudioName endName = AudioName::None;
    float time = 2;
    bool isTrigger = false;

    void OnTriggerEnter(const Ref<Collider>& other) override;

    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    struct Motion {
        Weak<Entity> item;
        TransformType type = TransformType::None;
        float duration = 0.5f;
        Ease ease = Ease::OutBack;
        /// The coordinate or scale that is reached.
        float end = 0;
        /// The angles that are reached, or one step of an endless spin.
        Vec3 rotation{0};
        bool spinsForever = false;

        Vec3 startPosition{0};
        Quat startRotation;
        Vec3 startScale{1};

        void Remember();
        void Play() const;
        void Spin() const;
        void Restore() const;
    };

    void Reset();

    std::array<Motion, 2> motions;
    RoutineHandle endSound;
};

/// Swaps two looks when a mini-game is solved, until the next restart.
class StyleChanger : public Component {
public:
    Weak<Entity> defoShow;
    Weak<Entity> showOnEvent;

    void Describe(Fields& fields) override { FIELDS(defoShow, showOnEvent); }

protected:
    void Start() override;

private:
    void SetSolved(bool solved);
};

}  // namespace game
