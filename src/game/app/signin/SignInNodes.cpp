/*
 * Builds and runs the trees that sign a player in. A channel node obtains an id and a token from
 * Google, Apple or Facebook and leaves them in an SDK facade; `ServerSignInNode` then sends them
 * to the game server, and a download node fetches the archive. That order matters, because each
 * node relies on what the one before it left behind. `Signin` joins the nodes by success and
 * failure branches, and most of its trees end by handing their step to `GoogleCloudSave::Init`.
 */
#include "game/app/signin/SignInNodes.h"

#include "game/app/signin/GoogleCloudSave.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/net/ServerApi.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/FacebookLoginSDKBase.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"

namespace game {
namespace {

// Limits only the attempt without the player; `OnSilentFailure` stops the timer before it opens
// the interactive sign-in.
constexpr float kSilentSignInSeconds = 10;

GooglePlaySignInSDKBase& Google() { return *SDKMgr::Instance().MyGooglePlaySignInSDK; }
FacebookLoginSDKBase& Facebook() { return *SDKMgr::Instance().MyFacebookLoginSDK; }

// Apple's answers are kept in Google's facade.
std::string& UserIDOf(LoginType type) { return type == LoginType::facebook ? Facebook().faceUID : Google().googleUID; }
// Returns a reference because `OnAnswer` writes through it and the server nodes read the same
// place later. Every type but facebook shares Google's slot, so an Apple answer replaces a Google
// one and the reverse.
std::string& TokenOf(LoginType type) { return type == LoginType::facebook ? Facebook().token : Google().token; }

// The root only tries the stored sign-in; callers attach what follows its success or failure.
Ref<FSMTree> StoredSignInTree() { return New<FSMTree>(New<ServerSignInNode>(LoginType::Default)); }
/// A finished sign-in hands its step on to the cloud save, which completes it.
Completion<> Completing(const Ref<AsyncLoadProcess>& process) {
    return {process, [process] { GoogleCloudSave::Init(process); }};
}

}  // namespace

// ServerSignInNode

void ServerSignInNode::Run() {
    if (!HasNetwork()) return;
    // The default type sends no request; it works from the reply stored on the device.
    if (type == LoginType::Default) return ReuseStored();

    // The visitor's form is the starting point, and a channel replaces it as a whole with its own
    // id and token.
    HttpArgs form{{"channel", "1"}, {"type", "visitor"}};
    if (type != LoginType::tourist)
        form = {{"sdkId", UserIDOf(type)}, {"token", TokenOf(type)}, {"channel", "1"}, {"type", ToString(type)}};
    // A known player id goes along with either form. Without one, `uid` is left out altogether.
    if (!ServerApi::PlayerId().empty()) form.Set("uid", ServerApi::PlayerId());
    NetWorkHttp::Post(ServerApi::UrlOf("api/v1/user/login"), form,
                      OnReply([this](const Json& reply) { Success(reply); }, ":"),
                      {this, [this](const std::string& error) { Failed("login failed" + error, false); }},
                      ServerApi::kTimeoutSeconds);
}

void ServerSignInNode::ReuseStored() {
    if (ServerApi::PlayerId().empty()) return Failed("游客没有UID", false);
    if (!LoginState::Instance().CheckToken()) return Failed("token过期", false);
    // The stored reply is turned back into text and put through the same handler as one from the
    // server, so both reach `Success` by the same path.
    OnReply([this](const Json& reply) { Success(reply); }, ":")(LoginState::StoredReply().Dump());
}

void ServerSignInNode::Success(const Json& reply) {
    // The login state comes first, so that listeners to the event find it in place.
    // `OnNodeSuccess` comes last because the next node may be `DownLoadCloudNode`, which fails
    // unless `ServerLoginSuccess` is set.
    LoginState::Instance().SignIn(reply);
    LoginState::SetSignInType(type, true);
    Events::Event_ServerSignInSuccess.Dispatch();
    OnNodeSuccess();
}

void ServerSignInNode::ShowError(const std::string& error) { Util::ShowNetLoginErrorTip(error); }

// ServerBindNode

void ServerBindNode::Run() {
    const std::string url = ServerApi::UrlOf("api/v1/user/bind");
    // Serves both requests, whose replies differ in shape: the list of bindings lies under `data`,
    // while a new binding's `sdkId` stands at the top level.
    const auto accept = [this](const Json& reply) {
        if (getBind) {
            LoginState::Instance().ReadBindings(reply["data"]);
        } else {
            LoginState::Instance().SetBoundID(type, reply["sdkId"].ToText());
            LoginState::SetSignInType(type, true);
        }
        OnNodeSuccess();
    };
    // Returns ahead of the check below, so asking works whether or not the channel is bound.
    // `type` plays no part in this request.
    if (getBind)
        return NetWorkHttp::Get(url, OnReply(accept, "|"), OnRequestFailure(), ServerApi::kTimeoutSeconds,
                                NetWorkHttp::GetServerHeader());
    // A channel that already has an id bound fails here, before anything is sent.
    if (!LoginState::Instance().BoundID(type).empty()) return Failed("已经绑定过账号了" + ToString(type));
    const HttpArgs form{{"uid", UserIDOf(type)}, {"type", ToString(type)}, {"channel", "1"}, {"token", TokenOf(type)}};
    NetWorkHttp::Post(url, form, OnReply(accept, "|"), OnRequestFailure(), ServerApi::kTimeoutSeconds,
                      NetWorkHttp::GetServerHeader());
}

void ServerBindNode::ShowError(const std::string& error) { Util::ShowNetLoginErrorTip(error); }

// The channels

Ref<FSMTreeNode> ChannelSignInNode::For(LoginType type) {
    if (type == LoginType::apple) return New<AppleSignInNode>();
    if (type == LoginType::facebook) return New<FaceBookSignInNode>();
    return New<GoogleSignInNode>(true);
}

std::string ChannelSignInNode::UserID(LoginType type) { return UserIDOf(type); }

// Expects the id and the token joined by a bar: "42|abc" stores "42" and "abc", and "42" alone
// fails. Parts after the second are ignored.
Completion<std::string> ChannelSignInNode::OnAnswer() {
    const auto take = [this](const std::string& answer) {
        const List<std::string> parts = Split(answer, '|');
        // An answer that arrives after the node has ended, such as after the time limit, must not
        // overwrite the id and token in the facade.
        if (HasEnded() || parts.Count() < 2) return Failed(Tr("download01"));
        UserIDOf(type) = parts[0];
        TokenOf(type) = parts[1];
        LocalFileMgr::SetInt(ConstKey::FGALoginType, static_cast<int>(type));
        OnNodeSuccess();
    };
    return {this, take};
}

void GoogleSignInNode::Run() {
    if (!HasNetwork()) return;
    if (!Google().IsNetwork() || !Google().IsOnline()) return Failed(Tr("download01"));
    // Armed before the request, so that a failure reported during the call itself finds a timer to
    // stop.
    disposable = Delay::RealSeconds(kSilentSignInSeconds, {this, [this] { Failed("login_timeout"); }});
    Google().SignInSilently(OnAnswer(), {this, &GoogleSignInNode::OnSilentFailure});
}

void GoogleSignInNode::OnSilentFailure(const std::string& error) {
    // Stopped first, since the player may need longer than the silent limit to answer the sign-in
    // opened below.
    disposable.Stop();
    // The error is expected to be a number in text form; anything else counts as 0.
    const auto state = static_cast<E_LoginState>(TryParseInt(error).value_or(0));
    const bool needsPlayer = state == E_LoginState::SIGN_IN_REQUIRED || state == E_LoginState::INTERNAL_ERROR;
    // The player is asked only if the node is still running, was made with `needPlayerLogin`, and
    // failed with one of the two states above. Otherwise the silent error becomes the node's own.
    if (HasEnded() || !needPlayerLogin || !needsPlayer) return Failed(error);
    if (HasNetwork()) Google().StartSignInIntent(OnAnswer(), OnRequestFailure());
}

void AppleSignInNode::Run() {
    if (!HasNetwork()) return;
    if (!Google().IsNetwork() || !Google().IsOnline()) return Failed(Tr("download01"));
    // Apple's sign-in also runs through Google's facade, hence the same checks as in the Google
    // node, but no time limit is set here.
    Google().AwaitSignIn(OnAnswer(), OnRequestFailure());
}

void FaceBookSignInNode::Run() {
    if (!Facebook().IsLogin()) return Facebook().Login(OnAnswer(), OnRequestFailure());
    // Attached before `GetUserId` asks, or an answer given during the call would find no handler.
    Facebook().LoginSuccess += OnAnswer();
    Facebook().LoginFailed += OnRequestFailure();
    Facebook().GetUserId();
}

// Signin

Ref<FSMTree> Signin::ChannelTree(LoginType type) {
    // The tree is returned without being run, so the caller can choose what follows its end. No
    // failure branches are attached here.
    const Ref<FSMTree> tree = New<FSMTree>(ChannelSignInNode::For(type));
    tree->Root()->AddYesNode(New<ServerSignInNode>(type))->AddYesNode(New<DownLoadCloudNode>());
    return tree;
}

void Signin::GooglePlaySignInTree(const Ref<AsyncLoadProcess>& process) {
    const Ref<FSMTree> tree = StoredSignInTree();
    // Made without `needPlayerLogin`, so this node tries silently and never opens the interactive
    // sign-in.
    const Ref<FSMTreeNode> google = tree->Root()->AddNoNode(New<GoogleSignInNode>());
    // The same Google node follows both a failed stored sign-in and a failed download after a good
    // one. From there, success leads to the server and the archive, and failure to a visitor's
    // sign-in.
    tree->Root()->AddYesNode(New<DownLoadCloudNode>())->AddNoNode(google);
    google->AddYesNode(New<ServerSignInNode>(LoginType::google))->AddYesNode(New<DownLoadCloudNode>());
    google->AddNoNode(New<ServerSignInNode>(LoginType::tourist));
    tree->Run(Completing(process));
}

void Signin::AppleSignInTree(const Ref<AsyncLoadProcess>& process) {
    const Ref<FSMTree> tree = StoredSignInTree();
    tree->Root()->AddYesNode(New<DownLoadCloudNode>());
    tree->Root()->AddNoNode(New<ServerSignInNode>(LoginType::tourist));
    tree->Run([process] {
        // Asks for the bindings in a tree of its own, and the step does not wait for the reply.
        New<FSMTree>(New<ServerBindNode>(LoginType::apple, true))->Run();
        GoogleCloudSave::Init(process);
    });
}

void Signin::FaceBookSignInTree(const Ref<AsyncLoadProcess>& process) {
    ChannelTree(LoginType::facebook)->Run(Completing(process));
}

void Signin::DefaultSignInTree(const Ref<AsyncLoadProcess>& process) {
    const Ref<FSMTree> tree = StoredSignInTree();
    // Only success has a branch, so an expired token is not replaced by a visitor's sign-in here.
    tree->Root()->AddYesNode(New<DownLoadCloudNode>());
    tree->Run(Completing(process));
}

void Signin::StartUpSignIn() {
    const Ref<FSMTree> tree = StoredSignInTree();
    // If the token has expired but the player id is known, the visitor's request sends that id as
    // `uid`.
    tree->Root()->AddNoNode(New<ServerSignInNode>(LoginType::tourist));
    tree->Run();
}

}  // namespace game
