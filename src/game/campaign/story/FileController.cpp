/*
 * Groups the file table into one list per chapter, works out each file's state from the chapter's
 * stars and the saved rows, and pays a file's reward. FileInfo stores no state: having a
 * PlayerFileData row is what makes a file collected. Windows follow the changes through the chains
 * and the event raised here.
 */
#include "game/campaign/story/FileController.h"

#include "game/campaign/ChapterController.h"
#include "game/core/events/Events.h"
#include "game/data/profile/Currencies.h"
#include "game/data/profile/Player.h"
#include "game/data/store/DataMgr.h"
#include "game/data/tables/PlayerCampaignTables.h"

namespace game {

constexpr int kLastChapterWithFiles = 13;

Ref<Chapter> FileInfo::chapter() const { return ChapterController::Instance().GetChapterByIndex(data->chapter); }

bool FileInfo::unLocked() const { return chapter()->GetCollectStarsCount() >= data->unLock; }

bool FileInfo::collected() const {
    return !!Table<PlayerFileData>().Where([this](const PlayerFileData& row) { return row.fileID == data->ID; });
}

void FileController::Init(const Ref<AsyncLoadProcess>& process) {
    for (const Ref<FileData>& row : Table<FileData>().WhereList()) {
        // Ends the whole loop, so the table has to be in chapter order for no file to be lost.
        if (row->chapter > kLastChapterWithFiles) break;
        while (fileDataArray.Count() < row->chapter) fileDataArray.Add({});
        // Chapters count from 1 and lists from 0: a first row of chapter 3 makes three lists and
        // goes into the last, [2].
        fileDataArray[row->chapter - 1].Add(New<FileInfo>(row));
    }
    for (Files& files : fileDataArray) files.SortBy([](const Ref<FileInfo>& file) { return file->data->order; });
    process->SetComplete();
}

void FileController::SelectChapter(int index) {
    currentSelectChapter = index;
    onSelectChapter(index);
}

void FileController::InsertData(const Ref<FileInfo>& file) {
    const auto row = New<PlayerFileData>();
    row->fileID = file->data->ID;
    Table<PlayerFileData>().Insert(row);
}

void FileController::CollectFileReward(const Ref<FileInfo>& file) {
    const DataMgr::SaveScope saving;
    if (file->collected() || !file->unLocked()) return;
    if (file->data->awardType == PurchaseType::Gold) Player::player->gold->Earn(file->data->awardNum);
    if (file->data->awardType == PurchaseType::Diamond) Player::player->diamond->Earn(file->data->awardNum);
    // The row goes in before the listeners are told, so that they already see the file as
    // collected.
    InsertData(file);
    onSwitchFileState();
    onCollectFileReward(file);
    Events::Event_RefreshFileUI.Dispatch();
}

int FileController::GetCollectAllStar() const {
    int stars = 0;
    for (const Files& files : fileDataArray) {
        // Any file leads to its chapter, so the first is enough and each chapter is counted once.
        if (!files.IsEmpty()) stars += files.First()->chapter()->GetCollectStarsCount();
    }
    return stars;
}

bool FileController::CheckChapterFileListUnGet(std::optional<int> list) const {
    const auto waits = [](const Files& files) {
        return files.Any([](const Ref<FileInfo>& file) { return file->unLocked() && !file->collected(); });
    };
    return list ? fileDataArray.HasIndex(*list) && waits(fileDataArray[*list]) : fileDataArray.Any(waits);
}

}  // namespace game
