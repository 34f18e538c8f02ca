#pragma once

#include "game/app/GameCurve.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"

namespace game {

/// The root component, placed in the first scene. It runs the start-up, raises the `GameHooks`, answers the back key
/// and ends the run.
class GamePlay : public MonoSingleton<GamePlay> {
public:
    /// True once the very last start-up work of this run is done.
    static inline RunStatic<bool> isInited{false};
    /// Why start-up could not finish, such as a damaged save. The host ends the run with it.
    static inline std::string startUpFailure;
    /// The week's pack has been offered in its pop-up in this run.
    static inline RunStatic<bool> IsPopGiftActivityWin{false};

    Weak<GameCurve> gameCurve;
    /// Set when the menu is up, before the systems that talk to the server start.
    bool AllInitComplete = false;
    bool isDebug = false;
    /// The player has a consent to revoke.
    bool IsEU = false;
    /// The server offers the forum.
    bool isOpenTencentForum = true;

    void Describe(Fields& fields) override { FIELDS(gameCurve); }

    void OnBackKey();
    /// Reminds a player who has got some way to sign in.
    static void PopUpSettingLogin();
    /// Asks the ranked activities for the player's entry.
    static void GetRankListInfo();
    virtual void ExitGame();

protected:
    /// The first and the last step of start-up.
    virtual void OnInitStart(const Ref<AsyncLoadProcess>& process);
    virtual void OnInitComplete(const Ref<AsyncLoadProcess>& process);

private:
    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

    Routine StartUpOrGiveUp();

    // Start-up, in StartUp.cpp
    Routine StartUp();
    Routine StartFramework();
    Routine StartProfile();
    Routine StartFeatures();
    Routine StartRemainingSystems();
    void FinishStartUp();
    void AskForForum();
    void EnterMenu();
    void NewSeasonStart();
    void OnEnterSeasonFailed();
    /// Runs one manager's `Init` to its end, telling the watchdog `tip` first unless that is empty.
    template <class Manager>
    Routine InitStep(std::string tip);
    void Log(std::string_view label);

    /// One done flag serves every step.
    const Ref<AsyncLoadProcess> stepDone = New<AsyncLoadProcess>();
    DateTime m_record;
    DateTime leaveDate;
    int enterSeasonFailedNum = 0;
};

}  // namespace game
