#pragma once

#include <optional>

#include "game/core/Singleton.h"
#include "game/sdk/facades/AccountSDKBase.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

enum class energyType : int;

/// Asks for a sign-in before a mode that needs the server.
struct SignInPlayerPopUIArgs {
    static constexpr WinName window = WinName::SignInPlayerPopUI;
    energyType mode;

    Args Pack() const { return {mode}; }
};

/// Offers a new game in place of an archive found on the server.
struct LoginPopArgs {
    static constexpr WinName window = WinName::LoginPop;
    Completion<> onNewGame;

    Args Pack() const { return {onNewGame}; }
};

/// The panel to show and, for "C6", its text.
struct GoogleCloudPopUIArgs {
    static constexpr WinName window = WinName::GoogleCloudPopUI;
    std::string panel;
    std::optional<std::string> text = {};

    Args Pack() const { return text ? Args{panel, *text} : Args{panel}; }
};

struct PlayerAccountData;

/// The player's account with the device's account service, and the cloud archive that it keeps. A request that needs a
/// login fails at once without one.
class AccountManager : public Singleton<AccountManager> {
public:
    /// Empty before the first login of the run.
    Ref<PlayerAccountData> playerAccount;
    bool isLoginSuccess = false;
    bool isLoging = false;
    bool isUploading = false;

    /// Of the current login; `None` without one.
    static E_Channel curChannel();

    /// The service chooses the channel. The waiting overlay shows meanwhile.
    void Login(Completion<bool> callback);
    void QuiteAccount();
    /// Also wipes the device's data.
    void DeleteAccount(Completion<bool> callback);

    /// An automatic one waits for the end of start-up, and is dropped while another is under way.
    void Upload(bool isAuto, Completion<bool> callback);
    /// The callback gets the archive; it is empty when the account has none or the request failed.
    void Download(Completion<std::string> callback);
    /// Replaces the save. False, with the save as it was, for a bad archive.
    static bool WriteData(const std::string& archive);

private:
    void GetGUID(Completion<std::string> callback);
    void OnLoginSuccess(const AccountLoginInfo& info);
    void OnOtherAccountsArchive(const std::string& archive);
    void FinishLogin(bool isLoggedIn);
    void DoUpload(const Completion<bool>& callback);
    void OnDownloadFail(const AccountFail& fail, const Completion<std::string>& callback);
    void ShowBan() const;
    bool HasLogin() const;

    Completion<bool> onLogin;
};

}  // namespace game
