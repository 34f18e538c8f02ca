#pragma once

#include "engine/scene/Forward.h"
#include "engine/ui/Forward.h"
#include "game/Prelude.h"

namespace game {

class GVEAIBase;
class UIBtnBase;

/// A stand for ragdolls: a button per animation plays it and lets the figure fall after a share of its length; the
/// others show the scenery, change the camera and stand the figure up again.
class PPTest : public Component {
public:
    static constexpr int kCameras = 4;

    Weak<Animator> animator;
    /// Each plays the animation that its first child's label names.
    List<Weak<UIBtnBase>> btns;
    Weak<UIBtnBase> btn1, btn2, btn3;
    List<Weak<Camera>> cameras;
    /// The share of the clip's length after which the figure falls.
    Weak<Slider> slider;
    Weak<Label> text;
    List<Weak<Entity>> root;
    Weak<Ragdoll> Puppet;
    bool isShow = true;
    int camIndex = 0;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void PlayAndFall(int button);
    /// Of the first clip whose name holds the label; 0, with an error, when none does.
    float LengthOfClip(const std::string& label) const;
    void ToggleScenery();
    void NextCamera();
    void StandUp();
    Routine FallAfter(float seconds);
};

/// Press T: downloads the arena's content at the queue's priority, and logs how far it has come.
class TTT : public Component {
private:
    void Update() override;
    void OnProgress(int64_t bytes, float share);
};

/// Press A for a stain at one of the points, B for a splatter around the centre.
class BloodDecalTest : public Component {
public:
    List<Weak<Entity>> p;
    Weak<Entity> center;

    void Describe(Fields& fields) override { FIELDS(p, center); }

private:
    void Update() override;
};

/// What a developer notes of one defender while watching it.
struct AIDebug {
    int priority = 0;
};

/// Holds notes on the defence battle's defenders for a developer; it draws and changes nothing.
class GVEAIDebuger : public Component {
public:
    OrderedMap<Weak<GVEAIBase>, AIDebug> debugs;

    /// Where a scene view would draw the notes.
    void OnDrawGizmos() {}
};

}  // namespace game
