#pragma once

#include "engine/io/Http.h"
#include "game/Prelude.h"

namespace game {

/// One attempt at fetching a file. The bytes grow in a temporary file beside it, which the next attempt continues, and
/// only a whole reply takes the file's place: one of the expected length and digest, when they are known.
class DownloadFileHandler : public Object, public IHttpReceiver {
public:
    static constexpr char tempFilePostifix[] = ".temp";
    /// The bound on a file whose length nobody has told beforehand.
    static constexpr int64_t kMostUnlistedBytes = int64_t{64} << 20;

    /// Both count from the file's first byte. The total is 0 until the server has told it.
    int64_t NowLength = 0;
    int64_t totalLength = 0;

    /// A length of 0 and an empty digest are unknown.
    explicit DownloadFileHandler(std::string target, int64_t expectedLength = 0, std::string expectedMd5 = {});

    /// Asks for the bytes that are not there yet.
    Ref<HttpRequest> Send(const std::string& url, float idleTimeoutSeconds);
    bool HasReply() const { return hasReply; }
    /// Whether the disk can hold what is still to come, as far as it can be told beforehand.
    bool HasRoom() const;
    /// A write found the disk full, so that trying again would not help.
    bool IsDiskFull() const { return !diskFull.empty(); }
    /// Moves the file into place after the request has ended. Returns what went wrong, or an empty text. A whole
    /// reply of the wrong length or digest is thrown away, so that the next attempt starts afresh.
    std::string CompleteContent(const HttpRequest& request);

private:
    void OnBodyStart(int64_t offset, int64_t length) override;
    bool OnBodyData(std::string_view bytes) override;
    /// What is wrong with the whole temporary file, or an empty text.
    std::string Mismatch() const;
    void Discard();
    /// Runs a write, and notes a full disk in place of throwing.
    bool Written(const std::function<void()>& write);

    std::string file;
    std::string pathName;
    int64_t expectedLength;
    std::string expectedMd5;
    /// What the write that found the disk full said.
    std::string diskFull;
    bool hasReply = false;
    bool isUsable = false;
};

}  // namespace game
