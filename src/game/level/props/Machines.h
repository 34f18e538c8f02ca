#pragma once

#include "game/level/props/PropObject.h"

namespace game {

/// An electric fan whose blades spin until it is broken.
class DianFengShan : public BrokenPropObject {
public:
    Weak<Entity> shanye;

    void Describe(Fields& fields) override {
        BrokenPropObject::Describe(fields);
        FIELDS(shanye);
    }
    void OnBroken() override;

protected:
    void Start() override;
    void OnDestroy() override { tween.Kill(); }

private:
    Tween tween;
};

}  // namespace game
