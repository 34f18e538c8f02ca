#pragma once

#include <string>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace support {

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server)
        : server_(server),
          port_(server.bind_to_any_port("127.0.0.1")),
          thread_([this] { server_.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { server_.stop(); }

    std::string Url(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return fmt::format("{}:{}{}", origin, port_, path);
    }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

}  // namespace support
