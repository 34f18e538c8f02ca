#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Routine.h"

namespace engine {

/// The body of a POST: URL-encoded while it has only text fields, multipart once it has a file.
struct HttpForm {
    struct Part {
        std::string name;
        std::string content;
        std::string fileName;  ///< Empty for a text field.
    };
    std::vector<Part> parts;

    void AddField(std::string name, std::string text);
    void AddFile(std::string name, std::string bytes, std::string fileName);
};

/// Takes the body of a successful reply piece by piece, on the main thread. The body of an error never reaches it.
class IHttpReceiver {
public:
    virtual ~IHttpReceiver() = default;

    /// `offset` is the body's place in the whole resource: 0 when the server ignored the range that was asked for.
    /// `length` counts the bytes to come, and is -1 when the server does not say.
    virtual void OnBodyStart(int64_t offset, int64_t length) = 0;
    /// Returning false, or throwing, fails the request.
    virtual bool OnBodyData(std::string_view bytes) = 0;
};

/// One HTTP or HTTPS exchange. It ends at the start of a later frame, never inside a call, and certificates are always
/// verified. In a routine: `co_await request->Send();`.
class HttpRequest : public Operation {
public:
    /// Enough for any answer of a game server; a larger one is a fault or an attack, and would only fill memory.
    static constexpr int64_t kMostReplyBytes = int64_t{4} << 20;

    /// A longer body, whether kept or passed to the receiver, fails the request as soon as it has come that far.
    int64_t mostBodyBytes = kMostReplyBytes;
    /// Limits in unscaled seconds on the whole exchange, and on a silence of the server. Zero is no limit.
    float timeoutSeconds = 0;
    float idleTimeoutSeconds = 0;
    /// The authorities to trust in place of the system's.
    std::string caFile;
    /// Takes the body in place of Body().
    Ref<IHttpReceiver> receiver;

    /// A GET.
    explicit HttpRequest(std::string url);
    /// A POST.
    HttpRequest(std::string url, HttpForm form);
    ~HttpRequest() override;

    void SetHeader(const std::string& name, const std::string& value);
    /// Asks for the resource from this byte on.
    void SetRangeFrom(int64_t offset);

    /// Starts the exchange, once. The request keeps itself alive until it ends.
    Ref<HttpRequest> Send(Completion<Ref<HttpRequest>> onDone = {});
    /// Fails a running request without calling its completion.
    void Abort();

    bool IsDone() override { return done_; }
    /// The whole reply arrived, with a status of 2xx.
    bool Succeeded() const { return done_ && error_.empty(); }
    /// Zero when no reply came.
    int Status() const { return status_; }
    const std::string& ErrorText() const { return error_; }
    const std::string& Body() const { return body_; }
    const std::string& Url() const { return url_; }

    /// For hosts that outrun real time: frames wait for each request until it is this many real seconds old, so a
    /// prompt server always answers in the next frame. A stalled request holds the game up only that once.
    static void SetPatience(double realSeconds);
    /// While offline, every new request fails without touching the network.
    static void SetOffline(bool offline);
    static bool IsOffline();
    /// Advances every request. The frame loop calls it.
    static void PollAll();

private:
    class Transfer;
    void Poll();
    void PassBodyOn();
    void Finish(std::string error);

    std::string url_;
    std::optional<HttpForm> form_;
    OrderedMap<std::string, std::string> headers_;
    std::unique_ptr<Transfer> transfer_;
    Completion<Ref<HttpRequest>> onDone_;
    double sentAt_ = 0;
    double heardAt_ = 0;
    bool bodyStarted_ = false;
    bool done_ = false;
    int status_ = 0;
    std::string error_;
    std::string body_;
};

}  // namespace engine
