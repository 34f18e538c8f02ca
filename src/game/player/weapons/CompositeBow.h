#pragma once

#include "game/player/weapons/Weapon.h"

namespace game {

/// The bow: hold to draw, release to shoot. The shorter the draw, the more the arrow drops.
class CompositeBow : public Weapon {
public:
    float lengthD = 0;
    /// The upward acceleration that the draw so far would give the arrow.
    float g = 0;
    Weak<ArrowBase> LastFire;

    void FireDown() override;
    void FireContinue(float time) override;
    void FireUp() override;
    void Fire() override;
    void FireLastArrow(const Ref<LastArrow>& killShot) override;
    void RefreshArrow() override;
    void ReloadArrow(bool isAuto) override;

    /// A finger enters and leaves the cancel button, or is lifted over it.
    void PreBreakDraw();
    void CancelPreBreakDraw();
    void BreakDraw();

    void BreakBreathing();
    /// Also keeps the breathing from starting again.
    void GameEndBreathing();
    void OnRebirth();
    void RestartGame() override;
    void OnPauseGame() override { BreakDraw(); }
    void OnTaskResult() override { BreakBreathing(); }
    /// A factor that grows with the draw, and with the weapon's lead over what the mission asks.
    float GetDamage() const override;

protected:
    void OnDestroy() override;
    void LoadRolePart() override;
    std::string LastArrowPath() const override { return "Weapon/LastArrow/FHGLastArrow"; }
    void EquipNewArrow() override;
    void OnReloadComplete() override;
    void OnPlayerAddBuff(const Ref<Buff>& buff) override;
    void OnPlayerRemoveBuff(const Ref<Buff>& buff) override;

private:
    void ReachFullDraw();
    void PlayShot();
    void OnArrowNocked();
    void StartQueuedDraw();
    void StartBulletTime();
    void EndBulletTime();
    void MarkArrows();
    Routine Breathing();

    /// The time since the press at which the draw really began.
    float m_continueRecordTime = 0;
    bool isExhausted = false;
    bool gameEnd = false;
    RoutineHandle breathing;
};

}  // namespace game
