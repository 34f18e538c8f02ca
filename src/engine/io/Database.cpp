#include "engine/io/Database.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>

#define SQLITE_HAS_CODEC
#include <sqlcipher/sqlite3.h>

#include "engine/base/Error.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// How SQLCipher 3 turns a pass phrase into a key. The salt is the first bytes of the file.
constexpr int kSaltSize = 16;
constexpr int kKeySize = 32;
constexpr int kKeyIterations = 64000;

constexpr int kBusyMilliseconds = 2000;

/// Empty for a file that has no content yet.
std::string ReadSalt(const std::string& file) {
    std::string salt(kSaltSize, '\0');
    return std::ifstream(file, std::ios::binary).read(salt.data(), kSaltSize) ? salt : std::string();
}

std::string RawForm(const std::string& key, const std::string& salt) {
    return fmt::format("x'{}'", Hex::Lower(key + salt));
}

std::string Derive(const std::string& passPhrase, const std::string& salt) {
    return Crypto::DeriveKey(Crypto::Hash::Sha1, passPhrase, salt, kKeyIterations, kKeySize);
}

/// The key and salt in SQLCipher's raw form. A derivation takes some 15 ms, so the last one is kept and new files
/// take over its salt: files that were made together then cost one derivation between them.
std::string RawKeyFor(const std::string& passPhrase, std::string salt) {
    static std::mutex mutex;
    static struct {
        std::string passPhrase, salt, key;
    } last;

    const std::lock_guard lock(mutex);
    if (salt.empty()) salt = last.passPhrase == passPhrase ? last.salt : Crypto::RandomBytes(kSaltSize);
    if (last.passPhrase != passPhrase || last.salt != salt) last = {passPhrase, salt, Derive(passPhrase, salt)};
    return RawForm(last.key, last.salt);
}

/// A file that may grow no further, for want of room, quota or permission to grow, counts as a full disk.
bool IsFull(int result, int systemError) {
    const int primary = result & 0xff;
    return primary == SQLITE_FULL ||
           (primary == SQLITE_IOERR && (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT));
}

/// Deletes a file that a database made, and refuses to delete anything else that has taken its place.
void RemoveOwn(const std::string& file) {
    if (Files::Taken(file) && !Files::IsPlainFile(file)) {
        throw Error(fmt::format("{} is not a file that the game made, so it is left as it is", file));
    }
    Files::Remove(file);
}

void RemoveLogs(const std::string& file) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) RemoveOwn(file + suffix);
}

}  // namespace

Query::~Query() { sqlite3_reset(statement_); }

Query& Query::BindNull() {
    database_.Check(sqlite3_bind_null(statement_, ++boundCount_));
    return *this;
}

Query& Query::BindInt(int64_t value) {
    database_.Check(sqlite3_bind_int64(statement_, ++boundCount_, value));
    return *this;
}

Query& Query::BindReal(double value) {
    database_.Check(sqlite3_bind_double(statement_, ++boundCount_, value));
    return *this;
}

Query& Query::BindText(std::string_view value) {
    // A null pointer would bind NULL in place of the empty text.
    const char* text = value.empty() ? "" : value.data();
    database_.Check(sqlite3_bind_text64(statement_, ++boundCount_, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

void Query::Run() {
    while (Next()) continue;
}

bool Query::Next() {
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) database_.Check(result);
    return result == SQLITE_ROW;
}

bool Query::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

int64_t Query::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Query::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string Query::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

Database::Database(const std::string& file, const std::string& passPhrase, Mode mode)
    : file_(file), connection_(nullptr, sqlite3_close) {
    if (passPhrase.empty()) throw Error(fmt::format("Database {}: the pass phrase is empty", file));
    Open(mode);
    Unlock(RawKeyFor(passPhrase, ReadSalt(file)), mode);
}

Database::Database(const std::string& file, const RawKey& key, Mode mode)
    : file_(file), connection_(nullptr, sqlite3_close) {
    if (key.text.empty()) throw Error(fmt::format("Database {}: the key is empty", file));
    Open(mode);
    Unlock(key.text, mode);
}

void Database::Open(Mode mode) {
    if (mode == Mode::Build) Remove(file_);
    if (mode != Mode::ReadOnly && !Files::Exists(file_)) Files::Write(file_, "", {.ownerOnly = true});

    sqlite3* connection = nullptr;
    const int access = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int opened = sqlite3_open_v2(file_.c_str(), &connection, access | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    Check(opened);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // SQLite would take a stump of a file for an empty database and write over it.
    if (ReadSalt(file_).empty() && Files::Size(file_) > 0)
        throw Error(fmt::format("Database {}: the file is cut short", file_));
}

void Database::Unlock(const std::string& rawKey, Mode mode) {
    Check(sqlite3_key(connection_.get(), rawKey.data(), static_cast<int>(rawKey.size())));
    // A wrong key only shows on the first read.
    Execute("SELECT count(*) FROM sqlite_master");
    if (mode == Mode::ReadWrite) Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (mode == Mode::Build) Execute("PRAGMA journal_mode = MEMORY");
}

Database::~Database() = default;

Query Database::Prepare(const std::string& sql) {
    sqlite3_stmt* statement = Recent(sql);
    if (sqlite3_stmt_busy(statement)) throw Error(fmt::format("Database {}: still running: {}", file_, sql));
    return {*this, statement};
}

sqlite3_stmt* Database::Recent(const std::string& sql) {
    // A row's update names every column, and hashing its text would cost more than comparing it with the few
    // statements of the last write.
    const auto isIt = [&](const RecentStatement& recent) { return recent.text && *recent.text == sql; };
    auto recent = std::ranges::find_if(recent_, isIt);
    if (recent == recent_.end()) {
        auto found = statements_.find(sql);
        if (found == statements_.end()) {
            sqlite3_stmt* statement = nullptr;
            Check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
            found = statements_.try_emplace(sql, statement, sqlite3_finalize).first;
        }
        recent = std::prev(recent_.end());
        *recent = {&found->first, found->second.get()};
    }
    // The one used now goes first.
    std::rotate(recent_.begin(), recent, std::next(recent));
    return recent_.front().statement;
}

void Database::Execute(const std::string& sql) {
    Check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Transaction(const std::function<void()>& work) {
    Prepare("SAVEPOINT work").Run();
    try {
        work();
        Prepare("RELEASE work").Run();
    } catch (...) {
        // Some failures roll back by themselves; a second error here would only hide the first.
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Begin() { Prepare("SAVEPOINT held").Run(); }

void Database::Commit() { Prepare("RELEASE held").Run(); }

void Database::Rollback() {
    if (InTransaction()) sqlite3_exec(connection_.get(), "ROLLBACK TO held; RELEASE held", nullptr, nullptr, nullptr);
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection_.get()) == 0; }

int64_t Database::LastInsertedKey() const { return sqlite3_last_insert_rowid(connection_.get()); }

void Database::Checkpoint() {
    Check(sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr));
}

std::optional<RawKey> Database::KeyFor(const std::string& file, const std::string& passPhrase) {
    if (passPhrase.empty()) throw Error(fmt::format("Database {}: the pass phrase is empty", file));
    const std::string salt = ReadSalt(file);
    if (salt.empty()) return std::nullopt;
    return RawKey{RawKeyFor(passPhrase, salt)};
}

RawKey Database::NewKey(const std::string& passPhrase) {
    if (passPhrase.empty()) throw Error("A database's pass phrase is empty");
    const std::string salt = Crypto::RandomBytes(kSaltSize);
    return {RawForm(Derive(passPhrase, salt), salt)};
}

std::string Database::Quote(std::string_view name) {
    // Not double quotes: SQLite reads those as a text when no column has the name.
    std::string quoted = "`";
    for (const char character : name) quoted.append(character == '`' ? 2 : 1, character);
    return quoted + '`';
}

void Database::Remove(const std::string& file) {
    RemoveOwn(file);
    RemoveLogs(file);
}

void Database::Replace(const std::string& from, const std::string& to) {
    // A log left beside the new file would be replayed into it.
    RemoveLogs(to);
    Files::Move(from, to);
}

void Database::Check(int result) const {
    if (result == SQLITE_OK) return;
    if (result == SQLITE_NOTADB)
        throw Error(fmt::format("Database {}: the file is damaged or the pass phrase is wrong", file_));
    if (IsFull(result, sqlite3_system_errno(connection_.get())))
        throw DiskFullError(fmt::format("Database {}: the disk is full", file_));
    throw Error(fmt::format("Database {}: {}", file_, sqlite3_errmsg(connection_.get())));
}

}  // namespace engine
