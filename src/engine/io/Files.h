#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace engine {

/// A write refused because the disk has no room left.
class DiskFullError : public Error {
public:
    using Error::Error;
};

}  // namespace engine

/// Files and folders. Bytes travel in strings. A failure throws an Error that names the path and the cause, and a write
/// that finds no room a DiskFullError.
namespace engine::Files {

struct WriteOptions {
    bool ownerOnly = false;  ///< No other user may read the file.
    bool durable = false;    ///< Wait for the disk, so that the file survives a power cut too.
};

bool Exists(const std::string& file);
bool FolderExists(const std::string& folder);
/// Whether anything at all is at the path: a file, a folder, a link even when it leads nowhere.
bool Taken(const std::string& path);
/// Whether the path is a plain file itself, and not a link to one or anything else.
bool IsPlainFile(const std::string& path);
/// Zero when there is no such file.
int64_t Size(const std::string& file);
/// The bytes that may still be written on the disk that holds the folder; the most there can be when that cannot be
/// told, so that nothing is blamed on a full disk without cause.
int64_t RoomIn(const std::string& folder);

std::string Read(const std::string& file);
/// The content without its byte-order mark.
std::string ReadText(const std::string& file);

/// Replaces the file in one step, creating its folder: a reader sees the old content or the new, never a mixture.
void Write(const std::string& file, std::string_view bytes, WriteOptions options = {});
void Append(const std::string& file, std::string_view bytes);
/// Replaces `to` as Write does.
void Copy(const std::string& from, const std::string& to, WriteOptions options = {});
/// Replaces `to` in one step.
void Move(const std::string& from, const std::string& to);
/// A missing file is no error.
void Remove(const std::string& file);
/// Moves a damaged file to a free name beside it (`name.damaged`, `name.damaged2`...), where whoever wants to mend it
/// finds it, and returns that name.
std::string SetAside(const std::string& file);

/// Creates missing parents too.
void CreateFolder(const std::string& folder);
/// Removes the folder with all that it holds. A missing one is no error.
void RemoveFolder(const std::string& folder);

/// The sorted names of the files directly in a folder; none when it is missing.
std::vector<std::string> NamesIn(const std::string& folder);
/// The sorted paths, relative to the folder, of all files below it; none when it is missing.
std::vector<std::string> NamesBelow(const std::string& folder);

}  // namespace engine::Files
