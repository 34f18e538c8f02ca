/*
 * Holds an exclusive flock on a file in the data folder through a descriptor that stays open until
 * destruction. The same file carries a message: the holder writes it with `Tell`, and a
 * constructor that is refused appends it to its error.
 */
#include "apps/host/SaveLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/Engine.h"

namespace host {

using namespace engine;

namespace {

constexpr size_t kLongestText = 4096;

std::string ReadAll(int file) {
    std::string text(kLongestText, '\0');
    const ssize_t size = pread(file, text.data(), text.size(), 0);
    text.resize(size > 0 ? static_cast<size_t>(size) : 0);
    return Trim(text);
}

}  // namespace

SaveLock::SaveLock(const std::string& folder) {
    const std::string path = folder + "/" + kFileName;
    // Without O_CLOEXEC, a program started from this process would inherit the descriptor and
    // could keep the lock held after the game ends.
    file_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file_ < 0) throw Error(fmt::format("cannot open {}: {}", path, std::strerror(errno)));
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first, as the read and the close may overwrite errno.
    const int cause = errno;
    const std::string told = ReadAll(file_);
    close(file_);
    if (cause != EWOULDBLOCK) throw Error(fmt::format("cannot lock {}: {}", path, std::strerror(cause)));
    std::string message = fmt::format(
        "another Bowshot game is running on the data folder {}; quit that game first, or give this one another folder "
        "with --data-dir. This one stops, so that the two do not write over one save.",
        folder);
    if (!told.empty()) message += " " + told;
    throw Error(message);
}

SaveLock::~SaveLock() { close(file_); }

void SaveLock::Tell(const std::string& text) {
    // One line, whatever the table holds.
    std::string line = text.substr(0, kLongestText);
    std::ranges::replace(line, '\n', ' ');
    // Emptied first, or a shorter text would keep the tail of a longer one.
    if (ftruncate(file_, 0) != 0 || pwrite(file_, line.data(), line.size(), 0) < 0)
        Log::Warning("cannot write to the data folder's lock: {}", std::strerror(errno));
}

}  // namespace host
