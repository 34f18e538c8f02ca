/*
 * Runs an encrypted database against real files: binding and quoting, nested transactions, kept
 * statements, and what is left after a kill or a wrong key. Most tests work on the one path that
 * File gives and create table t there themselves, so they count on starting without it. The
 * sqlcipher shell serves as a second reader and writer, to show that the files are not peculiar to
 * Database. Where a file is opened again by other means, the first Database is a temporary that
 * closes at the end of its statement.
 */
#include <csignal>
#include <cstdlib>

#include "engine/io/Database.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/Throws.h"

namespace engine {
namespace {

using Mode = Database::Mode;

std::string File() { return Paths::Data("test.db"); }

// True when the shell exits with 0, its output being thrown away. The SQL stands in double quotes
// on the command line, so it may hold single quotes but no double ones.
bool RunShell(const std::string& sql) {
    return std::system(fmt::format("sqlcipher '{}' \"{}\" >/dev/null 2>&1", File(), sql).c_str()) == 0;
}

int64_t CountRows(Database& database) {
    Query query = database.Prepare("SELECT count(*) FROM t");
    query.Next();
    return query.Int(0);
}

TEST(Database, BoundValuesAndQuotedNamesStayData) {
    Database database(File(), "phrase", Mode::ReadWrite);
    const std::string column = Database::Quote("group` \"x");
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 20 characters, the zero and 3 bytes of UTF-8 make 24.
    const std::string text("'); DROP TABLE t; --\0弓", 24);
    database.Execute(fmt::format("CREATE TABLE t ({}, big, real)", column));
    database.Prepare("INSERT INTO t VALUES (?, ?, ?)").BindText(text).BindInt(INT64_MIN).BindReal(0.1).Run();

    Query query = database.Prepare(fmt::format("SELECT {}, big, real FROM t", column));
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Text(0), text);
    EXPECT_EQ(query.Int(1), INT64_MIN);
    EXPECT_EQ(query.Real(2), 0.1);
    EXPECT_FALSE(query.Next());
    // SQLite can take an unknown name in double quotes for a string, which would hide a misspelt
    // column. A quoted name must fail instead.
    EXPECT_THROWS(database.Prepare("SELECT " + Database::Quote("absent") + " FROM t"), "no such column");
}

TEST(Database, AFailedTransactionUndoesItsOwnWorkOnly) {
    Database database(File(), "phrase", Mode::ReadWrite);
    database.Execute("CREATE TABLE t (a UNIQUE)");
    const auto insert = [&](int value) { database.Prepare("INSERT INTO t VALUES (?)").BindInt(value).Run(); };
    const auto insertTwice = [&] {
        insert(2);
        insert(2);
    };
    database.Transaction([&] {
        insert(1);
        // The second insert of 2 breaks the UNIQUE rule and takes the first one with it. The
        // exception is caught inside the outer transaction, which therefore still commits its 1.
        EXPECT_THROWS(database.Transaction(insertTwice), "UNIQUE");
    });
    EXPECT_EQ(CountRows(database), 1);
}

TEST(Database, AKeptStatementFollowsAChangeOfItsTable) {
    Database database(File(), "phrase", Mode::ReadWrite);
    database.Execute("CREATE TABLE t (ID INTEGER PRIMARY KEY, a); INSERT INTO t VALUES (1, 0)");
    const std::string update = "UPDATE t SET a = ? WHERE ID = ?";
    database.Prepare(update).BindInt(1).BindInt(1).Run();
    // The new table has ID in another place and a further column, so a statement that kept its old
    // layout would write to the wrong column or find no row. The same SQL text is prepared again
    // below to meet that case.
    database.Execute("DROP TABLE t; CREATE TABLE t (b, a, ID INTEGER PRIMARY KEY); INSERT INTO t VALUES (5, 0, 1)");
    database.Prepare(update).BindInt(2).BindInt(1).Run();

    Query query = database.Prepare("SELECT b, a FROM t");
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Int(0), 5);
    EXPECT_EQ(query.Int(1), 2);
}

TEST(Database, FilesPassBothWaysBetweenUsAndTheShell) {
    Database(File(), "phrase", Mode::ReadWrite).Execute("CREATE TABLE t (a)");
    EXPECT_TRUE(RunShell("PRAGMA key = 'phrase'; SELECT * FROM t"));
    // Without the key the shell must fail, which shows that the file really is encrypted.
    EXPECT_FALSE(RunShell("SELECT * FROM t"));

    Database::Remove(File());
    ASSERT_TRUE(RunShell("PRAGMA key = 'phrase'; CREATE TABLE t (a); INSERT INTO t VALUES (1)"));
    Database database(File(), "phrase", Mode::ReadOnly);
    EXPECT_EQ(CountRows(database), 1);
    EXPECT_THROWS(database.Execute("DELETE FROM t"), "readonly");
}

TEST(Database, AWriteSurvivesAKill) {
    const auto writeAndDie = [] {
        Database database(File(), "phrase", Mode::ReadWrite);
        database.Execute("CREATE TABLE t (a); INSERT INTO t VALUES (1)");
        raise(SIGKILL);
    };
    // The body runs in a child process, so the kill ends only that one. No destructor runs there,
    // and the row must be found from what had reached the disk.
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    Database database(File(), "phrase", Mode::ReadWrite);
    EXPECT_EQ(CountRows(database), 1);
}

TEST(Database, AFileThatCannotBeReadIsLeftAlone) {
    Database(File(), "other", Mode::Build).Execute("CREATE TABLE t (a)");
    // The first content is a sound database under another pass phrase, read before the loop
    // overwrites the file. The others are no database at all, one of them shorter than any header.
    // Refusing them must not change a byte.
    for (const std::string& bytes : {Files::Read(File()), std::string(5000, 'x'), std::string("x")}) {
        Files::Write(File(), bytes);
        EXPECT_THROWS(Database(File(), "phrase", Mode::ReadWrite), "test.db: the file is");
        EXPECT_EQ(Files::Read(File()), bytes);
    }
}

TEST(Database, AKeyDerivedBeforehandOpensOnlyTheFileOfItsSalt) {
    const RawKey key = Database::NewKey("phrase");
    Database(File(), key, Mode::Build).Execute("CREATE TABLE t (a); INSERT INTO t VALUES (1)");
    Database byPhrase(File(), "phrase", Mode::ReadOnly);
    EXPECT_EQ(CountRows(byPhrase), 1) << "the pass phrase still opens it";
    // KeyFor works from the salt stored in the file, so it arrives at the key the file was built
    // with.
    EXPECT_EQ(Database::KeyFor(File(), "phrase")->text, key.text);

    const std::string other = Paths::Data("other.db");
    Database(other, Database::NewKey("phrase"), Mode::Build).Execute("CREATE TABLE t (a)");
    // NewKey takes a new salt each time, so the same pass phrase gives another key, and the first
    // key does not open this file.
    EXPECT_NE(Database::KeyFor(other, "phrase")->text, key.text);
    EXPECT_THROWS(Database(other, key, Mode::ReadOnly), "the pass phrase is wrong");

    Files::Write(other, "");
    // An empty file has no salt to derive from, so there is no key.
    EXPECT_FALSE(Database::KeyFor(other, "phrase"));
}

}  // namespace
}  // namespace engine
