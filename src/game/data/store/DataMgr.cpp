#include "game/data/store/DataMgr.h"

#include <algorithm>
#include <future>
#include <iterator>

#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "game/app/signin/SaveCloudNode.h"
#include "game/core/ConstKey.h"
#include "game/core/GameDebug.h"
#include "game/core/Prompts.h"
#include "game/core/language/LangInfo.h"
#include "game/core/util/Formatting.h"
#include "game/data/store/CloudArchive.h"
#include "game/data/store/LocalFileMgr.h"
#include "game/data/store/SaveLog.h"
#include "game/data/store/Tables.h"
#include "game/data/tables/PlayerCampaignTables.h"
#include "game/data/tables/PlayerData.h"

namespace game {
namespace {

/// Opening writes to the save's log and may add columns; less room than this cannot be enough.
constexpr int64_t kRoomToOpenTheSave = int64_t{1} << 20;

template <class Key>
std::unique_ptr<Database> Open(const std::string& file, const Key& key, Database::Mode mode) {
    GameDebug::Log("准备链接数据库");
    auto database = std::make_unique<Database>(file, key, mode);
    GameDebug::Log("链接数据库完成");
    return database;
}

std::unique_ptr<Database> Open(const std::string& file, Database::Mode mode) {
    return Open(file, Settings::GetString("database.passPhrase"), mode);
}

constexpr std::string_view kTextsName = "LanguageInfo";
/// The text table, the largest file read at start-up, is parsed in this many parts at once.
constexpr int kTextParts = 4;

using TextParts = std::vector<std::future<std::vector<LangInfo>>>;

/// The rows of some lines of the text table, read into their records where they were parsed.
std::vector<LangInfo> ParseRows(std::string_view lines, std::string source) {
    std::vector<LangInfo> rows;
    while (!lines.empty()) {
        const size_t end = std::min(lines.find('\n'), lines.size());
        std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (line.ends_with(',')) line.remove_suffix(1);
        if (line.empty() || line == "[" || line == "]") continue;
        rows.push_back(FromJson<LangInfo>(Json::Parse(line, source)));
    }
    return rows;
}

/// The content compiler writes the table one row to a line, and no row holds a line break, so its lines can be
/// parsed apart on threads of their own. A table of any other shape is parsed in one part.
TextParts StartParsingTexts(std::string_view text, const std::string& source) {
    TextParts parts;
    if (!text.starts_with("[\n")) {
        parts.push_back(std::async(std::launch::async, [text, source] {
            return std::vector<LangInfo>(FromJson<List<LangInfo>>(Json::Parse(text, source)));
        }));
        return parts;
    }
    for (size_t begin = 0, part = 1; begin < text.size(); ++part) {
        const size_t end =
            part == kTextParts
                ? text.size()
                : std::min(text.find('\n', std::max(begin, text.size() * part / kTextParts)), text.size());
        parts.push_back(std::async(std::launch::async, &ParseRows, text.substr(begin, end - begin), source));
        begin = end + 1;
    }
    return parts;
}

/// The whole table, in its order.
List<LangInfo> FinishParsingTexts(TextParts& parts) {
    List<LangInfo> rows;
    for (std::future<std::vector<LangInfo>>& part : parts) {
        std::vector<LangInfo> partRows = part.get();
        std::move(partRows.begin(), partRows.end(), std::back_inserter(rows));
    }
    return rows;
}

/// Mends the working copy of the configuration from the installed file and opens it. It touches only the files that it
/// is given, so it may run on a thread of its own.
std::unique_ptr<Database> OpenConfigCopy(const std::string& file, const std::string& shippedFile,
                                         const std::string& keyFile) {
    // Comparing the bytes notices new content under the old name, and mends a damaged copy.
    const std::string shipped = Files::Read(shippedFile);
    if (!Files::Exists(file) || Files::Read(file) != shipped) Files::Write(file, shipped);
    return std::make_unique<Database>(file, RawKey{Files::Read(keyFile)}, Database::Mode::ReadOnly);
}

/// Deletes the configuration copies of other versions.
void JudgeAndRemoveConfig() {
    for (const std::string& name : Files::NamesIn(Paths::Data())) {
        if (name.starts_with("Config") && name != DataMgr::m_configName) Files::Remove(Paths::Data(name));
    }
}

}  // namespace

DataMgr::DataMgr() : endedFrame_(Time::FrameCount()) {}

DataMgr::~DataMgr() {
    FrameLoop::On(Phase::EndOfFrame).Remove({this, &DataMgr::EndFrame});
    CommitFrame();
}

// Subscribed after the engine's own steps of the frame's end, so that what their routines write is in the commit too.
void DataMgr::Construct() { FrameLoop::On(Phase::EndOfFrame).Add({this, &DataMgr::EndFrame}); }

void DataMgr::Init(const Ref<AsyncLoadProcess>& process) {
    process->Reset();
    DisposeDB();
    // A new start forgets what the last one could not save, as a restart of the game would.
    unsaved_.Clear();
    toldMended_ = false;
    PlacePlayerFile();
    // Deriving the save's key and parsing the texts, the largest file read at start-up, would each take longer than
    // opening both files, so they overlap with that, the texts in parts that are read into their records where they
    // are parsed. A key derived ahead (`BeginDerivingPlayerKey`) is found at once. The configuration's copy is mended
    // and opened beside the reading of the texts. The threads touch only the save's first bytes, the configuration's
    // files and the text they are given, and are done before this returns.
    std::future<std::optional<RawKey>> playerKey =
        std::async(std::launch::async, &Database::KeyFor, PlayerFile(), Settings::GetString("database.passPhrase"));
    std::future<std::unique_ptr<Database>> config = BeginOpeningConfig();
    const std::string textsPath = fmt::format("Config/{}", kTextsName);
    const Ref<TextAsset> texts = Assets::Load<TextAsset>(textsPath);
    TextParts parsedTexts = StartParsingTexts(texts->text, textsPath);
    TaskDescritionDic = FromJson<OrderedMap<std::string, std::string>>(ReadJsonData("TaskData"));
    FinishOpeningConfig(config.get());
    OpenPlayer([&] { return playerKey.get(); });
    arrays_.Set(typeid(LangInfo), std::make_shared<List<LangInfo>>(FinishParsingTexts(parsedTexts)));
    process->SetComplete();
}

void DataMgr::Mended(std::string_view what) {
    engine::Log::Warning("The save names {}, which this game lacks; it now has what a new game has", what);
    if (!std::exchange(toldMended_, true)) Prompts().TellSaveMended();
}

std::future<void> DataMgr::BeginDerivingPlayerKey() {
    const std::string file = PlayerFile();
    const std::string passPhrase = Settings::GetString("database.passPhrase");
    if (passPhrase.empty() || !Files::Exists(file)) return {};
    return std::async(std::launch::async, [file, passPhrase] { (void)Database::KeyFor(file, passPhrase); });
}

Json DataMgr::ReadJsonData(std::string_view dataName) {
    const std::string path = fmt::format("Config/{}", dataName);
    return Json::Parse(Assets::Load<TextAsset>(path)->text, path);
}

std::future<std::unique_ptr<Database>> DataMgr::BeginOpeningConfig() {
    JudgeAndRemoveConfig();
    const std::string file = Paths::Data(m_configName);
    GameDebug::Log("准备拷贝数据库{} {}", m_configName, file);
    GameDebug::Log("准备链接数据库");
    return std::async(std::launch::async, &OpenConfigCopy, file, Paths::Install(m_configName),
                      Paths::Install(configKeyName));
}

void DataMgr::FinishOpeningConfig(std::unique_ptr<Database> config) {
    config_ = std::move(config);
    GameDebug::Log("链接数据库完成");
    GameDebug::Log("数据库链接结束1");
    // Start-up reads only a few of the configuration's tables, so each is read whole on its first use. One that an
    // earlier opening read is read again at once, since whoever holds it expects the file's rows.
    config_->Transaction([&] {
        for (const TableInfo* table : Tables::In(Store::Config)) {
            Ref<SqlServiceBase>& service = services_[table];
            if (service) service->Load();
        }
    });
}

void DataMgr::PlacePlayerFile() {
    const std::string file = PlayerFile();
    GameDebug::Log("准备拷贝数据库{} {}", m_playerName, file);
    if (Files::Exists(file)) return;
    // Only an empty place gets a new save: a folder, or a link that leads nowhere, is the player's own.
    if (Files::Taken(file)) {
        throw Error(
            fmt::format("The saved game cannot be placed at {}: something that is not a saved game is there, "
                        "and the game leaves it as it is. Move it away and start the game again.",
                        file));
    }
    // The log of a deleted save must not be replayed into the new one.
    Database::Remove(file);
    Files::Copy(Paths::Install(m_playerName), file, {.ownerOnly = true, .durable = true});
}

void DataMgr::OpenPlayer(const std::function<std::optional<RawKey>()>& key) {
    const std::string file = PlayerFile();
    try {
        // SQL would take an empty file for a new database.
        if (Files::Size(file) == 0) throw Error(fmt::format("{} is empty", file));
        SaveLog::KeepAsideIfDamaged(file);
        // A file too short to hold its salt has no key, and opening it by the pass phrase says what is wrong.
        const std::optional<RawKey> derived = key();
        player_ = derived ? Open(file, *derived, Database::Mode::ReadWrite) : Open(file, Database::Mode::ReadWrite);
        player_->Transaction([&] {
            LoadTables(Store::Player);
            JudgeTable();
        });
        // Everything after the opening reads the profile's row.
        if (Table<PlayerData>().GetTableLength() == 0) throw Error("It holds no player's profile.");
    } catch (const Error& error) {
        player_.reset();
        // A full disk fails the opening in more ways than one, and none of them says so plainly.
        if (dynamic_cast<const DiskFullError*>(&error) || Files::RoomIn(Paths::Data()) < kRoomToOpenTheSave) {
            throw Error(
                fmt::format("The disk that holds {} is full, so the saved game cannot be opened. It was kept as "
                            "it is: free some space and start the game again.",
                            file));
        }
        throw Error(fmt::format("The saved game cannot be read, and was kept as it is. {}", error.what()));
    }
}

void DataMgr::LoadTables(Store store) {
    for (const TableInfo* table : Tables::In(store)) {
        Ref<SqlServiceBase>& service = services_[table];
        if (!service) service = table->createService();
        service->Load();
    }
}

/// Gives the empty tables their default rows, unless the player has made progress.
void DataMgr::JudgeTable() {
    if (Table<PlayerProgressData>().GetTableLength() > 1) return;
    for (const Ref<SqlServiceBase>& service : ServicesIn(Store::Player)) service->SeedIfEmpty();
}

void DataMgr::OpenScope() {
    // A frame's changes are saved together at its end, whatever scopes they came in. Outside a frame (a test, a
    // start-up step run straight, the closing of the game) the outermost scope commits as it closes, and so does one
    // inside the opening's own transaction, which ends first.
    if (scope_.depth == 0 && !holdsFrame_ && player_ && Time::FrameCount() != endedFrame_ && !player_->InTransaction())
        return HoldFrame();
    if (scope_.depth++ > 0) return;
    scope_ = {.depth = 1, .behind = !unsaved_.IsEmpty(), .changes = std::exchange(unsaved_, {})};
    if (!player_) return;
    try {
        player_->Begin();
    } catch (const Error& error) {
        Fail(error);
    }
    // What an earlier event could not save goes first, as its rows now stand.
    for (RowChange& change : scope_.changes) Run(change);
}

void DataMgr::CloseScope() {
    if (--scope_.depth > 0) return;
    if (!player_) return;
    if (!scope_.failed) {
        try {
            if (beforeWrite) beforeWrite();
            player_->Commit();
            scope_.changes.Clear();
            CountCommit();
            return;
        } catch (const Error& error) {
            Fail(error);
        }
    }
    player_->Rollback();
    for (const Ref<SqlServiceBase>& service : ServicesIn(Store::Player)) service->ForgetStored();
    // Once is enough while the save stays behind.
    if (!scope_.behind) engine::Log::Warning("The game could not be saved: {}", scope_.failure);
    unsaved_ = std::exchange(scope_.changes, {});
    onSaveFailed.CallGuarded("telling that the game was not saved", scope_.diskFull);
}

void DataMgr::HoldFrame() {
    holdsFrame_ = true;
    // The preferences that go with the frame's changes reach their file after them.
    Preferences::Hold();
    // The frame's own level, then the caller's.
    OpenScope();
    OpenScope();
}

void DataMgr::CommitFrame() {
    if (!holdsFrame_ || scope_.depth > 1) return;
    holdsFrame_ = false;
    CloseScope();
    Preferences::Release();
}

void DataMgr::EndFrame() {
    endedFrame_ = Time::FrameCount();
    CommitFrame();
}

void DataMgr::CountCommit() {
    ++commits_;
    if (afterCommit) afterCommit(commits_);
}

void DataMgr::Save(RowChange change) {
    const SaveScope scope;
    Run(scope_.changes.emplace_back(std::move(change)));
}

void DataMgr::Run(RowChange& change) {
    if (scope_.failed) return;
    try {
        if (beforeWrite) beforeWrite();
        change.service->Apply(*player_, change);
    } catch (const Error& error) {
        Fail(error);
    }
}

void DataMgr::Fail(const Error& error) {
    // Nothing more goes into a transaction that cannot be kept: a failed write may already have ended it.
    scope_.failed = true;
    scope_.diskFull = scope_.diskFull || dynamic_cast<const DiskFullError*>(&error);
    if (scope_.failure.empty()) scope_.failure = error.what();
}

void DataMgr::DisposeDB() {
    CommitFrame();
    // The tables stay readable once the files are closed, so those of the configuration not read yet are read now.
    if (config_) {
        config_->Transaction([&] {
            for (auto& [table, service] : services_) {
                if (!service) service = LoadConfigTable(*table);
            }
        });
    }
    config_.reset();
    player_.reset();
}

Ref<SqlServiceBase> DataMgr::LoadConfigTable(const TableInfo& table) const {
    const Ref<SqlServiceBase> service = table.createService();
    service->Load();
    return service;
}

SqlServiceBase& DataMgr::Service(const TableInfo* table, const std::type_info& row) const {
    const auto found = services_.find(table);
    if (found == services_.end()) throw Error(fmt::format("The table of {} is not loaded", TypeName(row)));
    if (!found->second) found->second = LoadConfigTable(*table);
    return *found->second;
}

List<Ref<SqlServiceBase>> DataMgr::ServicesIn(Store store) const {
    List<Ref<SqlServiceBase>> services;
    for (const TableInfo* table : Tables::In(store)) {
        if (const auto found = services_.find(table); found != services_.end() && found->second)
            services.Add(found->second);
    }
    return services;
}

Database* DataMgr::GetSqlConnection(std::string_view dbName) const {
    if (dbName != m_configName && dbName != m_playerName) {
        GameDebug::Log("数据库名字错误：{}", dbName);
        return nullptr;
    }
    GameDebug::Log("DBName = {}", dbName);
    return dbName == m_configName ? config_.get() : player_.get();
}

void DataMgr::DeleteAllData() {
    if (!player_) throw Error("The save is closed");
    Transaction([&] {
        for (const Ref<SqlServiceBase>& service : ServicesIn(Store::Player)) {
            if (service->tableName() != "SubsToken") service->DeleteAll();
        }
    });
}

std::string DataMgr::PlayerFile() { return Paths::Data(m_playerName); }

void DataMgr::CopyPlayerFile(const std::string& to) {
    CommitFrame();
    if (player_) player_->Checkpoint();
    Files::Copy(PlayerFile(), to, {.ownerOnly = true, .durable = true});
}

std::string DataMgr::PlayerSql2Json() {
    if (!player_ || !Files::Exists(PlayerFile())) return "";
    // The archive leaves the game: it holds what the frame has changed so far, committed.
    CommitFrame();
    Table<PlayerData>().Update(&PlayerData::UserVersion, Util::VersionToInt());
    PlayerSql2JsonResult = CloudArchive::Export(*player_);
    // The text itself holds the account's tokens.
    GameDebug::Log("Exported an archive of {} bytes", PlayerSql2JsonResult.size());
    return PlayerSql2JsonResult;
}

void DataMgr::Json2PlayerSql(const std::string& json, bool fromServer) {
    const CloudArchive archive(json);
    ReplaceSave(archive);
    onSaveReplaced.CallGuarded("reading the restored save");
    if (fromServer) {
        SaveCloudNode::UploadOnceStarted(json);
    } else if (const auto* profiles = archive.RowsOf("PlayerData"); profiles && !profiles->IsEmpty()) {
        LocalFileMgr::SetString(ConstKey::UpDateDataVersion, profiles->First().As<PlayerData>()->UpDateDataVersion);
    }
}

void DataMgr::ReplaceSave(const CloudArchive& archive) {
    // What the frame changed before the archive came is kept, in case the archive cannot be restored. The event's
    // transaction lives on the connection that is about to close.
    CommitFrame();
    if (scope_.depth > 0) throw Error("The save cannot be replaced while an event is being saved");
    const std::string file = PlayerFile();
    const std::string draft = file + ".new";
    try {
        archive.Restore(*Open(draft, Database::Mode::Build));
        if (player_) player_->Checkpoint();
        player_.reset();
        Database::Replace(draft, file);
    } catch (const Error&) {
        if (!player_ && Files::Exists(file)) player_ = Open(file, Database::Mode::ReadWrite);
        Files::Remove(draft);
        throw;
    }
    player_ = Open(file, Database::Mode::ReadWrite);
    // The archive holds the whole save, so nothing that waited is still wanted.
    unsaved_.Clear();
    LoadTables(Store::Player);
}

}  // namespace game
