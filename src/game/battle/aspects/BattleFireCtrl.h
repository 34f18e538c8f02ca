#pragma once

#include "game/battle/aspects/PVEBattleCtrl.h"

namespace game {

/// The two callbacks through which the HUD's fire area turns the player by drags. A mode mutes them while the player's
/// hands are busy with something else; every node begins with drags turning the player again.
class BattleFireCtrl : public PVEBattleCtrl {
public:
    /// Called with (delta x, delta y, 0) in screen pixels for every drag; empty while muted.
    Callback<Vec3> scrollDragEvent;
    /// Called when the drag ends.
    Callback<> scrollDragUpEvent;
    /// Declared beside the two, but nothing sets or calls it.
    Callback<> scrollDragDownEvent;

    bool MutePlayerFire() const { return mutePlayerFire; }
    void SetMutePlayerFire(bool value);
    /// Drags turn the player's role.
    void RegisterPlayerScroll();
    void UnRegisterPlayerScroll();
    void RegisterScroll(Callback<Vec3> action, Callback<> upAction);
    void UnRegisterScroll(const Callback<Vec3>& action, const Callback<>& upAction);

    void OnNextEvent(const Node& lastEvent, const Node& events) override;
    void OnExit(OutGameStation station) override;

    /// The running battle's, for the skills that mute it around their use; empty in a battle without one.
    static void MuteCurrent(bool mute);

private:
    bool mutePlayerFire = false;

    void SwitchMutePlayerFire(bool value);
};

}  // namespace game
