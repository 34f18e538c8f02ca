#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"
#include "game/core/Singleton.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

enum class SignInItemType : int;

/// One reward of the five-day sign-in, as its row gives it.
struct SignInItem {
    SignInItemType type{};
    int time = 0;
    int num = 0;    ///< An amount, or the weapon's id.
    int state = 0;  ///< The cycle: 1 for the first, 2 for every later one.
    int ID = 0;
    std::string icon;
};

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

    /// Every reward, in the table's order.
    List<SignInItem> items;

    /// Reads the rewards, and has `SignMgr` run when start-up ends.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// The cycle that holds the reward after the row of that id.
    List<SignInItem> GetItems(int id) const;
    /// Stores a claim; the next one is due tomorrow morning.
    static void SetSignInTimeAndID(int SignInID, int time);
    /// For developers: the next sign-in is due from 05:00 today.
    static void ConsoleSetSignInTime();
};

/// Counts the login days, and tells the hub when the five-day sign-in is due.
class SignMgr : public Singleton<SignMgr> {
public:
    /// Counts the day's login, then looks whether the sign-in is due.
    void Initialize();
    /// Offers the holiday pop-up when no sign-in is due.
    void PopUp() const;
    /// Raises the pop-up's flags again when the sign-in was found due.
    void SubPopUp() const;
    /// The hub's look, for a player who has never claimed a day: counts and looks again.
    void CheckFromHub();
    /// Notes the login as the last start left it, before any step of this start moves it.
    void NoteLastLogin();
    /// Counts a login on the day after the last.
    void SetloginDay();
    void CheckLoginDay();

private:
    /// The last counted login, as the last start left it; forgotten once this start's login is counted.
    struct Login {
        DateTime time;
        int day = 0;
    };
    /// What `CheckLoginDay` compares with: the login that the last start left, else the profile's.
    Login LastLogin() const;

    std::optional<Login> lastLogin_;
    bool isDue = false;
};

}  // namespace game
