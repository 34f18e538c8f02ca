#pragma once

#include "game/Prelude.h"

/// The moments of the application that managers without a component subscribe to. The root component `GamePlay` raises
/// them, and empties them when the run ends; they stand apart from it so that subscribers need not include it. Adding a
/// callback twice keeps two entries.
namespace game::GameHooks {

/// Every frame, after the back key.
inline Chain<> OnGameUpdate;
inline Chain<> OnGameLateUpdate;
/// Every physics step.
inline Chain<> OnGameFixUpdate;
/// The back key, before the current window hears of it.
inline Chain<> OnBack;
inline Chain<bool> OnGameApplicationFocus;
/// On return from the background, with the seconds spent away.
inline Chain<double> OnBackApplication;
/// Once, when the feature systems are up and before the scene and camera steps.
inline Chain<> OnAllInitComplete;
/// Once, at the end of start-up.
inline Chain<> OnGameInit;
/// Once, when the run ends and before the save closes. A manager that outlives its run (a new run can start in the
/// same process) leaves the other hooks here.
inline Chain<> OnGameQuit;

}  // namespace game::GameHooks
