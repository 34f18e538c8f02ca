#pragma once

#include "game/ai/actor/AIBase.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlePVEController.h"
#include "support/Archer.h"

namespace support {

/// The booted game, for playing campaign missions.
class BattleTest : public ArcherTest {
protected:
    /// Set when the attempt is decided: true for a win.
    std::optional<bool> result;

    static game::BattlePVEController& Battle() { return *game::Battle<game::BattlePVEController>(); }

    /// Enters the mission and waits at its briefing.
    void Enter(int missionID);
    void AwaitBriefing();
    /// Presses the briefing's start button, and waits until the player has control.
    void StartFight();
    /// Those of the current node.
    static engine::List<engine::Ref<game::AIBase>> LivingEnemies();
    /// Aims at the head, draws and lets go. `Kill` does so until the enemy is dead.
    void ShootAt(const engine::Ref<game::AIBase>& enemy);
    void Kill(const engine::Ref<game::AIBase>& enemy);
    /// These two play on until the result window has been asked for.
    void Win();
    void Lose();
    /// Back to the menu, as from the pause window.
    void Leave();
    /// Downloads a chapter (2, 3 or 4) as a player's game would, and takes up the chapter's bow, which its missions ask
    /// for.
    static void TakeUpChapter(int chapter);
    static void TakeUpTheSecondChapter() { TakeUpChapter(2); }
    /// Downloads the first land chapter's landings, as their window does.
    static void DownloadTheLandings();
    /// Enters the first landing, its first wave cut down to one hand-to-hand zombie close to the bunker, who soon
    /// reaches the player, and starts the fight.
    void FightOneZombieAtTheFirstLanding();
    static constexpr int kFirstLanding = 1500101;
};

}  // namespace support
