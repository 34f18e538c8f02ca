#pragma once

#include "game/Prelude.h"

namespace game {

/// The screen that covers the display while a battle or scene is prepared. Reach it through `UIController`.
class UILoading : public Component {
public:
    Weak<Entity> beachlandLoading;

    void Describe(Fields& fields) override { FIELDS(beachlandLoading); }

    void Open();
    void OpenWithoutAnim();
    void Close(float minTime, Completion<> callback);

private:
    void Hold();
    Tween FadeTo(float alpha);
    Routine FadeOutAfter(float seconds, Completion<> callback);

    /// Openings not yet matched by a closing.
    int m_loadingCache = 0;
    Tween tween;
    RoutineHandle closing;
};

}  // namespace game
