#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Prelude.h"

namespace game {

class UIViewBase;
enum class AudioName : int;

/// The game's button: it has a click sound and also reports presses, holding and hovering.
///
///     buyBtn->AddListener({this, &Shop::Buy});
///     tab->AddListener(this, &Shop::ShowPage, index);
class UIBtnBase : public Button {
public:
    /// The hold time counts on while the game is paused.
    bool pointTimeIgnoreTimeScale = false;
    /// Clicks are ignored while one of these is held.
    List<Weak<UIBtnBase>> rejectBtn;
    AudioName audioButton;
    Weak<Entity> KeyCodeTip;
    /// Reports presses and counts the hold time even while the button is not pressed. Set before the button's first
    /// update: one that is neither held nor detective leaves the round of updates until it is pressed.
    bool isDetective = false;
    bool isPointed = false;
    /// The nearest window above the button, if any.
    Weak<UIViewBase> window;

    Chain<> onClick;
    Chain<> onPointDown;
    Chain<> onPointUp;
    Chain<> onPointEnter;
    Chain<> onPointExit;
    /// Every frame while held, with the seconds since the press.
    Chain<float> onPointing;

    UIBtnBase();
    void Describe(Fields& fields) override;

    void AddListener(const Callback<>& callback) { onClick += callback; }
    void RemoveListener(const Callback<>& callback) { onClick -= callback; }
    void AddPointDown(const Callback<>& callback) { onPointDown += callback; }
    void AddPointUp(const Callback<>& callback) { onPointUp += callback; }
    void AddPointing(const Callback<float>& callback) { onPointing += callback; }
    void AddPointEnter(const Callback<>& callback) { onPointEnter += callback; }
    void AddPointExit(const Callback<>& callback) { onPointExit += callback; }

    // The same for a method whose last arguments are fixed now.

    template <class Owner, class Method, class... Bound>
    void AddListener(Owner* owner, Method method, Bound... bound) {
        onClick += {owner, [=] { (owner->*method)(bound...); }};
    }
    template <class Owner, class Method, class... Bound>
    void AddPointDown(Owner* owner, Method method, Bound... bound) {
        onPointDown += {owner, [=] { (owner->*method)(bound...); }};
    }
    template <class Owner, class Method, class... Bound>
    void AddPointUp(Owner* owner, Method method, Bound... bound) {
        onPointUp += {owner, [=] { (owner->*method)(bound...); }};
    }
    template <class Owner, class Method, class... Bound>
    void AddPointing(Owner* owner, Method method, Bound... bound) {
        onPointing += {owner, [=](float seconds) { (owner->*method)(seconds, bound...); }};
    }

    void OnPointerDown(const Ref<PointerEvent>& event) override;
    void OnPointerUp(const Ref<PointerEvent>& event) override;
    void OnPointerEnter(const Ref<PointerEvent>& event) override;
    void OnPointerExit(const Ref<PointerEvent>& event) override;

protected:
    virtual void OnChildAwake() {}
    /// The window has been built. A button that is created later never hears this.
    virtual void OnChildStart() {}
    /// A subclass's own answer to a click.
    virtual void DefaultListener() {}
    /// Every frame while the button has something to count; one that overrides this is updated at every frame.
    virtual void OnChildUpdate() { childIsIdle_ = true; }
    virtual void OnChildDestroy() {}

    void OnDisable() override;

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
    void HandleClick();

    float m_pointTime = 0;
    /// Whether `OnChildUpdate` is the one that does nothing.
    bool childIsIdle_ = false;
};

}  // namespace game
