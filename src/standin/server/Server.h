#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace standin {

using TextMap = engine::OrderedMap<std::string, std::string>;

struct Request {
    std::string method;
    /// Decoded, and without the query: "/game/api/v1/user/login".
    std::string path;
    /// What follows the prefix of the route.
    std::string rest;
    /// The query and the form together, uploaded files included.
    TextMap fields;
    /// By their names in lower case.
    TextMap headers;
    /// As it came: a plain form's fields in the order that they were sent.
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    TextMap headers;

    static Reply Of(const engine::Json& json) { return {.body = json.Dump(), .contentType = "application/json"}; }
    static Reply NotFound() { return {.status = 404, .body = "Not found"}; }
};

/// How a test makes a route misbehave.
struct Fault {
    /// Answers with this status and an error page; the route does not run.
    int status = 0;
    /// Answers with this instead; the route does not run.
    std::optional<std::string> body;
    /// Sends nothing until the faults are cleared.
    bool stall = false;
    /// Sends the whole body whatever range was asked for.
    bool ignoreRange = false;
    /// Hangs up after this many bytes of the body. The route has run.
    std::optional<size_t> cutAfter;
    /// How many requests it spoils.
    int times = std::numeric_limits<int>::max();
};

/// The stand-in's HTTP server, on a free loopback port for as long as it exists. It honours ranges by itself.
///
/// Handlers run one at a time on the server's threads, so they may keep plain state and read `DateTime::Now`, but must
/// leave alone `Object`s, `Random` and `Settings`. An exception becomes status 500.
class Server {
public:
    using Handler = std::function<Reply(const Request&)>;

    Server();
    ~Server();

    /// "http://127.0.0.1:port", to which paths are appended.
    const std::string& Address() const;
    /// Serves GET and POST for a path or, when it ends with a slash, for all below it. The longest match wins, and a
    /// route replaces an earlier one of the same path.
    void Route(const std::string& path, Handler handler);
    /// The paths that have a route, in order.
    engine::List<std::string> Routes() const;

    /// Spoils the requests whose path contains `pathPart`. The fault added first wins.
    void AddFault(std::string pathPart, Fault fault);
    void ClearFaults();
    /// The latest requests whose path contains `pathPart`, oldest first.
    engine::List<Request> Received(std::string_view pathPart = {}) const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace standin
