#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

namespace support {

/// Steps frames, giving peers real time to answer, until the condition holds. False when it never does.
bool RunUntilAnswered(const std::function<bool()>& condition);

/// Before the game starts: the stand-in server will take `token` as the bearer token of player `playerId`.
void KnowTokenAtTheStandIn(const std::string& token, const std::string& playerId);

/// A loopback port on which nothing listens.
int UnusedPort();

/// The far end of one TCP connection, on a free loopback port. It never blocks.
class TcpPeer {
public:
    TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;
    ~TcpPeer();

    int Port() const { return port_; }
    /// Steps frames until `count` bytes have come, and takes them. Throws when they never do.
    std::string Take(size_t count);
    /// Only after something was taken.
    void Send(std::string_view bytes) const;

private:
    int port_;
    int listener_;
    int connection_ = -1;
    std::string received_;
};

/// A self-signed certificate for "localhost" alone, made on first use in the test's data folder.
struct Certificate {
    std::string file;
    std::string keyFile;

    static const Certificate& Localhost();
};

/// A real MQTT broker on a free loopback port, which lives as long as this object.
class Broker {
public:
    struct Options {
        bool encrypted = false;  ///< With Certificate::Localhost().
        std::string userName;    ///< Empty lets anybody in.
        std::string password;
    };

    Broker() : Broker(Options()) {}
    explicit Broker(const Options& options);
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;
    ~Broker() { Stop(); }

    int Port() const { return port_; }
    /// Drops every connection.
    void Stop();

private:
    int port_;
    pid_t process_ = 0;
};

}  // namespace support
