/*
 * Runs HTTP exchanges through libcurl's multi interface from the frame loop. Send builds a
 * Transfer, which adds its easy handle to the shared multi handle, and puts the request in the
 * running list. PollAll then pumps the library, whose data callback only collects bytes, and lets
 * every running request Poll: bytes go to the body or the receiver, and an outcome or a timeout
 * leads to Finish, which drops the Transfer and calls the completion. No lock guards the shared
 * state, so requests belong on the thread that runs the frames.
 */
#include "engine/io/Http.h"

#include <charconv>
#include <chrono>

#include <curl/curl.h>

#include "engine/io/Encoding.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long kReceiveBufferSize = 204800;
constexpr long kMostRedirects = 10;
constexpr int kPartialContent = 206;
constexpr int kWaitSliceMilliseconds = 5;

/// Made on first use and kept to the end, with its open connections.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

/// In the order in which they were sent.
List<Ref<HttpRequest>> running;
// Starts at zero, with which PollAll waits for nothing.
std::chrono::duration<double> patience;
bool isOffline = false;

bool IsSuccess(int status) { return status / 100 == 2; }

std::string UrlEncoded(const HttpForm& form) {
    std::string body;
    for (const HttpForm::Part& part : form.parts) {
        // Each part adds at least an equals sign, so an empty body marks the first part: a with 1
        // and b with 2 give a=1&b=2.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::Escape(part.name), Url::Escape(part.content));
    }
    return body;
}

}  // namespace

void HttpForm::AddField(std::string name, std::string text) { parts.push_back({std::move(name), std::move(text)}); }

void HttpForm::AddFile(std::string name, std::string bytes, std::string fileName) {
    parts.push_back({std::move(name), std::move(bytes), std::move(fileName)});
}

/// The library's side of a request. It only collects what arrives, because game code may not run inside the library.
class HttpRequest::Transfer {
public:
    std::string arrived;
    /// Set once the transfer is over: empty when the whole reply came.
    std::optional<std::string> outcome;

    explicit Transfer(const HttpRequest& request) : mostBodyBytes_(request.mostBodyBytes) {
        // PumpAll finds its way from a finished easy handle back to the Transfer through this
        // pointer.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request.url_.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // A request that starts on https may not be redirected down to http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url_.starts_with("http:") ? "http,https" : "https");
        // Signals act on the whole process, which does not suit a program with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_ERRORBUFFER, errorText_);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
        // An empty proxy also overrides the proxy environment variables, so a server on this
        // machine is reached directly.
        if (request.url_.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
        if (!request.caFile.empty()) Set(CURLOPT_CAINFO, request.caFile.c_str());
        SetHeaders(request.headers_);
        if (request.form_) SetForm(*request.form_);
        if (isOffline) {
            // The handle is not added to the multi handle. The next PollAll finds this outcome and
            // finishes the request like any other failure, so Send behaves the same offline.
            outcome = "The device is offline";
        } else {
            curl_multi_add_handle(multi_, handle_);
        }
    }

    ~Transfer() {
        // The order matters: the handle leaves the multi handle before its cleanup, and the form
        // and the header list go last because the handle refers to them until then.
        curl_multi_remove_handle(multi_, handle_);
        curl_easy_cleanup(handle_);
        curl_mime_free(multipart_);
        curl_slist_free_all(headers_);
    }

    int Status() const { return static_cast<int>(Get<long>(CURLINFO_RESPONSE_CODE)); }
    int64_t BodyLength() const { return Get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); }
    bool IsWorthWaitingFor() const { return !outcome && Clock::now() - startedAt_ < patience; }

    int64_t BodyOffset() const {
        if (Status() != kPartialContent) return 0;
        curl_header* header = nullptr;
        int64_t offset = 0;
        if (curl_easy_header(handle_, "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
            std::string_view range = header->value;
            // "bytes 500-999/1000" is cut to "500-999/1000", and from_chars stops at the dash with
            // 500. Without a digit nothing is left, from_chars fails, and the throw below is
            // reached.
            range.remove_prefix(std::min(range.find_first_of("0123456789"), range.size()));
            if (std::from_chars(range.begin(), range.end(), offset).ec == std::errc()) return offset;
        }
        throw Error("The server sent a part without saying which");
    }

    /// Moves whatever bytes are ready, for all transfers.
    static void PumpAll() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // An empty text here still sets the outcome: "over, without an error" differs from
            // "not over yet".
            transfer->outcome = transfer->Explain(message->data.result);
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle_, option, value);
    }

    template <class Value>
    Value Get(CURLINFO what) const {
        Value value{};
        curl_easy_getinfo(handle_, what, &value);
        return value;
    }

    void SetHeaders(const OrderedMap<std::string, std::string>& headers) {
        // Asking leave to send a large form would cost a round trip.
        headers_ = curl_slist_append(nullptr, "Expect:");
        for (const auto& [name, value] : headers) {
            // libcurl takes "name:" with nothing after it as an order to leave the header out;
            // "name;" sends it with an empty value.
            headers_ = curl_slist_append(headers_, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    void SetForm(const HttpForm& form) {
        // A single file name switches the whole form to multipart. A form without parts passes the
        // test too and is posted as an empty body.
        if (std::ranges::all_of(form.parts, [](const HttpForm::Part& part) { return part.fileName.empty(); })) {
            // This option copies the text, which a temporary string holds; CURLOPT_POSTFIELDS
            // would keep a dangling pointer.
            return Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(form).c_str());
        }
        multipart_ = curl_mime_init(handle_);
        for (const HttpForm::Part& part : form.parts) {
            curl_mimepart* added = curl_mime_addpart(multipart_);
            curl_mime_name(added, part.name.c_str());
            // The explicit length lets the content hold zero bytes.
            curl_mime_data(added, part.content.data(), part.content.size());
            if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
        }
        Set(CURLOPT_MIMEPOST, multipart_);
    }

    std::string Explain(CURLcode result) const {
        if (result == CURLE_OK) return "";
        // Asked before the library's own text, which would speak only of a failed write.
        if (isTooLong_) return fmt::format("The reply is longer than {} bytes", mostBodyBytes_);
        return *errorText_ ? errorText_ : curl_easy_strerror(result);
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // The total is kept apart from the arrived bytes, because each poll empties those. With a
        // limit of 10, pieces of 6 and 4 bytes pass, and one byte more ends the transfer.
        transfer.received_ += static_cast<int64_t>(count);
        // Taking less than was offered makes the library end the transfer.
        if (transfer.received_ > transfer.mostBodyBytes_) {
            transfer.isTooLong_ = true;
            return 0;
        }
        transfer.arrived.append(bytes, count);
        return count;
    }

    // Multi() also initialises libcurl as a whole, so this field has to stay above the easy
    // handle.
    CURLM* multi_ = Multi();
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    curl_mime* multipart_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] = "";
    int64_t mostBodyBytes_;
    int64_t received_ = 0;
    bool isTooLong_ = false;
    Clock::time_point startedAt_ = Clock::now();
};

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)) {}

HttpRequest::HttpRequest(std::string url, HttpForm form) : url_(std::move(url)), form_(std::move(form)) {}

HttpRequest::~HttpRequest() = default;

void HttpRequest::SetHeader(const std::string& name, const std::string& value) {
    // A line break would end the header early and turn the rest into lines of its own.
    if ((name + value).find_first_of("\r\n") != std::string::npos)
        throw Error(fmt::format("The header {} has a line break", name));
    headers_.Set(name, value);
}

void HttpRequest::SetRangeFrom(int64_t offset) { SetHeader("Range", fmt::format("bytes={}-", offset)); }

Ref<HttpRequest> HttpRequest::Send(Completion<Ref<HttpRequest>> onDone) {
    // The transfer exists while the request runs, and the done flag stays set afterwards, so the
    // two together cover every request already sent.
    if (transfer_ || done_) throw Error("A request can be sent only once");
    onDone_ = std::move(onDone);
    sentAt_ = heardAt_ = Time::UnscaledNow();
    transfer_ = std::make_unique<Transfer>(*this);
    running.Add(this);
    return this;
}

void HttpRequest::Abort() {
    if (!transfer_) return;
    // Cleared first, because Finish calls whatever completion it still finds.
    onDone_ = {};
    Finish("Request aborted");
}

void HttpRequest::SetPatience(double realSeconds) { patience = std::chrono::duration<double>(realSeconds); }

void HttpRequest::SetOffline(bool offline) { isOffline = offline; }
bool HttpRequest::IsOffline() { return isOffline; }

void HttpRequest::PollAll() {
    if (running.IsEmpty()) return;
    Transfer::PumpAll();
    const auto isWorthWaitingFor = [](const Ref<HttpRequest>& request) {
        return request->transfer_->IsWorthWaitingFor();
    };
    // Each turn sleeps for up to 5 ms, or less when a socket has something to do. The loop ends
    // once each running request has an outcome or has outlived the patience.
    while (std::ranges::any_of(running, isWorthWaitingFor)) {
        curl_multi_poll(Multi(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
        Transfer::PumpAll();
    }
    // Receivers and completions may send or abort requests, which changes the running list, so the
    // loop walks a snapshot. A request aborted by an earlier one's callback is still in it and is
    // skipped by its done flag.
    for (const Ref<HttpRequest>& request : running.Snapshot()) {
        if (!request->done_) Guard("HTTP reply", [&] { request->Poll(); });
    }
}

void HttpRequest::Poll() {
    const double now = Time::UnscaledNow();
    // Read before PassBodyOn, which decides by it, and before Finish, which destroys the Transfer.
    status_ = transfer_->Status();
    // Only body bytes restart the idle clock, not headers.
    if (!transfer_->arrived.empty()) heardAt_ = now;
    // An outcome without bytes goes through as well, so that a receiver gets its OnBodyStart for
    // an empty 2xx reply.
    if (!transfer_->arrived.empty() || transfer_->outcome) PassBodyOn();
    if (done_) return;

    // The outcome comes before the limits, so a reply that is complete by this poll does not count
    // as late. With a timeout of 10 and a start at 100, the first poll at 110 or later ends an
    // unfinished request.
    if (const std::optional<std::string> outcome = transfer_->outcome) {
        Finish(outcome->empty() && !IsSuccess(status_) ? fmt::format("HTTP status {}", status_) : *outcome);
    } else if ((timeoutSeconds > 0 && now - sentAt_ >= timeoutSeconds) ||
               (idleTimeoutSeconds > 0 && now - heardAt_ >= idleTimeoutSeconds)) {
        Finish("Request timeout");
    }
}

void HttpRequest::PassBodyOn() {
    // Taken out before the receiver runs, since the receiver may call Abort, which destroys the
    // Transfer. The checks of the done flag below are there for the same reason.
    const std::string bytes = std::exchange(transfer_->arrived, {});
    if (!receiver || !IsSuccess(status_)) {
        body_ += bytes;
        return;
    }
    std::string error;
    try {
        if (!std::exchange(bodyStarted_, true)) receiver->OnBodyStart(transfer_->BodyOffset(), transfer_->BodyLength());
        if (!done_ && !bytes.empty() && !receiver->OnBodyData(bytes)) error = "The receiver refused the data";
    } catch (const Error& failure) {
        error = failure.what();
    }
    if (!done_ && !error.empty()) Finish(error);
}

void HttpRequest::Finish(std::string error) {
    // The running list may hold the last reference, so this one keeps the request alive until the
    // completion has returned.
    const Ref<HttpRequest> self = this;
    done_ = true;
    error_ = std::move(error);
    transfer_.reset();
    running.Remove(self);
    // Runs last, when the result is settled and the Transfer is gone. The exchange empties the
    // member, so the completion is called at most once.
    if (const auto onDone = std::exchange(onDone_, {})) onDone(self);
}

FRAME_SYSTEM(Phase::Poll, HttpRequest::PollAll);

}  // namespace engine
