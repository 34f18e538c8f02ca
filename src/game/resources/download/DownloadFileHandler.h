#pragma once

#include "engine/io/Http.h"
#include "game/Prelude.h"

namespace game {

/// One attempt at fetching a file. The bytes grow in a temporary file beside it, which the next attempt continues, and
/// only a whole reply takes the file's place.
class DownloadFileHandler : public Object, public IHttpReceiver {
public:
    static constexpr char tempFilePostifix[] = ".temp";

    /// Both count from the file's first byte. The total is 0 until the server has told it.
    int64_t NowLength = 0;
    int64_t totalLength = 0;

    explicit DownloadFileHandler(std::string target);

    /// Asks for the bytes that are not there yet.
    Ref<HttpRequest> Send(const std::string& url, float idleTimeoutSeconds);
    bool HasReply() const { return hasReply; }
    /// Moves the file into place after the request has ended. Returns what went wrong, or an empty text.
    std::string CompleteContent(const HttpRequest& request);

private:
    void OnBodyStart(int64_t offset, int64_t length) override;
    bool OnBodyData(std::string_view bytes) override;

    std::string file;
    std::string pathName;
    bool hasReply = false;
    bool isUsable = false;
};

}  // namespace game
