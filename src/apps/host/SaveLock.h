#pragma once

#include <string>

namespace host {

/// Keeps a second game off a data folder that a running game holds, for as long as it lives: two games on one folder
/// would write the same save. The lock goes with the process, however it ends.
class SaveLock {
public:
    /// The file in the data folder that holds the lock and, for a game that is refused, why in the player's language.
    static constexpr char kFileName[] = "running.lock";

    /// Throws a one-line `Error` when another game holds `folder`: in English, and in the language of the player of
    /// the game that holds it, once that game has said it.
    explicit SaveLock(const std::string& folder);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// What a game that is refused adds to the English: the same in the player's language.
    void Tell(const std::string& text);

private:
    int file_;
};

}  // namespace host
