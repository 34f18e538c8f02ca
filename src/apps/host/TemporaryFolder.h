#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace host {

/// A folder of its own in the temporary folder, removed with all it holds when this ends, and also when the program is
/// stopped by Ctrl-C, SIGTERM or SIGHUP. The program then stops the children that it was told of (`StopOnSignal`),
/// waits for them, removes its folders, and ends as that signal ends it.
class TemporaryFolder {
public:
    /// Named `prefix` and six random characters.
    explicit TemporaryFolder(std::string_view prefix);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// Has a stop by signal first end `child` with SIGTERM, and wait for it, so that nothing writes into a folder as it is
/// removed; the children are stopped the last one told of first. `NoLongerStop` once it has been waited for.
void StopOnSignal(pid_t child);
void NoLongerStop(pid_t child);

/// For a child process just forked: the folders and children that it inherited are its parent's to clean up.
void LeaveCleanUpToParent();

}  // namespace host
