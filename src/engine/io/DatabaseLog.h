#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// What the write-ahead log that a run left beside a database holds, read from its frames before the database is
/// opened. The library replays the log's frames up to the first that fails its checks and drops the rest without a
/// word; this tells a log that lost what it held from one that a kill merely cut short.
struct DatabaseLog {
    enum class State {
        /// There is no log, or it is empty.
        None,
        /// Every frame that was committed can be read; a frame torn at the end by a kill says nothing.
        Sound,
        /// Frames that were written whole follow one that cannot be read: what they held is lost.
        Damaged,
        /// The log was not written to this database.
        Foreign,
    };

    State state = State::None;
    /// How many of the log's first bytes the library will read: its header and the frames up to the last commit
    /// before the first frame that fails.
    int64_t readableBytes = 0;
    /// What is wrong, for the log of the game.
    std::string fault;

    /// Reads the log of `databaseFile` (its name with "-wal") and the index beside it ("-shm"). Neither is changed,
    /// and a file that cannot be read is no log. Call it only while no connection has the database open.
    static DatabaseLog Examine(const std::string& databaseFile);
    static std::string LogOf(const std::string& databaseFile) { return databaseFile + "-wal"; }
    static std::string IndexOf(const std::string& databaseFile) { return databaseFile + "-shm"; }
};

}  // namespace engine
