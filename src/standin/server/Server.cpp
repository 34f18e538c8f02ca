/*
 * Answers HTTP requests on a loopback port from a pool of threads. Each request is translated,
 * remembered, matched against the faults and then answered by a fault or by the route that fits;
 * only then is its range cut out and the reply sent. One mutex guards the routes, the faults and
 * the remembered requests, and it is held while a handler runs, so a handler must not call back
 * into `Route`, `Routes`, `AddFault`, `ClearFaults` or `Received`.
 */
#include "standin/server/Server.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace standin {

using namespace engine;

namespace {

constexpr char kLoopback[] = "127.0.0.1";
/// Room for every download that the game runs at once, and for its other requests beside them.
constexpr int kThreads = 16;
constexpr int kBacklog = 64;
constexpr size_t kRememberedRequests = 200;

Request Translate(const httplib::Request& raw) {
    Request request{.method = raw.method, .path = raw.path, .body = raw.body};
    for (const auto& [name, value] : raw.params) request.fields.Set(name, value);
    for (const auto& [name, file] : raw.files) request.fields.Set(name, file.content);
    for (const auto& [name, value] : raw.headers) request.headers.Set(ToLower(name), value);
    return request;
}

// The library gives "the last 300 bytes" as {-1, 300} and "from 200 on" as {200, -1}. Of a
// 1000-byte body these keep 700-999 and 200-999, and {900, 5000} is clipped to 900-999. A range
// that starts at 1000 has nothing to give and becomes status 416, as does any range of an empty
// body.
void KeepRange(Reply& reply, const httplib::Range& range) {
    const auto size = static_cast<ssize_t>(reply.body.size());
    const bool isSuffix = range.first < 0;
    const ssize_t first = isSuffix ? std::max<ssize_t>(size - range.second, 0) : range.first;
    const ssize_t last = isSuffix || range.second < 0 ? size - 1 : std::min(range.second, size - 1);
    if (first > last) {
        reply = {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", size)}}};
        return;
    }
    reply.status = 206;
    reply.headers.Set("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
    // Both ends are inclusive, hence the one more.
    reply.body = reply.body.substr(first, last - first + 1);
}

void Send(Reply reply, std::optional<size_t> cutAfter, httplib::Response& response) {
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    const size_t promised = reply.body.size();
    if (!cutAfter || *cutAfter >= promised) return response.set_content(reply.body, reply.contentType);

    // The length of the whole body is announced, but the provider writes only its start and then
    // reports failure, which makes the library drop the connection: 400 bytes of a promised 1000,
    // say. The lambda owns its bytes because the library calls it after `Send` has returned and
    // `reply` is gone.
    response.set_content_provider(promised, reply.contentType,
                                  [sent = reply.body.substr(0, *cutAfter)](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(sent.data(), sent.size());
                                      return false;
                                  });
}

}  // namespace

class Server::Implementation {
public:
    std::string address;

    // Shared with the server's threads
    std::mutex mutex;
    std::map<std::string, Handler> routes;
    List<std::pair<std::string, Fault>> faults;
    std::deque<Request> received;

    Implementation() {
        // Must come before the bind, during which the library calls the socket option callback
        // that fills `socket_`.
        Configure();
        const int port = http_.bind_to_any_port(kLoopback);
        if (port < 0) throw Error("cannot open a port for the built-in server");
        // The library's own backlog is so short that a burst of connections would be told to try again in a second.
        listen(socket_, kBacklog);
        // The socket listens already, so a client may use the address before the thread accepts
        // its first connection.
        address = fmt::format("http://{}:{}", kLoopback, port);
        listener_ = std::thread([this] { http_.listen_after_bind(); });
    }

    ~Implementation() {
        // A stalled request holds a pool thread, and the listener ends only when the pool has
        // finished, so without this the join below could wait for ever.
        ClearFaults();
        // Stopping a server that has not begun to run does nothing.
        while (!http_.is_running()) std::this_thread::yield();
        http_.stop();
        listener_.join();
    }

    void ClearFaults() {
        const std::lock_guard lock(mutex);
        faults.Clear();
        // Counted rather than flagged: a waiting request compares the count with the one it saw,
        // so it wakes even if new faults are added before it gets the mutex back.
        ++clearings_;
        cleared_.notify_all();
    }

private:
    void Configure() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // An idle connection would hold a thread, and with it the end of the run.
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        http_.set_socket_options([this](int socket) { socket_ = socket; });
        const auto serve = [this](const httplib::Request& raw, httplib::Response& response) { Serve(raw, response); };
        http_.Get(".*", serve).Post(".*", serve);
    }

    void Serve(const httplib::Request& raw, httplib::Response& response) {
        // Taken from the library, which would apply them to error pages too, and to replies that must ignore them.
        const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(raw).ranges, {});
        Request request = Translate(raw);

        std::unique_lock lock(mutex);
        // Remembered before any fault or route is looked up, so failed and unknown requests are
        // listed too, with `rest` still empty.
        received.push_back(request);
        if (received.size() > kRememberedRequests) received.pop_front();
        const Fault fault = TakeFault(request.path);
        // Waiting gives up the mutex, so other requests are served meanwhile. Once released, the
        // request goes on with its own copy of the fault, whose other fields still apply.
        if (fault.stall) cleared_.wait(lock, [this, before = clearings_] { return clearings_ != before; });
        Reply reply = Answer(request, fault);
        // Sending needs no shared state, and a slow client must not hold up the other requests.
        lock.unlock();

        // Error replies stay whole, and a request for several ranges gets the full body with
        // status 200. A cut is counted on what the range has left.
        if (reply.status == 200 && ranges.size() == 1 && !fault.ignoreRange) KeepRange(reply, ranges.front());
        Send(std::move(reply), fault.cutAfter, response);
    }

    // Spends one use of the first fault that fits and has any left. Of two that fit, the first
    // with `times` 1, the first request gets the one and the second request the other.
    Fault TakeFault(const std::string& path) {
        for (auto& [pathPart, fault] : faults) {
            if (fault.times <= 0 || !Contains(path, pathPart)) continue;
            --fault.times;
            return fault;
        }
        return {};
    }

    Reply Answer(Request& request, const Fault& fault) {
        // A fault with a status uses its body as the error page; one with a body alone answers
        // 200.
        if (fault.status != 0) return {.status = fault.status, .body = fault.body.value_or("Simulated failure")};
        if (fault.body) return {.body = *fault.body};

        // A path sorts after its prefixes, so going backwards meets the longest match first.
        for (auto route = routes.rbegin(); route != routes.rend(); ++route) {
            const auto& [path, handler] = *route;
            if (path.ends_with('/') ? !request.path.starts_with(path) : request.path != path) continue;
            // For the route "/content/", "/content/a/b.bin" leaves "a/b.bin"; an exact route
            // leaves nothing.
            request.rest = request.path.substr(path.size());
            try {
                return handler(request);
            } catch (const std::exception& error) {
                Log::Error("the built-in server failed on {}: {}", request.path, error.what());
                return {.status = 500, .body = error.what()};
            }
        }
        return Reply::NotFound();
    }

    httplib::Server http_;
    int socket_ = -1;
    std::thread listener_;
    std::condition_variable cleared_;
    int clearings_ = 0;
};

Server::Server() : implementation_(std::make_unique<Implementation>()) {}

// Defined here because `unique_ptr` needs the complete `Implementation` to delete it.
Server::~Server() = default;

const std::string& Server::Address() const { return implementation_->address; }

void Server::Route(const std::string& path, Handler handler) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->routes[path] = std::move(handler);
}

List<std::string> Server::Routes() const {
    const std::lock_guard lock(implementation_->mutex);
    List<std::string> paths;
    for (const auto& [path, handler] : implementation_->routes) paths.Add(path);
    return paths;
}

void Server::AddFault(std::string pathPart, Fault fault) {
    const std::lock_guard lock(implementation_->mutex);
    implementation_->faults.Add({std::move(pathPart), std::move(fault)});
}

void Server::ClearFaults() { implementation_->ClearFaults(); }

// The limit on remembered requests counts those of every path, so much other traffic can push out
// the ones asked for.
List<Request> Server::Received(std::string_view pathPart) const {
    const std::lock_guard lock(implementation_->mutex);
    const List<Request> all(implementation_->received.begin(), implementation_->received.end());
    return all.Where([&](const Request& request) { return Contains(request.path, pathPart); });
}

}  // namespace standin
