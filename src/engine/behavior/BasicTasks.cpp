#include "engine/behavior/BehaviorTask.h"

namespace engine::behavior {

/// Succeeds after `seconds`, or after a random time up to `maxSeconds`. A pause stops its clock.
class Wait : public BehaviorAction {
public:
    float seconds = 1;
    float maxSeconds = 0;

    void Describe(Fields& fields) override { FIELDS(seconds, maxSeconds); }

private:
    void OnStart() override { remaining_ = maxSeconds > seconds ? Random::Range(seconds, maxSeconds) : seconds; }

    TaskStatus OnUpdate() override {
        if (remaining_ <= 0) return TaskStatus::Success;
        remaining_ -= Time::Delta();
        return TaskStatus::Running;
    }

    float remaining_ = 0;
};

/// Runs until it is aborted.
class WaitForever : public BehaviorAction {
    TaskStatus OnUpdate() override {
        Rest();
        return TaskStatus::Running;
    }
};

/// Succeeds by chance.
class Chance : public BehaviorCondition {
public:
    float probability = 0.5f;

    void Describe(Fields& fields) override { FIELDS(probability); }

private:
    TaskStatus OnUpdate() override { return StatusOf(probability >= 1 || Random::Value() < probability); }
};

REGISTER_CLASS(Wait);
REGISTER_CLASS(WaitForever);
REGISTER_CLASS(Chance);

}  // namespace engine::behavior
