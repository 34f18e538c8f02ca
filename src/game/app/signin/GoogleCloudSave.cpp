#include "game/app/signin/GoogleCloudSave.h"

#include "engine/io/Files.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/language/LanguageController.h"
#include "game/data/store/CloudArchive.h"
#include "game/data/store/DataMgr.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"
#include "game/ui/framework/BlackFlyTipSpawner.h"

namespace game {
namespace {

Ref<PlayerData> ProfileOf(const CloudArchive& archive) {
    const auto* rows = archive.RowsOf("PlayerData");
    return rows && !rows->IsEmpty() ? rows->First().As<PlayerData>() : nullptr;
}

int ChapterReached(const CloudArchive& archive) {
    int chapter = 101;
    const auto* rows = archive.RowsOf("PlayerProgressData");
    for (int index = 0; rows && index < rows->Count(); ++index) {
        const Ref<PlayerProgressData> mission = (*rows)[index].As<PlayerProgressData>();
        if (mission->station == MissionStation::Complete) chapter = std::max(chapter, mission->chapterID);
    }
    return chapter % 100;
}

}  // namespace

bool GoogleCloudSave::IsNewUser() { return LocalFileMgr::GetInt(ConstKey::IsNewUser, 0) == 0; }

void GoogleCloudSave::SetUserOld() { LocalFileMgr::SetInt(ConstKey::IsNewUser, 1); }

bool GoogleCloudSave::IsDataExist() { return Files::Exists(DataMgr::PlayerFile()); }

bool GoogleCloudSave::CloudData2Local() {
    try {
        DataMgr::Instance().Json2PlayerSql(result, false);
    } catch (const Error& error) {
        GameDebug::Log("{}", error.what());
        BlackFlyTipSpawner::Say("Save14");
        return false;
    }
    SetUserOld();
    return true;
}

std::string GoogleCloudSave::TickOf(const std::string& archive) {
    const Ref<PlayerData> profile = ProfileOf(CloudArchive(archive));
    return profile ? profile->UpDateDataVersion : "";
}

std::string GoogleCloudSave::GetPlayerSomeDataFromJson(const std::string& archive) try {
    const CloudArchive tables(archive);
    const Ref<PlayerData> profile = ProfileOf(tables);
    if (!profile) return "";
    return fmt::format("{}\n{}\n{}\n{}: {}\n{}: {}\n{}: {}", Tr("Save09", profile->level), Tr("download04", 0),
                       Tr("Save10", ChapterReached(tables)), Tr("mall2"), profile->diamond, Tr("mall24"), profile->gold,
                       Tr("PVPstore01"), 0);
} catch (const Error&) {
    return "";
}

}  // namespace game
