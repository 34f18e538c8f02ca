#include "apps/bench/Figure.h"
#include "standin/server/Services.h"

/// What every run, and every test that has a host, pays for the built-in server.
FIGURE(server_start_stop_ms) {
    const auto startAndStop = [] {
        standin::Server server;
        standin::OpenServices(server);
    };
    return bench::ElapsedSeconds(startAndStop) * 1000;
}
