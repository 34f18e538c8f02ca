#include "apps/host/TemporaryFolder.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace host {
namespace {

// What the signal handler reads: fixed arrays, as it may not allocate.
constexpr int kMostFolders = 8;
constexpr int kMostChildren = 16;
constexpr size_t kLongestPath = 4096;
/// How long a child is given to end once told to, before it is killed.
constexpr int kPatienceTenths = 200;

char folders[kMostFolders][kLongestPath];
std::atomic<bool> folderTaken[kMostFolders];
std::atomic<pid_t> children[kMostChildren];

const int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

/// Removes `name` under the open folder `parent` and all it holds, with calls that a signal handler may make.
void RemoveTree(int parent, const char* name) {
    const int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        unlinkat(parent, name, 0);
        return;
    }
    // Removing entries while reading the folder may skip some, so it is read again until nothing is left.
    for (bool removedAny = true; removedAny;) {
        removedAny = false;
        lseek(folder, 0, SEEK_SET);
        alignas(dirent64) char entries[2048];
        for (ssize_t count; (count = getdents64(folder, entries, sizeof entries)) > 0;) {
            for (ssize_t at = 0; at < count;) {
                const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
                RemoveTree(folder, entry->d_name);
                removedAny = true;
            }
        }
    }
    close(folder);
    unlinkat(parent, name, AT_REMOVEDIR);
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    const timespec tenth{.tv_sec = 0, .tv_nsec = 100'000'000};
    for (int waited = 0; waited < kPatienceTenths; ++waited) {
        const pid_t ended = waitpid(child, nullptr, WNOHANG);
        if (ended == child || (ended < 0 && errno != EINTR)) return;
        nanosleep(&tenth, nullptr);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

void CleanUpAndEnd(int signal) {
    const int savedError = errno;
    for (int index = kMostChildren - 1; index >= 0; --index) {
        const pid_t child = children[index].exchange(0);
        if (child > 0) Stop(child);
    }
    for (int index = 0; index < kMostFolders; ++index) {
        if (folderTaken[index].exchange(false)) RemoveTree(AT_FDCWD, folders[index]);
    }
    errno = savedError;
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}

void HandleStopSignals() {
    static std::atomic<bool> installed{false};
    if (installed.exchange(true)) return;
    struct sigaction action{};
    action.sa_handler = CleanUpAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kStopSignals) {
        struct sigaction earlier{};
        sigaction(signal, nullptr, &earlier);
        // A signal that the program was started to ignore stays ignored.
        if (earlier.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

int FolderSlotOf(const std::string& path) {
    for (int index = 0; index < kMostFolders; ++index) {
        if (folderTaken[index] && path == folders[index]) return index;
    }
    return -1;
}

}  // namespace

TemporaryFolder::TemporaryFolder(std::string_view prefix)
    : path_((std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX") {
    if (path_.size() >= kLongestPath) throw engine::Error("the temporary folder's path is too long: " + path_);
    HandleStopSignals();
    // The name is made in the handler's own place, which is taken before the folder is made, so that a signal between
    // the two leaves nothing behind.
    int slot = 0;
    for (bool empty = false; slot < kMostFolders; ++slot) {
        if (folderTaken[slot].compare_exchange_strong(empty, true)) break;
        empty = false;
    }
    if (slot == kMostFolders) throw engine::Error("too many temporary folders at once");
    std::memcpy(folders[slot], path_.c_str(), path_.size() + 1);
    if (!mkdtemp(folders[slot])) {
        folderTaken[slot] = false;
        throw engine::Error("cannot create " + path_ + ": " + std::strerror(errno));
    }
    path_ = folders[slot];
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    if (const int slot = FolderSlotOf(path_); slot >= 0) folderTaken[slot] = false;
}

void StopOnSignal(pid_t child) {
    HandleStopSignals();
    for (std::atomic<pid_t>& slot : children) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, child)) return;
    }
    throw engine::Error("too many child processes at once");
}

void NoLongerStop(pid_t child) {
    for (std::atomic<pid_t>& slot : children) {
        pid_t same = child;
        if (slot.compare_exchange_strong(same, 0)) return;
    }
}

void LeaveCleanUpToParent() {
    for (std::atomic<pid_t>& slot : children) slot = 0;
    for (std::atomic<bool>& taken : folderTaken) taken = false;
}

}  // namespace host
