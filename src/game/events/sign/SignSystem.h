#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

struct SignIn;

/// The sign-in's pop-up: the last day signed and the row of rewards it was on.
struct SignInPopUIArgs {
    static constexpr WinName window = WinName::SignInPopUI;
    int lastDay = 0;
    int lastRow = 0;

    Args Pack() const { return {lastDay, lastRow}; }
};

/// The five-day sign-in: one cycle of first rewards, then another that repeats.
class SignSystem : public Singleton<SignSystem> {
public:
    static constexpr int kFirstRow = 101;
    static constexpr int kCycleDays = 5;
    /// The sign-in pop-up came due in this run; the pop-up clears the first once its rewards have been shown.
    static inline RunStatic<bool> SignAndSpecialUIPop{false}, isPopSign{false};

    /// Also has `SignMgr` run when start-up ends.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// The cycle that holds the reward after the row of that id.
    static List<Ref<SignIn>> GetItems(int id);
    /// Stores a claim; the next one is due tomorrow morning.
    static void SetSignInTimeAndID(int SignInID, int time);
    /// For developers: the next sign-in is due from 05:00 today.
    static void ConsoleSetSignInTime();
};

/// Counts the login days, and tells the hub when the five-day sign-in is due.
class SignMgr : public Singleton<SignMgr> {
public:
    void Initialize();
    /// Offers the holiday pop-up when no sign-in is due.
    void PopUp() const;

private:
    static void CheckLoginDay();

    bool isDue = false;
};

}  // namespace game
