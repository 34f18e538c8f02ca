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
