#pragma once

#include <future>
#include <typeindex>

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/store/SqlService.h"

namespace engine {
class Bundle;
struct RawKey;
}  // namespace engine

namespace game {

class CloudArchive;
struct GVELevelInfo;
struct LevelInfo;
struct PVPLevelInfo;

/// The data store: opens the configuration and the player's save, and serves each of their tables from memory.
class DataMgr : public Singleton<DataMgr> {
public:
    /// The files' names, both in the install folder and in the data folder.
    static constexpr std::string_view m_configName = "Config_lock228.db";
    static constexpr std::string_view m_playerName = "Data_lock.db";
    /// Beside the installed configuration: the key that opens it, derived when the content was built, since
    /// deriving it at every start would cost as much as the rest of the opening.
    static constexpr std::string_view configKeyName = "Config_lock228.key";

    /// The text key that describes each kind of objective, by the name of its TaskID.
    OrderedMap<std::string, std::string> TaskDescritionDic;
    /// The last archive that was exported.
    std::string PlayerSql2JsonResult;
    /// Raised once an archive has replaced the save. Rows fetched before are stale, so whoever mirrors one reads it
    /// again.
    Chain<> onSaveReplaced;

    /// Raised when a change could not be saved, with whether the disk was full. Play goes on from memory, and what
    /// was not saved goes into the file with the next change that can be.
    Chain<bool> onSaveFailed;
    /// Called before each change reaches the save and before each commit, so that a test can stop the game there.
    std::function<void()> beforeWrite;
    /// Called right after each commit of the save, and after each write of the files that the device's services
    /// keep beside it, with how many there have been since the start, so that a test can stop the game there.
    std::function<void(int)> afterCommit;

    DataMgr();
    ~DataMgr() override;
    void Construct() override;

    /// Saves everything that `work` writes to the player's tables in one step, so that an event is kept whole or not
    /// at all. While a frame runs it joins the frame's commit at the frame's end, which no earlier commit splits it
    /// from; outside a frame the outermost writes when it ends. One that throws still writes what it changed, since
    /// memory keeps it. Never wait for a frame inside one.
    template <class Work>
    void Transaction(Work&& work) {
        const SaveScope scope;
        work();
    }
    /// The same, for as long as it lives.
    class SaveScope {
    public:
        SaveScope() { DataMgr::Instance().OpenScope(); }
        ~SaveScope() { DataMgr::Instance().CloseScope(); }
        SaveScope(const SaveScope&) = delete;
        SaveScope& operator=(const SaveScope&) = delete;
    };
    /// Commits what the frame has gathered so far, now: call it before a write outside the save that must come after
    /// the save's, such as the store's ledger. Does nothing inside a `SaveScope`, whose writes wait for its end.
    void CommitFrame();
    /// Whether some change has not reached the file yet.
    bool HasUnsaved() const { return !unsaved_.IsEmpty() || scope_.failed || holdsFrame_; }
    /// Counts a write that is kept whole outside the save, as a commit of it.
    void CountCommit();

    /// Throws when a database cannot be opened. A damaged save is left as it is.
    void Init(const Ref<AsyncLoadProcess>& process);
    /// Notes that a part of the save named what this content lacks, and now stands as a new profile has it. The
    /// player is told once a start, whatever was mended.
    void Mended(std::string_view what);
    /// Starts deriving the key of the save that `Init` will open, on a thread, so that `Init` finds it derived. Call
    /// it once the data folder and the settings are known; the result is done when the key is, and empty when there is
    /// no save yet.
    static std::future<void> BeginDerivingPlayerKey();
    /// Closes both databases. The tables stay readable.
    void DisposeDB();

    /// Throws for a table that is not loaded.
    template <class Row>
    Ref<SqlService<Row>> GetSqlService() const {
        return &static_cast<SqlService<Row>&>(Service(SqlService<Row>::info, typeid(Row)));
    }
    /// Forgets a table. Whoever holds its service can still use it.
    template <class Row>
    void ClearData() {
        services_.erase(SqlService<Row>::info);
    }
    /// Null for a closed database or an unknown name.
    Database* GetSqlConnection(std::string_view dbName) const;

    /// The records of a JSON side table, which `autoKill` makes the store forget. Throws when it is not loaded.
    template <class Record>
    std::shared_ptr<const List<Record>> GetDataArray(bool autoKill = false) {
        const auto records = std::static_pointer_cast<const List<Record>>(arrays_[typeid(Record)]);
        if (autoKill) arrays_.Remove(typeid(Record));
        return records;
    }

    /// Level layouts are read on first use and kept. Empty when there is none, or its chapter is not downloaded.
    Ref<LevelInfo> GetLevelInfo(int levelID);
    Ref<PVPLevelInfo> GetPVPLevelInfo(int levelID);
    Ref<GVELevelInfo> GetGVELevelInfo(int levelID);
    /// Reads many campaign layouts at once from a built-in text, if there is one. Those already read stay.
    void InitLevelData();

    /// Empties every player table but the subscription tokens.
    void DeleteAllData();

    static std::string PlayerFile();
    /// Copies the save with its latest writes, which a plain copy of the open file would miss.
    void CopyPlayerFile(const std::string& to);
    /// The save as a cloud archive; empty when there is no save file.
    std::string PlayerSql2Json();
    /// Replaces the save by an archive. Throws on a bad one, and the save stays as it was.
    void Json2PlayerSql(const std::string& json, bool fromServer);

private:
    friend class SqlServiceBase;

    /// The transaction being gathered.
    struct Scope {
        int depth = 0;
        /// Whether it began with changes that an earlier event could not save.
        bool behind = false;
        List<RowChange> changes;
        bool failed = false;
        bool diskFull = false;
        std::string failure;
    };

    void OpenScope();
    void CloseScope();
    /// Begins gathering the frame's writes, when a write comes outside a scope while a frame runs.
    void HoldFrame();
    /// At the frame's end.
    void EndFrame();
    void Save(RowChange change);
    void Run(RowChange& change);
    void Fail(const Error& error);

    template <class Record>
    void InitJsonData(std::string_view dataName) {
        arrays_.Set(typeid(Record), std::make_shared<List<Record>>(FromJson<List<Record>>(ReadJsonData(dataName))));
    }
    static Json ReadJsonData(std::string_view dataName);

    SqlServiceBase& Service(const TableInfo* table, const std::type_info& row) const;
    Ref<SqlServiceBase> LoadConfigTable(const TableInfo& table) const;
    List<Ref<SqlServiceBase>> ServicesIn(Store store) const;
    /// Opens the configuration on a thread, which `FinishOpeningConfig` waits for.
    std::future<std::unique_ptr<Database>> BeginOpeningConfig();
    void FinishOpeningConfig(std::unique_ptr<Database> config);
    void PlacePlayerFile();
    /// `key` waits for the key that opens the save, if the file is long enough to have one.
    void OpenPlayer(const std::function<std::optional<RawKey>()>& key);
    void LoadTables(Store store);
    void JudgeTable();
    void ReplaceSave(const CloudArchive& archive);
    /// From the downloaded bundle of that name, such as "leveldata/leveldata2".
    void LoadFromBundle(const std::string& bundleName, int id);

    std::unique_ptr<Database> config_;
    std::unique_ptr<Database> player_;
    /// Empty for a table of the configuration that has not been read yet.
    mutable std::unordered_map<const TableInfo*, Ref<SqlServiceBase>> services_;
    OrderedMap<std::type_index, std::shared_ptr<const void>> arrays_;
    OrderedMap<int, Ref<LevelInfo>> levels_;
    OrderedMap<int, Ref<PVPLevelInfo>> pvpLevels_;
    OrderedMap<int, Ref<GVELevelInfo>> gveLevels_;
    OrderedMap<std::string, Ref<Bundle>> levelBundles_;
    Scope scope_;
    /// Whether the outermost level of `scope_` is the frame's, open until the frame ends.
    bool holdsFrame_ = false;
    /// The last frame whose end has been seen: a write while a later one runs waits for that frame's end.
    int64_t endedFrame_ = 0;
    int commits_ = 0;
    bool toldMended_ = false;
    /// The changes of events that could not be saved, in order.
    List<RowChange> unsaved_;
};

/// The service of a table: `Table<WeaponData>().Where([&](const WeaponData& row) { return row.weaponID == id; })`.
template <class Row>
SqlService<Row>& Table() {
    return *DataMgr::Instance().GetSqlService<Row>();
}

}  // namespace game
