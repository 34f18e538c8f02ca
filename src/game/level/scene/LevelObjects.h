#pragma once

#include "game/Prelude.h"

namespace game {
class UIViewBase;
}

namespace game {

/// Shows its entity in some missions and hides it in the others.
class LevelObjectHide : public Component {
public:
    /// Mission ids, separated by ";". In these missions the entity is the opposite of `normalShow`.
    std::string MissionID;
    bool normalShow = true;

    void Describe(Fields& fields) override { FIELDS(MissionID, normalShow); }

protected:
    void Start() override;
};

/// Turns some components on while the player can see the object, and off while the view is blocked.
class VisibleOrInvisible : public Component {
public:
    /// The components switched; the first two are used.
    List<Weak<Component>> tips;
    /// How far the ends of the line of sight are moved towards each other, and raised.
    float startPosOffset = 4;
    float startUpOffset = 2;
    float endPosOffset = 2;
    float endUpOffset = 1.8f;
    bool canSee = false;

    void Describe(Fields& fields) override { FIELDS(tips, startPosOffset, startUpOffset, endPosOffset, endUpOffset); }
    /// Whether nothing but tagged colliders stands between the object and `player`.
    bool CanSee(Vec3 player) const;

protected:
    void Start() override;
    void Update() override;

private:
    Routine WaitForPlayer();

    Weak<Entity> target;
    bool start = false;
};

ENUM(StartState, Open, Close, Move, Hidden);

/// A machine part that each mission puts in its own place; a moving one slides away once the fight starts.
class MachineObject : public Component {
public:
    /// By mission id. A mission that has no entry leaves the part where it was placed.
    OrderedMap<int, StartState> dictionary;
    Vec3 openPos{0};
    /// Where a restart puts a moving part back.
    Vec3 closePos{0};
    /// The move ends at `closePos` + `offset`.
    Vec3 offset{0};
    float sleepTime = 0;
    float duration = 1;
    bool canMove = false;

    void Describe(Fields& fields) override { FIELDS(dictionary, openPos, closePos, offset, sleepTime, duration); }

    void Open() { entity->SetPosition(openPos); }
    void Close() { entity->SetPosition(closePos); }
    void Move() { canMove = true; }
    void Hidden() { entity->SetActive(false); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnFightStart(const Ref<UIViewBase>& briefing);
    void OnRestart();

    Tween mSequence;
};

}  // namespace game
