#pragma once

#include "engine/ui/Widget.h"
#include "game/Prelude.h"

namespace game {

/// Makes its label count from one number to another.
class TextFlash : public Component {
public:
    float time = 1;

    /// Equal numbers are written at once.
    void SetValue(int64_t startNum, int64_t value, const std::string& prefixString = "");
    void Describe(Fields& fields) override { FIELDS(time); }

private:
    Tween tweener;
};

/// An item of a `SelectedGroup`. A subclass shows the state.
class SelectedSwitcher : public Component {
public:
    bool IsSelected = false;
    int CurrentIndex = 0;
    Weak<class SelectedGroup> CurrentSelectedGroup;

    /// Reports the first state, and from then on only changes.
    virtual void SwitchState(bool selected);
    void Describe(Fields& fields) override { FIELDS(CurrentIndex); }

protected:
    virtual void OnSelectedChanged(bool selected) {}

private:
    bool inited = false;
};

/// Keeps one of the children of `GroupRoot` selected.
class SelectedGroup : public Component {
public:
    Weak<Entity> GroupRoot;
    List<Weak<SelectedSwitcher>> SelectedArray;
    int CurrentSelectedIndex = 0;

    void SelectIndex(int index);
    void Describe(Fields& fields) override { FIELDS(GroupRoot); }

private:
    void OnCreate() override;
};

/// Shows `target` some seconds after its own entity appears, whatever hid it meanwhile: a way out of an offer that is
/// not to be taken by a tap that was meant for something else.
class RevealLater : public Component {
public:
    Weak<Entity> target;
    float seconds = 1.5f;

    void Describe(Fields& fields) override { FIELDS(target, seconds); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Reveal();

    RoutineHandle reveal;
};

/// Neither draws nor offers its widget to pointers while all of it is off the screen.
class DisableOutScreenUI : public WidgetComponent {
protected:
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    void Update() override;
};

}  // namespace game
