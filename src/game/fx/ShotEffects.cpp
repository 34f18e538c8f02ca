// The effects of a shot that end by their own rule rather than with their particles.

#include "engine/physics/Physics.h"
#include "game/core/Layer.h"
#include "game/fx/EffectBase.h"

namespace game {
namespace {

/// Goes back to its pool a second after it was played.
class AiShotSmoke : public EffectBase {
protected:
    void Update() override {
        if (Time::Now() - startTime >= 1) Recover();
    }
    void Recover() { EffectController::Instance().Recover(this); }
};

/// A bullet's tracer, which also ends at a wall.
class AIShoot : public AiShotSmoke {
public:
    bool IsComplete() const override { return false; }
    bool EndsByItself() const override { return false; }

private:
    void OnEnable() override { flight.Reset(); }
    void Update() override {
        if (flight.MoveTo(entity->Position())) return Recover();
        AiShotSmoke::Update();
    }

    /// The buildings stand still, so the flight is mostly cast once.
    StraightFlight flight{LayerMask::Of({Layer::kBuilding})};
};

/// Flies straight ahead for a while.
class EffectFly : public Component {
public:
    float flyTime = 5;
    float speed = 30;

    void Describe(Fields& fields) override { FIELDS(flyTime, speed); }

private:
    void Update() override {
        t += Time::Delta();
        t < flyTime ? entity->Translate(kForward * speed * Time::Delta()) : Destroy();
    }

    float t = 0;
};

REGISTER_CLASS(AiShotSmoke);
REGISTER_CLASS(AIShoot);
REGISTER_CLASS(EffectFly);

}  // namespace
}  // namespace game
