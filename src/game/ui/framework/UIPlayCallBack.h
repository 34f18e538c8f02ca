#pragma once

#include "game/Prelude.h"

namespace game {

class UIModel;

/// What an opening or closing returns, for the caller to attach callbacks to:
///
///     CloseSelf()->OnCompleteCallBack({this, &Shop::Leave});
class UIPlayCallBack : public Object {
public:
    /// A function that takes the window's model, or nothing.
    class Listener : public Completion<Ref<UIModel>> {
    public:
        using Completion::Completion;
        Listener() = default;
        Listener(const Completion<>& action) : Completion([action](const Ref<UIModel>&) { action(); }) {}
    };

    /// The view is refreshed and about to animate. A closing has passed this point by the time it returns.
    Listener onStartCallBack;
    /// The opening or closing has finished.
    Listener onCompleteOpenCallBack;

    Ref<UIPlayCallBack> OnStartCallBack(Listener callback) {
        onStartCallBack = std::move(callback);
        return this;
    }
    Ref<UIPlayCallBack> OnCompleteCallBack(Listener callback) {
        onCompleteOpenCallBack = std::move(callback);
        return this;
    }
};

}  // namespace game
