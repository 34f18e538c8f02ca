#pragma once

#include "engine/scene/tween/TweenComponent.h"
#include "game/Prelude.h"
#include "game/fx/audio/AudioName.h"

/// Scenery that follows the course of a mission.
namespace game {

class AIBase;

/// Hidden while a cut-scene plays.
class NodeEvent : public Component {
protected:
    void Start() override;
};

/// Puts the player's knife into the cut-scene on its entity.
class SetKatana : public Component {
protected:
    void Start() override;

private:
    void Bind(const Ref<Entity>& prefab);
};

/// The player's cover against the mercenary leader, which gives way after `maxCount` shots.
class MercLeaderBunker : public Component {
public:
    int maxCount = 3;
    Weak<Entity> effectPoint;
    int curCount = 0;

    void Describe(Fields& fields) override { FIELDS(maxCount, effectPoint); }

protected:
    void OnCreate() override;

private:
    void OnBlock();
};

/// Shown only in the missions whose ids occur in `levelId`; with `isDefo`, only in the others.
class NeedHideObj : public Component {
public:
    std::string levelId = "200104";
    bool isDefo = false;

    void Describe(Fields& fields) override { FIELDS(levelId, isDefo); }

protected:
    void Start() override;
};

/// Hides `obj` from an event until the next restart.
class NeedHideObjByEvent : public Component {
public:
    std::string eventStr;
    Weak<Entity> obj;

    void Describe(Fields& fields) override { FIELDS(eventStr, obj); }

protected:
    void Start() override;
};

/// A platform that moves on an event. With `isCtrl` the node's actors rise and sink with it.
class NeedMoveObjByEvent : public Component {
public:
    std::string eventStr;
    float duration = 1;
    Vec3 localEndPos{0};
    bool isCtrl = true;
    /// Loops while it moves.
    AudioName audioName = AudioName::None;

    void Describe(Fields& fields) override { FIELDS(eventStr, duration, localEndPos, isCtrl, audioName); }

protected:
    void OnCreate() override;
    void OnDestroy() override { Halt(); }

private:
    void Update() override;
    void Move();
    void Halt();
    void Reset();
    void SetRidersWalking(bool walking);

    Vec3 oldPos{0};
    Tween tweener;
    bool isMove = false;
    List<Weak<AIBase>> list;
};

/// Turns to `rotation` when the event comes with the text `indexStr`.
class NeedRotateObjByEvent : public Component {
public:
    std::string eventStr;
    std::string indexStr;
    Vec3 rotation{0};
    float rotateTime = 1;

    void Describe(Fields& fields) override { FIELDS(eventStr, indexStr, rotation, rotateTime); }

protected:
    void OnCreate() override;

private:
    void Turn(const std::string& index);
    void Reset();
};

/// Restarts a tween in the missions whose ids occur in `levelIds`.
class NeedRestartTween : public Component {
public:
    std::string levelIds;
    Weak<TweenComponent> tweenAnimation;

    void Describe(Fields& fields) override { FIELDS(levelIds, tweenAnimation); }

protected:
    void Start() override;
};

}  // namespace game
