#pragma once

#include "game/app/LoginState.h"
#include "game/app/signin/FSMTree.h"
#include "game/core/AsyncLoadProcess.h"

namespace game {

/// Signs in to the game server with what the channel's own sign-in has left in its facade.
class ServerSignInNode : public FSMTreeNode {
public:
    explicit ServerSignInNode(LoginType type) : type(type) {}

private:
    void Run() override;
    void ShowError(const std::string& error) override;
    void ReuseStored();
    void Success(const Json& reply);

    const LoginType type;
};

/// Binds the channel's account to the server's or, with `getBind`, only asks which are bound.
class ServerBindNode : public FSMTreeNode {
public:
    ServerBindNode(LoginType type, bool getBind) : type(type), getBind(getBind) {}

private:
    void Run() override;
    void ShowError(const std::string& error) override;

    const LoginType type;
    const bool getBind;
};

/// A sign-in with a channel's own service.
class ChannelSignInNode : public FSMTreeNode {
public:
    /// Google's may ask the player; it also serves for the types that are no channel.
    static Ref<FSMTreeNode> For(LoginType type);
    /// What the channel's last sign-in answered.
    static std::string UserID(LoginType type);

protected:
    explicit ChannelSignInNode(LoginType type) : type(type) {}
    Completion<std::string> OnAnswer();

private:
    const LoginType type;
};

/// Tries without the player first.
class GoogleSignInNode : public ChannelSignInNode {
public:
    explicit GoogleSignInNode(bool needPlayerLogin = false)
        : ChannelSignInNode(LoginType::google), needPlayerLogin(needPlayerLogin) {}

private:
    void Run() override;
    void OnSilentFailure(const std::string& error);

    const bool needPlayerLogin;
    RoutineHandle disposable;
};

class AppleSignInNode : public ChannelSignInNode {
public:
    AppleSignInNode() : ChannelSignInNode(LoginType::apple) {}

private:
    void Run() override;
};

class FaceBookSignInNode : public ChannelSignInNode {
public:
    FaceBookSignInNode() : ChannelSignInNode(LoginType::facebook) {}

private:
    void Run() override;
};

/// The ways of signing in that need no screen. Each completes its process when it has got as far as it can.
namespace Signin {

/// The stored sign-in, else Google's, else as a visitor.
void GooglePlaySignInTree(const Ref<AsyncLoadProcess>& process);
void AppleSignInTree(const Ref<AsyncLoadProcess>& process);
void FaceBookSignInTree(const Ref<AsyncLoadProcess>& process);
void DefaultSignInTree(const Ref<AsyncLoadProcess>& process);
/// At start-up: the stored sign-in while its token lasts, else a new one as a visitor, so that the routes that need a
/// player have one. The archive stays where it is, and nothing waits for the answer.
void StartUpSignIn();

/// The channel, then the server, then the archive.
Ref<FSMTree> ChannelTree(LoginType type);

}  // namespace Signin
}  // namespace game
