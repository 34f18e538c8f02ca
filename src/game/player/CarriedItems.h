#pragma once

#include "game/player/IThrowable.h"

namespace game::FrameWork {

/// A carried rigid body, which falls when it is let go.
class ThrowableItem : public Component, public IThrowable {
public:
    void ResetItem() override;
    void Throw(Vec3 force) override;
    void Throw(const Ref<AIBase>& carrier, Vec3 force) override { Throw(force); }
};

/// A drone, which explodes instead.
class FeiXingQi : public ThrowableItem {
public:
    using ThrowableItem::Throw;
    void Throw(Vec3 force) override;
};

/// A paraglider, which turns and glides away.
class HuaXiangSan : public ThrowableItem {
public:
    /// The harness, which stays on the carrier.
    Weak<Entity> StayItem;

    using ThrowableItem::Throw;
    void Throw(const Ref<AIBase>& carrier, Vec3 force) override;

    void Describe(Fields& fields) override { FIELDS(StayItem); }

private:
    Routine GlidePast(Vec3 destination, float degreesPerFrame);
};

}  // namespace game::FrameWork
