#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/tables/CampaignTables.h"
#include "game/ui/framework/WindowArgs.h"

namespace game {

class Chapter;

/// A short document that a chapter's stars unlock. It pays once, when it is first read.
class FileInfo : public Object {
public:
    const Ref<FileData> data;

    explicit FileInfo(const Ref<FileData>& row) : data(row) {}
    Ref<Chapter> chapter() const;
    bool unLocked() const;
    bool collected() const;
};

/// Shows a file for reading.
struct FileSubpageWindowUIArgs {
    static constexpr WinName window = WinName::FileSubpageWindowUI;
    Ref<FileInfo> file;

    Args Pack() const { return {file}; }
};

/// The collectible files.
class FileController : public Singleton<FileController> {
public:
    using Files = List<Ref<FileInfo>>;

    /// One list for each chapter, in order.
    List<Files> fileDataArray;
    /// The list that the file window shows, from 0.
    int currentSelectChapter = 0;
    Chain<int> onSelectChapter;
    /// A file was taken, and pages that show it change.
    Chain<> onSwitchFileState;
    Chain<Ref<FileInfo>> onCollectFileReward;

    void Init(const Ref<AsyncLoadProcess>& process);
    void SelectChapter(int index);
    const Files& GetCurrentChapterFileList() const { return fileDataArray[currentSelectChapter]; }
    /// Pays a file that is open and not yet taken, once.
    void CollectFileReward(const Ref<FileInfo>& file);
    void InsertData(const Ref<FileInfo>& file);
    /// The stars of all chapters that have files.
    int GetCollectAllStar() const;
    /// Whether an unlocked file waits to be taken, in that list or in any.
    bool CheckChapterFileListUnGet(std::optional<int> list = {}) const;
};

}  // namespace game
