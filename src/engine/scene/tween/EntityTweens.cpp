/*
 * Builds the tweens that move, turn, scale, shake and punch an entity. Plain ones hand a getter
 * and a setter for one of its vectors to the general `Tween` functions, while turns and paths
 * launch playbacks of their own. Those two settle their start and end in `Begin`, from the pose
 * the entity has by then rather than the one it had when the tween was made.
 */
#include "engine/scene/Entity.h"
#include "engine/scene/tween/TweenPath.h"
#include "engine/scene/tween/ValuePlayback.h"

namespace engine {
namespace {

/// One of an entity's vectors.
struct Property {
    Vec3 (Entity::*get)() const;
    void (Entity::*set)(Vec3);

    // Binds the plain pointer, so the function does not itself keep the entity alive.
    std::function<Vec3()> Getter(Entity* entity) const { return std::bind_front(get, entity); }
    std::function<void(Vec3)> Setter(Entity* entity) const { return std::bind_front(set, entity); }
};

constexpr Property kPosition{&Entity::Position, &Entity::SetPosition};
constexpr Property kLocalPosition{&Entity::LocalPosition, &Entity::SetLocalPosition};
constexpr Property kEuler{&Entity::Euler, &Entity::SetEuler};
constexpr Property kLocalEuler{&Entity::LocalEuler, &Entity::SetLocalEuler};
constexpr Property kScale{&Entity::LocalScale, &Entity::SetLocalScale};

Tween TweenProperty(Entity* entity, Property property, Vec3 end, float seconds) {
    return Tween::To(entity, property.Getter(entity), property.Setter(entity), end, seconds);
}

Tween TweenAxis(Entity* entity, Property property, Axis axis, float end, float seconds) {
    const auto get = property.Getter(entity);
    const auto set = property.Setter(entity);
    const int index = static_cast<int>(axis);
    const auto setAxis = [=](float value) {
        // Reads the whole vector afresh at each step and replaces one part, so that tweens on the
        // other axes, or other code that moves them, are not overwritten with old values.
        Vec3 vector = get();
        vector[index] = value;
        set(vector);
    };
    return Tween::To(entity, [=] { return get()[index]; }, setAxis, end, seconds);
}

Vec3 ShortestTurn(Vec3 from, Vec3 to) {
    return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
}

/// Turns by Euler angles, each the short way round.
class TurnPlayback : public ValuePlayback<Vec3> {
public:
    // The zero end is a placeholder until `Begin` asks the goal.
    TurnPlayback(Entity* entity, Property angles, std::function<Vec3()> goal, float seconds)
        : ValuePlayback(entity, angles.Getter(entity), angles.Setter(entity), Vec3(0), seconds),
          goal_(std::move(goal)) {}

private:
    void Begin() override {
        end_ = goal_();
        ValuePlayback::Begin();
        // A relative turn stays as the base left it and is not cut to the short way round.
        if (relative) return;
        // A pitch past the vertical reads back as a half turn of yaw and roll, which must not be unwound.
        const Vec3 overTheTop(180 - start_.x, start_.y + 180, start_.z + 180);
        // Say a pitch of 100 reads back as (80, 180, 180) and the goal is (120, 0, 0). Taken
        // directly, that is 40 of pitch and half turns of yaw and roll. Over the top the start is
        // (100, 360, 360), only 20 of pitch away, so it wins and the end becomes (120, 360, 360).
        if (Length(ShortestTurn(overTheTop, end_)) < Length(ShortestTurn(start_, end_))) start_ = overTheTop;
        end_ = start_ + ShortestTurn(start_, end_);
    }

    std::function<Vec3()> goal_;
};

Tween TweenAngles(Entity* entity, Property angles, Vec3 end, float seconds, RotateMode mode) {
    // Takes the angles as they are, so going from 0 to 720 makes two full turns.
    if (mode == RotateMode::Beyond360) return TweenProperty(entity, angles, end, seconds);
    return TweenPlayback::Launch(New<TurnPlayback>(entity, angles, [end] { return end; }, seconds));
}

// Moves an entity along a path through points, facing along it and reporting waypoints if asked.
// `Begin` builds the path, so it must run before `Show`.
class PathPlayback : public TweenPlayback {
public:
    PathPlayback(const Ref<Entity>& entity, List<Vec3> points, float seconds, PathOptions options)
        : TweenPlayback(entity, seconds), entity_(entity), points_(std::move(points)), options_(std::move(options)) {}

private:
    void Begin() override {
        const Vec3 start = options_.local ? entity_->LocalPosition() : entity_->Position();
        if (relative) {
            for (Vec3& point : points_) point += start;
        }
        // The path has to start where the entity stands, or it would jump there. An empty list
        // gets the start as its one point, and a first point already at the start is not doubled.
        if (points_.IsEmpty() || !Approximately(points_.First(), start)) points_.Insert(0, start);
        path_.emplace(points_, options_.smooth, options_.closed);
    }

    void Show(double seconds, int, Notify notify) override {
        const float progress = Eased(Fraction(seconds));
        (options_.local ? kLocalPosition : kPosition).Setter(entity_.Get())(path_->PointAt(progress));
        if (options_.faceForward) Face(path_->DirectionAt(progress));

        // A long frame may pass several waypoints: from 0 to 3 it reports 1, 2 and 3 in turn.
        // `IsLive` is asked before each, since a callback may end the tween. Going backwards
        // reports nothing but lowers the mark, so those waypoints are reported when passed again.
        const int reached = path_->WaypointAt(progress);
        while (waypoint_ < reached && notify == Notify::Yes && IsLive()) options_.onWaypoint(++waypoint_);
        waypoint_ = reached;
    }

    // Makes waypoint 0 count as not yet reached, so a replay reports it too.
    void Reset() override { waypoint_ = kNoWaypoint; }

    void Face(Vec3 direction) {
        // With no direction there is nothing to face, and the last rotation stays.
        if (direction == Vec3(0)) return;
        options_.local ? entity_->SetLocalRotation(LookRotation(direction)) : entity_->SetForward(direction);
    }

    static constexpr int kNoWaypoint = -1;

    Ref<Entity> entity_;
    List<Vec3> points_;
    PathOptions options_;
    std::optional<TweenPath> path_;
    int waypoint_ = kNoWaypoint;
};

}  // namespace

Tween Entity::TweenPosition(Vec3 end, float seconds) { return TweenProperty(this, kPosition, end, seconds); }
Tween Entity::TweenPosition(Axis axis, float end, float seconds) {
    return TweenAxis(this, kPosition, axis, end, seconds);
}
Tween Entity::TweenLocalPosition(Vec3 end, float seconds) { return TweenProperty(this, kLocalPosition, end, seconds); }
Tween Entity::TweenLocalPosition(Axis axis, float end, float seconds) {
    return TweenAxis(this, kLocalPosition, axis, end, seconds);
}
Tween Entity::TweenScale(Vec3 end, float seconds) { return TweenProperty(this, kScale, end, seconds); }
Tween Entity::TweenScale(Axis axis, float end, float seconds) { return TweenAxis(this, kScale, axis, end, seconds); }
Tween Entity::TweenRotation(Vec3 degrees, float seconds, RotateMode mode) {
    return TweenAngles(this, kEuler, degrees, seconds, mode);
}
Tween Entity::TweenLocalRotation(Vec3 degrees, float seconds, RotateMode mode) {
    return TweenAngles(this, kLocalEuler, degrees, seconds, mode);
}

Tween Entity::TweenLookAt(Vec3 point, float seconds) {
    const auto goal = [this, point] {
        // Runs when the tween begins, so the turn aims from where the entity is then and does not
        // follow later movement. At the point itself there is no direction to look in, and the
        // present angles serve as the goal.
        return Approximately(point, Position()) ? Euler() : ToEuler(LookRotation(point - Position()));
    };
    return TweenPlayback::Launch(New<TurnPlayback>(this, kEuler, goal, seconds));
}

Tween Entity::TweenAlong(List<Vec3> points, float seconds, PathOptions options) {
    return TweenPlayback::Launch(New<PathPlayback>(this, std::move(points), seconds, std::move(options)));
}

Tween Entity::ShakePosition(const ShakeOptions& shake, float seconds) {
    // Shakes and punches work on local values, so a moving parent still carries the entity along.
    return Tween::ShakeValue(this, kLocalPosition.Getter(this), kLocalPosition.Setter(this), shake, seconds);
}

Tween Entity::ShakeRotation(const ShakeOptions& shake, float seconds) {
    return Tween::ShakeValue(this, kLocalEuler.Getter(this), kLocalEuler.Setter(this), shake, seconds);
}

Tween Entity::PunchPosition(const PunchOptions& punch, float seconds) {
    return Tween::PunchValue(this, kLocalPosition.Getter(this), kLocalPosition.Setter(this), punch, seconds);
}

Tween Entity::PunchRotation(const PunchOptions& punch, float seconds) {
    return Tween::PunchValue(this, kLocalEuler.Getter(this), kLocalEuler.Setter(this), punch, seconds);
}

Tween Entity::PunchScale(const PunchOptions& punch, float seconds) {
    return Tween::PunchValue(this, kScale.Getter(this), kScale.Setter(this), punch, seconds);
}

}  // namespace engine
