#include "engine/io/Database.h"
#include "engine/io/DatabaseLog.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

using State = DatabaseLog::State;

/// The files of a database as a kill would leave them at this moment: the file, its log and the log's index.
std::string LeftByAKill(const std::string& file, const std::string& name) {
    const std::string copy = Paths::Data(name);
    Files::Copy(file, copy);
    Files::Copy(DatabaseLog::LogOf(file), DatabaseLog::LogOf(copy));
    Files::Copy(DatabaseLog::IndexOf(file), DatabaseLog::IndexOf(copy));
    return copy;
}

void Insert(Database& database, int rows) {
    for (int row = 0; row < rows; ++row) {
        database.Prepare("INSERT INTO t VALUES (?)")
            .BindText(std::string(300, static_cast<char>('a' + row % 26)))
            .Run();
    }
}

int64_t CountRows(const std::string& file) {
    Database database(file, "phrase", Database::Mode::ReadOnly);
    Query query = database.Prepare("SELECT count(*) FROM t");
    query.Next();
    return query.Int(0);
}

// After a checkpoint the log is written again from its start, over frames of its earlier salts, which then follow
// the last frame that can be read: that is no damage, with or without the index.
TEST(DatabaseLog, FramesThatAnEarlierLogLeftAreNoDamage) {
    const std::string file = Paths::Data("kept.db");
    Database database(file, "phrase", Database::Mode::ReadWrite);
    database.Execute("CREATE TABLE t (text)");
    Insert(database, 60);
    database.Execute("PRAGMA wal_checkpoint(PASSIVE)");
    Insert(database, 5);

    const std::string kept = LeftByAKill(file, "left.db");
    const DatabaseLog withIndex = DatabaseLog::Examine(kept);
    EXPECT_EQ(withIndex.state, State::Sound) << withIndex.fault;
    EXPECT_LT(withIndex.readableBytes, Files::Size(DatabaseLog::LogOf(kept))) << "the earlier frames are not read";
    Files::Remove(DatabaseLog::IndexOf(kept));
    EXPECT_EQ(DatabaseLog::Examine(kept).state, State::Sound) << DatabaseLog::Examine(kept).fault;
    EXPECT_EQ(CountRows(kept), 65);
}

TEST(DatabaseLog, ALogWhoseHeaderIsDamagedIsDamagedAndNoneOfItIsRead) {
    const std::string file = Paths::Data("kept.db");
    Database database(file, "phrase", Database::Mode::ReadWrite);
    database.Execute("CREATE TABLE t (text)");
    Insert(database, 5);

    const std::string kept = LeftByAKill(file, "left.db");
    std::string log = Files::Read(DatabaseLog::LogOf(kept));
    log[20] ^= 1;
    Files::Write(DatabaseLog::LogOf(kept), log);
    Files::Remove(DatabaseLog::IndexOf(kept));
    const DatabaseLog damaged = DatabaseLog::Examine(kept);
    EXPECT_EQ(damaged.state, State::Damaged);
    EXPECT_EQ(damaged.readableBytes, 0);
}

TEST(DatabaseLog, NoLogOrAnEmptyOneIsNone) {
    const std::string file = Paths::Data("none.db");
    EXPECT_EQ(DatabaseLog::Examine(file).state, State::None);
    Files::Write(DatabaseLog::LogOf(file), "");
    EXPECT_EQ(DatabaseLog::Examine(file).state, State::None);
}

}  // namespace
}  // namespace engine
