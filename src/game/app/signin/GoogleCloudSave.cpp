/*
 * Keeps one cloud archive in the shared `result` and answers questions about it: whether this game
 * can take it, what it holds in brief, and when it was stamped. Each question splits the text into
 * sections, looks for a table by name and reads typed rows from it. `GetCloudData` or the download
 * nodes must have filled `result` before `CloudData2Local` can import it. The static flags steer
 * the nodes: `resultFromGoogle` holds back uploads, and `IsTipCloudSave` marks a difference from
 * the save.
 */
#include "game/app/signin/GoogleCloudSave.h"

#include "engine/io/Files.h"
#include "game/core/AsyncLoadProcess.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/core/util/Formatting.h"
#include "game/data/store/CloudArchive.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/guide/GuideSystem.h"
#include "game/sdk/SDKMgr.h"
#include "game/sdk/facades/GooglePlaySignInSDKBase.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"
#include "game/ui/framework/UICommpont.h"
#include "game/ui/framework/UIController.h"
#include "game/ui/framework/widgets/WaitLoadingTools.h"

namespace game {
namespace {

/// A chapter's missions are numbered from its number times a hundred; the first chapter's from 101.
constexpr int kFirstChapter = 101;
// The remainder by this turns a chapter's number into the one shown to the player: 101 gives 1 and
// 112 gives 12.
constexpr int kChaptersPerHundred = 100;
constexpr float kUploadOverlaySeconds = 2;

// Each section is copied into its own string, so the list stays valid after the archive is gone.
List<std::string> SectionsOf(const std::string& archive) {
    List<std::string> sections;
    for (const std::string_view section : CloudArchive::Sections(archive)) sections.Add(std::string(section));
    return sections;
}

// Null both when no section names the table and when the table has no rows; otherwise the first
// row counts as the profile.
Ref<PlayerData> ProfileOf(const List<std::string>& sections) {
    const auto tables = GoogleCloudSave::GetValueFromStr<PlayerData>(sections);
    // `GetValueFromStr` files the rows under the name in `SqlService<PlayerData>::info`, so this
    // key must equal that name for the rows to be found.
    const List<Ref<PlayerData>>* rows = tables.Find("PlayerData");
    return rows && !rows->IsEmpty() ? rows->First() : nullptr;
}

/// The profile that an archive must hold to be summed up.
Ref<PlayerData> RequiredProfileOf(const List<std::string>& sections) {
    const Ref<PlayerData> profile = ProfileOf(sections);
    if (!profile) throw Error("The cloud archive has no profile");
    return profile;
}

// The highest chapter with a completed mission: missions completed in 101 and 103 and one still
// open in 104 give 103. A table without rows gives 101, whereas a missing table throws.
int ChapterReached(const List<std::string>& sections) {
    const auto tables = GoogleCloudSave::GetValueFromStr<PlayerProgressData>(sections);
    const List<Ref<PlayerProgressData>>* missions = tables.Find("PlayerProgressData");
    if (!missions) throw Error("The cloud archive has no missions");
    int chapter = kFirstChapter;
    for (const Ref<PlayerProgressData>& mission : *missions) {
        if (mission->station == MissionStation::Complete) chapter = std::max(chapter, mission->chapterID);
    }
    return chapter;
}

}  // namespace

Ref<AsyncLoadProcess> GoogleCloudSave::Init(const Ref<AsyncLoadProcess>& step) {
    step->Reset();
    // Stored before `Run`, which takes the step from `process` and may complete it before
    // returning.
    process = step;
    Run();
    return step;
}

void GoogleCloudSave::Run() {
    // The delayed completion is bound to this step, not to whatever `process` holds a frame later.
    const Ref<AsyncLoadProcess> step = process;
    if (IsNewUser()) return step->SetComplete();
    Delay::Frames(1, {step, &AsyncLoadProcess::SetComplete});
}

// The stored value runs against the key's name: an unset key reads as 0 and means new, while 1
// means no longer new.
bool GoogleCloudSave::IsNewUser() { return LocalFileMgr::GetInt(ConstKey::IsNewUser, 0) == 0; }

void GoogleCloudSave::SetUserOld() { LocalFileMgr::SetInt(ConstKey::IsNewUser, 1); }

bool GoogleCloudSave::IsDataExist() { return Files::Exists(DataMgr::PlayerFile()); }

void GoogleCloudSave::CheckNeedPop(WinName window) {
    if (IsTipCloudSave && GuideSystem::Instance().CheckGuideSuccess(guides::kFirstBlackList)) {
        GameDebug::Log("云存档与本地不同 {}", ToString(window));
    }
}

bool GoogleCloudSave::CheckCloudPlayerVersion(const std::string& archive) {
    const List<std::string> sections = SectionsOf(archive);
    // A missing table passes, but a table that is present without rows goes on to
    // `RequiredProfileOf` and throws. With a profile, equal versions pass: a game at 110 takes 110
    // and refuses 120.
    if (GetValueFromStr<PlayerData>(sections).IsEmpty()) return true;
    return RequiredProfileOf(sections)->UserVersion <= Util::VersionToInt();
}

bool GoogleCloudSave::CloudData2Local() {
    const std::string archive = result;
    if (archive.empty()) {
        BlackFlyTipSpawner::Say("Save14");
        return false;
    }
    // The version check can throw as well as the import, so both stand inside the try and end in
    // the same message to the player.
    try {
        if (!CheckCloudPlayerVersion(archive)) {
            UIController::commpont()->OpenCantDown();
            return false;
        }
        DataMgr::Instance().Json2PlayerSql(archive, false);
    } catch (const Error& error) {
        GameDebug::Log("{}", error.what());
        BlackFlyTipSpawner::Say("Save14");
        return false;
    }
    // Reached only after a complete import; a refused or failed one leaves the new-user flag as it
    // was.
    SetUserOld();
    return true;
}

void GoogleCloudSave::GetCloudData(const Completion<>& success, const Completion<>& failed) {
    const auto loaded = [success](const std::string& archive) {
        // Both statics are set before `success` runs, so the callback already finds the new
        // archive. On a refusal they keep their earlier values.
        resultFromGoogle = true;
        result = archive;
        if (success) success();
    };
    const auto refused = [failed](const std::string&) {
        if (failed) failed();
    };
    SDKMgr::Instance().MyGooglePlaySignInSDK->LoadSnapshot(loaded, refused);
}

void GoogleCloudSave::GetDataFromJson(const std::string& archive, int& levelOut, int& chapterOut) {
    const List<std::string> sections = SectionsOf(archive);
    level = RequiredProfileOf(sections)->level;
    // Throws when the missions are missing. By then the shared `level` has already changed, while
    // the caller's two variables are still untouched.
    chapter = ChapterReached(sections);
    levelOut = level;
    chapterOut = chapter;
}

// The try spans the whole body, so an archive that cannot be read, or lacks its profile or
// missions, gives an empty text instead of an exception.
std::string GoogleCloudSave::GetPlayerSomeDataFromJson(const std::string& archive) try {
    const List<std::string> sections = SectionsOf(archive);
    const Ref<PlayerData> profile = RequiredProfileOf(sections);
    level = profile->level;
    chapter = ChapterReached(sections);
    return fmt::format("{}\n{}\n{}\n{}: {}\n{}: {}\n{}: {}", Tr("Save09", level.Get()), Tr("download04", 0),
                       Tr("Save10", chapter % kChaptersPerHundred), Tr("mall2"), profile->diamond, Tr("mall24"),
                       profile->gold, Tr("PVPstore01"), 0);
} catch (const Error&) {
    return "";
}

std::string GoogleCloudSave::TickOf(const std::string& archive) {
    const Ref<PlayerData> profile = ProfileOf(SectionsOf(archive));
    return profile ? profile->UpDateDataVersion : "";
}

// `found` tells a table without rows from a table that no section holds, since both return an
// empty list.
List<Ref<SqlData>> GoogleCloudSave::RowsNamed(const List<std::string>& sections, std::string_view table, bool& found) {
    // The quotes keep a name from matching inside a longer one: `"PlayerData"` does not occur in
    // `"PlayerDataOld"`. A match may still be mere text in a section, so `RowsOf` decides, and the
    // search goes on if it finds no table.
    const std::string key = fmt::format("\"{}\"", table);
    for (const std::string& section : sections) {
        // Only a section that names the table can hold it, and reading one is not cheap.
        if (!Contains(section, key)) continue;
        const CloudArchive tables(section);
        if (const List<Ref<SqlData>>* rows = tables.RowsOf(table)) {
            found = true;
            return *rows;
        }
    }
    found = false;
    return {};
}

void GoogleCloudSave::SaveSuccess() {
    WaitLoadingTools::UnActiveWithTime(kUploadOverlaySeconds);
    // These callbacks run before `SetUserOld`, so they still see the new-user flag as it was
    // before the upload.
    UploadData2CloudCallBack.CallGuarded("the end of an upload to the cloud");
    SetUserOld();
    uploadDisposable.Stop();
}

// Neither the callback chain nor the new-user flag is touched here; both belong to a successful
// upload.
void GoogleCloudSave::SaveFailed(const std::string& error) {
    GameDebug::Log("云存档上传失败 {}", error);
    WaitLoadingTools::SetActive(false);
    uploadDisposable.Stop();
}

}  // namespace game
