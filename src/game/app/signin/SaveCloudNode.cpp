/*
 * Moves archives between the device, the game server and Google's saved games, one node of a
 * sign-in tree for each transfer. A node ends in `OnNodeSuccess` or `Failed`, and the tree's next
 * branch hangs on which. The nodes communicate through the statics of `GoogleCloudSave`: a
 * download leaves its archive in `result`, and `resultFromGoogle` bars uploads until it is
 * cleared. Downloads import only where there is no save; elsewhere they just mark the difference.
 */
#include "game/app/signin/SaveCloudNode.h"

#include "game/app/GameHooks.h"
#include "game/app/GamePlay.h"
#include "game/app/LoginState.h"
#include "game/app/signin/GoogleCloudSave.h"
#include "game/core/ConstKey.h"
#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/CompressTools.h"
#include "game/core/util/TimeFormatting.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/net/ServerApi.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"

namespace game {
namespace {

constexpr int kUploadSeconds = 30;
constexpr int kDownloadSeconds = 20;

// Serves both directions: the upload posts to it and the download gets from it.
std::string ArchiveUrl() { return ServerApi::UrlOf("api/v1/user/archives"); }

}  // namespace

void SaveCloudNode::UploadOnceStarted(const std::string& archive) {
    // The archive is captured by value, so it outlives the wait for the game's start. The flag is
    // cleared only when the upload runs, because `Run` refuses while it is set.
    const auto upload = [archive] {
        GoogleCloudSave::resultFromGoogle = false;
        New<FSMTree>(New<SaveCloudNode>(archive))->Run();
    };
    const Ref<GamePlay> root = GamePlay::Instance();
    if (root && root->AllInitComplete) return upload();
    GameHooks::OnGameInit += upload;
}

void SaveCloudNode::Run() {
    if (GoogleCloudSave::resultFromGoogle) return Failed("有google云存档", false);
    if (!HasNetwork()) return;
    if (!LoginState::Instance().ServerLoginSuccess) return Failed("No Sign");
    // The stamp goes into the player's data before the export, so that the archive can carry the
    // value that `TickOf` later reads. An archive passed to the constructor skips this and goes up
    // as it is.
    if (data.empty()) {
        tick = Util::ConvertDateTimeToUnixTime(true);
        Player::player->SetUpDateDataVersion(std::to_string(tick));
        data = DataMgr::Instance().PlayerSql2Json();
    }
    // Checked again because the export itself may have produced nothing.
    if (data.empty()) return Failed(Tr("Save13"));

    // Runs on the server's acceptance, so a failed upload leaves `result` and the stored stamp
    // alone. After an export stamped 5000, the device also stores "5000", and downloading that
    // same archive later counts as no change.
    const auto accept = [this](const Json&) {
        GoogleCloudSave::result = data;
        Events::Event_RefreshSettingCloudUI.Dispatch();
        LocalFileMgr::SetString(ConstKey::UpDateDataVersion, std::to_string(tick));
        OnNodeSuccess();
    };
    // The content is compressed here and decompressed in `DownLoadCloudNode`; the two must change
    // together.
    NetWorkHttp::Post(ArchiveUrl(), {{"id", ServerApi::PlayerId()}, {"content", CompressTools::CompressString(data)}},
                      OnReply(accept, ""), OnRequestFailure(), kUploadSeconds, NetWorkHttp::GetServerHeader());
}

void SaveCloudNode::OnRefused(const std::string& code) { BlackFlyTipSpawner::SpawnBlackTip({}, Tr("Save13") + code); }

void DownLoadCloudNode::Run() {
    if (!LoginState::Instance().ServerLoginSuccess) return Failed("No Sign");
    const auto accept = [this](const Json& reply) {
        const std::string packed = reply["data"]["content"].ToText();
        // Empty content means that there is nothing to restore, and the node then takes its
        // failure branch.
        packed.empty() ? Failed("no archive", false) : SetSql(CompressTools::DecompressString(packed));
    };
    NetWorkHttp::Get(NetWorkHttp::CombineGetUrl(ArchiveUrl(), {{"id", ServerApi::PlayerId()}}), OnReply(accept, ""),
                     OnRequestFailure(), kDownloadSeconds, NetWorkHttp::GetServerHeader());
}

void DownLoadCloudNode::SetSql(const std::string& archive) {
    // Stored ahead of the version check, so `result` holds the archive even when it is refused
    // below.
    GoogleCloudSave::result = archive;
    // An archive of a later version waits until the player has updated the game.
    if (!GoogleCloudSave::CheckCloudPlayerVersion(archive)) {
        UIController::commpont()->OpenCantDown();
        return Failed("a later version's archive", false);
    }
    const std::string serverTick = GoogleCloudSave::TickOf(archive);
    // Stamps are compared as text for equality, not for age: "900" against a stored "1000" counts
    // as different. An archive without a stamp changes nothing, and the node still succeeds.
    if (!serverTick.empty() && serverTick != LocalFileMgr::GetString(ConstKey::UpDateDataVersion)) {
        GoogleCloudSave::resultFromGoogle = false;
        if (GoogleCloudSave::IsDataExist()) {
            // The existing save is left alone; the flag only records that the two differ.
            GoogleCloudSave::IsTipCloudSave = true;
        } else {
            DataMgr::Instance().Json2PlayerSql(archive, true);
        }
    }
    OnNodeSuccess();
}

void GoogleCloudDownLoadNode::Run() {
    GooglePlaySignInSDKBase& google = *SDKMgr::Instance().MyGooglePlaySignInSDK;
    const auto fail = [this] { Failed("没有网络", false); };
    if (!google.IsNetwork() || !google.IsOnline()) return fail();
    google.LoadSnapshot({this, &GoogleCloudDownLoadNode::SetData}, {this, fail});
}

void GoogleCloudDownLoadNode::SetData(const std::string& archive) {
    if (archive.empty()) return Failed("没有老云端数据", false);
    // Must be set before `CloudData2Local`, which takes its archive from there. Unlike the
    // server's path, no stamps are compared: beside an existing save, any archive that is not
    // empty counts as different.
    GoogleCloudSave::result = archive;
    GoogleCloudSave::resultFromGoogle = true;
    if (GoogleCloudSave::IsDataExist()) {
        GoogleCloudSave::IsTipCloudSave = true;
    } else if (!GoogleCloudSave::CloudData2Local()) {
        return Failed(Tr("Save14"), false);
    }
    OnNodeSuccess();
}

// Turns the stored flag into a branch of the tree: success for a new user, failure for an old one.
void NodeIsNewUser::Run() { GoogleCloudSave::IsNewUser() ? OnNodeSuccess() : Failed("an old user", false); }

}  // namespace game
