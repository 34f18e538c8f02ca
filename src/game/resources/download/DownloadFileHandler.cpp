#include "game/resources/download/DownloadFileHandler.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "game/core/util/GameUtil.h"
#include "game/resources/HUtils.h"

namespace game {
namespace {

constexpr int kRangeNotSatisfiable = 416;

}  // namespace

DownloadFileHandler::DownloadFileHandler(std::string target, int64_t expectedLength, std::string expectedMd5)
    : file(std::move(target)),
      pathName(std::filesystem::path(file).replace_extension(tempFilePostifix)),
      expectedLength(expectedLength),
      expectedMd5(std::move(expectedMd5)) {
    NowLength = Files::Size(pathName);
}

Ref<HttpRequest> DownloadFileHandler::Send(const std::string& url, float idleTimeoutSeconds) {
    const Ref<HttpRequest> request = New<HttpRequest>(url);
    request->receiver = this;
    request->idleTimeoutSeconds = idleTimeoutSeconds;
    request->SetRangeFrom(NowLength);
    // A server that ignores the range sends the whole file, so the bound is the whole length.
    request->mostBodyBytes = expectedLength > 0 ? expectedLength : kMostUnlistedBytes;
    return request->Send();
}

void DownloadFileHandler::OnBodyStart(int64_t offset, int64_t length) {
    // A server that ignores the range sends the file from its start. Any other offset leaves a gap or an overlap.
    isUsable = offset == 0 || offset == NowLength;
    if (offset == 0 || !isUsable) {
        NowLength = 0;
        if (!Written([&] { Files::Write(pathName, ""); })) isUsable = false;
    }
    totalLength = length < 0 ? 0 : offset + length;
    hasReply = true;
}

bool DownloadFileHandler::OnBodyData(std::string_view bytes) {
    if (!isUsable) return false;
    if (expectedLength > 0 && NowLength + std::ssize(bytes) > expectedLength) {
        // Longer than the file can be: what is held is of another file.
        Discard();
        return false;
    }
    if (!Written([&] { Files::Append(pathName, bytes); })) return false;
    NowLength += std::ssize(bytes);
    return true;
}

bool DownloadFileHandler::Written(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const DiskFullError& full) {
        diskFull = full.what();
        return false;
    }
}

bool DownloadFileHandler::HasRoom() const {
    if (expectedLength <= 0) return true;
    const std::string folder = std::filesystem::path(pathName).parent_path();
    return Files::RoomIn(Files::FolderExists(folder) ? folder : HUtils::DataPathWithOutPlatform()) >=
           expectedLength - NowLength;
}

std::string DownloadFileHandler::CompleteContent(const HttpRequest& request) {
    try {
        // What is held reaches the end of the server's file, or is of another file: only a fresh start can tell.
        if (request.Status() == kRangeNotSatisfiable) Files::Remove(pathName);
        if (IsDiskFull()) return diskFull;
        if (!request.Succeeded()) return request.ErrorText();
        if (!isUsable || Files::Size(pathName) != std::max(totalLength, NowLength)) return "the file is incomplete";
        if (const std::string mismatch = Mismatch(); !mismatch.empty()) {
            Discard();
            return mismatch;
        }
        Files::Move(pathName, file);
        return "";
    } catch (const Error& error) {
        return std::string("move file exception: ") + error.what();
    }
}

std::string DownloadFileHandler::Mismatch() const {
    if (expectedLength > 0 && Files::Size(pathName) != expectedLength) {
        return fmt::format("the file has {} bytes in place of {}", Files::Size(pathName), expectedLength);
    }
    if (!expectedMd5.empty() && GameUtil::GetFileMD5(pathName) != ToUpper(expectedMd5)) {
        return "the file's digest differs from the manifest's";
    }
    return "";
}

void DownloadFileHandler::Discard() {
    Files::Remove(pathName);
    NowLength = 0;
}

}  // namespace game
