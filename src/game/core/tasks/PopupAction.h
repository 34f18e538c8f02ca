#pragma once

#include "game/Prelude.h"

namespace game {

class PopupAction;

/// A pop-up that shows only once all its conditions hold.
class IPopupObject {
public:
    /// Conditions are told apart by identity.
    using Predicate = std::shared_ptr<const std::function<bool()>>;

    virtual ~IPopupObject() = default;
    virtual bool IsShow() const = 0;
    /// Empty while a condition fails.
    virtual Ref<PopupAction> Popup() = 0;
    virtual bool IsReachPredicate() const = 0;
    virtual void AddPredicate(const Predicate& predicate) = 0;
    virtual void RemovePredicate(const Predicate& predicate) = 0;
    virtual bool ContainPredicate(const Predicate& predicate) const = 0;
};

/// A pop-up that is ready to show. Whoever shows it fires the two chains.
class PopupAction : public Object {
public:
    using Listener = Callback<Ref<IPopupObject>>;

    const Weak<IPopupObject> popup;
    Chain<Ref<IPopupObject>> onStart;
    Chain<Ref<IPopupObject>> onComplete;

    explicit PopupAction(const Ref<IPopupObject>& popup) : popup(popup) {}

    /// Each keeps one copy of the listener.
    Ref<PopupAction> OnStart(const Listener& action) { return AddOnce(onStart, action); }
    Ref<PopupAction> OnComplete(const Listener& action) { return AddOnce(onComplete, action); }

private:
    Ref<PopupAction> AddOnce(Chain<Ref<IPopupObject>>& chain, const Listener& action) {
        chain -= action;
        chain += action;
        return this;
    }
};

}  // namespace game
