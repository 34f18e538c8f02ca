#pragma once

#include "game/Prelude.h"

namespace game {

class EventReader;
struct LevelInfo;

/// The course of one battle: which node is played, and who waits for it to end. Nothing makes one yet; a mode that
/// walks its own nodes holds it.
class BattleProcedure : public Object {
public:
    Ref<EventReader> eventCtrl;
    Chain<> onComplete;

    BattleProcedure();
    void OnRestart(const Ref<LevelInfo>& level);
    void OnComplete(const Callback<>& callback);
    /// Tells those waiting once, then forgets them.
    void End();
};

}  // namespace game
