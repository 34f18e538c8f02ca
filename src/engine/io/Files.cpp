/*
 * Wraps POSIX calls and std::filesystem so that failed work throws an Error or a DiskFullError,
 * while the questions, such as Exists, Size and RoomIn, swallow failures and answer with a
 * default. OpenFile does the reading and writing, and Check turns error codes into exceptions.
 * Write fills a draft beside the target and then renames it over the target through Move; Copy is
 * a Read followed by a Write. Append has no draft: it writes in place, so a failure can leave part
 * of the bytes behind.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerAccess = 0600;
constexpr mode_t kDefaultAccess = 0666;

bool IsDiskFull(const std::error_code& error) {
    // A used-up quota (EDQUOT) has no std::errc name, so its raw number is compared.
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large || error.value() == EDQUOT;
}

// The action has to read on into the path: Move passes "move a to" with the path b, which gives
// "Cannot move a to b: " and the cause.
void Check(const std::error_code& error, std::string_view action, const std::string& path) {
    if (!error) return;
    const std::string message = fmt::format("Cannot {} {}: {}", action, path, error.message());
    if (IsDiskFull(error)) throw DiskFullError(message);
    throw Error(message);
}

/// An open file whose failures are reported under the name that the caller knows.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t access, const std::string& shownName)
        : action_(flags == O_RDONLY ? "read" : "write"),
          shownName_(shownName),
          descriptor_(open(path.c_str(), flags | O_CLOEXEC, access)) {
        // A throw from the constructor skips the destructor, so close never gets a negative
        // descriptor.
        if (descriptor_ < 0) Fail();
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor_); }

    std::string ReadAll() const {
        std::string bytes;
        char block[1 << 16];
        // Zero means the end of the file and ends the loop. A negative count with EINTR is an
        // interrupted call, after which the loop reads again.
        while (const ssize_t count = read(descriptor_, block, sizeof block)) {
            if (count < 0 && errno != EINTR) Fail();
            if (count > 0) bytes.append(block, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail();
            // write may take only a part: when 3 of 10 bytes went out, the next turn offers the
            // other 7.
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() const {
        if (fsync(descriptor_) != 0) Fail();
    }

private:
    void Fail() const { Check({errno, std::generic_category()}, action_, shownName_); }

    std::string_view action_;
    std::string shownName_;
    int descriptor_;
};

template <class Iterator>
std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!FolderExists(folder)) return names;
    std::error_code error;
    // A failed increment sets the error and ends the loop, so the Check below throws instead of
    // letting a partial list out.
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        // Exists follows links, so a link to a file is listed, while folders are left out. Under
        // the folder a, the entry a/b/c.txt becomes b/c.txt.
        if (Exists(entry->path())) names.push_back(entry->path().lexically_relative(folder));
    }
    Check(error, "list", folder);
    std::ranges::sort(names);
    return names;
}

}  // namespace

bool Exists(const std::string& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool FolderExists(const std::string& folder) {
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

bool Taken(const std::string& path) {
    std::error_code ignored;
    // symlink_status looks at the link itself, so a dangling link counts as taken although Exists
    // answers false for it.
    return fs::exists(fs::symlink_status(path, ignored));
}

bool IsPlainFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(fs::symlink_status(path, ignored));
}

int64_t Size(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<int64_t>(size);
}

int64_t RoomIn(const std::string& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    return error ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(space.available);
}

std::string Read(const std::string& file) { return OpenFile(file, O_RDONLY, 0, file).ReadAll(); }

std::string ReadText(const std::string& file) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = Read(file);
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void Write(const std::string& file, std::string_view bytes, WriteOptions options) {
    static std::atomic<unsigned> draftCount;
    if (const fs::path folder = fs::path(file).parent_path(); !folder.empty()) CreateFolder(folder);
    // The process id and the counter keep simultaneous writers apart: in process 41 the first
    // draft of a.txt is a.txt.41-0.draft and the next one ends in 41-1.draft. It lies in the
    // target's folder because a rename cannot cross file systems.
    const std::string draftPath = fmt::format("{}.{}-{}.draft", file, getpid(), draftCount++);
    try {
        const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC, options.ownerOnly ? kOwnerAccess : kDefaultAccess,
                             file);
        draft.WriteAll(bytes);
        // This has to come before the Move, or the name could lead to content that the disk does
        // not hold yet.
        if (options.durable) draft.Sync();
        Move(draftPath, file);
    } catch (const Error&) {
        // The draft is already closed here, and the target still has its old content, since Move
        // is the last step that can fail.
        unlink(draftPath.c_str());
        throw;
    }
}

void Append(const std::string& file, std::string_view bytes) {
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND, kDefaultAccess, file).WriteAll(bytes);
}

void Copy(const std::string& from, const std::string& to, WriteOptions options) { Write(to, Read(from), options); }

void Move(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "move " + from + " to", to);
}

void Remove(const std::string& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) Check({errno, std::generic_category()}, "delete", file);
}

std::string SetAside(const std::string& file) {
    std::string kept = file + ".damaged";
    for (int number = 2; Exists(kept); ++number) kept = fmt::format("{}.damaged{}", file, number);
    Move(file, kept);
    return kept;
}

void CreateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    Check(error, "create the folder", folder);
}

void RemoveFolder(const std::string& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    Check(error, "delete the folder", folder);
}

std::vector<std::string> NamesIn(const std::string& folder) { return ListFiles<fs::directory_iterator>(folder); }

std::vector<std::string> NamesBelow(const std::string& folder) {
    return ListFiles<fs::recursive_directory_iterator>(folder);
}

}  // namespace engine::Files
