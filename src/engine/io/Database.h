#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Database;

/// One run of a prepared statement: bind its parameters in order, then call Run, or Next for each row.
class Query {
public:
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query();

    Query& BindNull();
    Query& BindInt(int64_t value);
    Query& BindReal(double value);
    Query& BindText(std::string_view value);

    void Run();
    /// Moves to the next row of the result; false after the last.
    bool Next();

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    Query(const Database& database, sqlite3_stmt* statement) : database_(database), statement_(statement) {}

    const Database& database_;
    sqlite3_stmt* statement_;
    int boundCount_ = 0;
};

/// A key derived from a pass phrase beforehand, with the salt of the file that it opens, in SQLCipher's raw form.
/// Opening with it costs no derivation, and it opens no file of another salt.
struct RawKey {
    std::string text;
};

/// A connection to an SQLCipher file. Failures throw an Error that names the file.
class Database {
public:
    enum class Mode {
        ReadOnly,
        /// Creates a missing file and writes through a log beside it, which is quick and survives a kill.
        ReadWrite,
        /// Makes a new self-contained file, for handing over once it is closed.
        Build,
    };

    /// Throws, leaving the file as it is, when it is damaged or the pass phrase is wrong.
    Database(const std::string& file, const std::string& passPhrase, Mode mode);
    /// The same with a key derived beforehand; a new file takes the key's salt.
    Database(const std::string& file, const RawKey& key, Mode mode);
    ~Database();

    /// Statements are compiled once and kept, so values belong in bound parameters and never in the text.
    Query Prepare(const std::string& sql);
    /// Runs statements that are not worth keeping.
    void Execute(const std::string& sql);
    /// Applies all of the work's changes, or none if it throws. Transactions nest.
    void Transaction(const std::function<void()>& work);
    /// A transaction held open across calls: `Begin`, then `Commit` or `Rollback`. These nest too, and
    /// `Rollback` never throws, since a failure may already have ended the transaction.
    void Begin();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    int64_t LastInsertedKey() const;
    /// Moves logged changes into the file itself, so that a copy of it is complete.
    void Checkpoint();

    /// The key that opens the file with the pass phrase, or none while the file has no salt. Safe on any thread.
    static std::optional<RawKey> KeyFor(const std::string& file, const std::string& passPhrase);
    /// A key for a new file, with a salt of its own, so that the file can later be opened without a derivation.
    static RawKey NewKey(const std::string& passPhrase);
    /// A table or column name made safe for a statement's text.
    static std::string Quote(std::string_view name);
    /// Deletes a closed database together with its log. Throws, deleting nothing more, at anything other than a plain
    /// file in their places, such as a folder or a link.
    static void Remove(const std::string& file);
    /// Puts one closed database in the place of another.
    static void Replace(const std::string& from, const std::string& to);

private:
    friend class Query;
    void Check(int result) const;
    void Open(Mode mode);
    void Unlock(const std::string& rawKey, Mode mode);

    std::string file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    struct RecentStatement {
        const std::string* text = nullptr;
        sqlite3_stmt* statement = nullptr;
    };
    static constexpr size_t kRecentStatements = 4;

    sqlite3_stmt* Recent(const std::string& sql);

    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
    /// The last statements prepared, the latest first; they point into `statements_`, which never lets one go.
    std::array<RecentStatement, kRecentStatements> recent_;
};

}  // namespace engine
