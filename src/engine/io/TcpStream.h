#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A TCP connection that never blocks once it is made. It closes with the object.
class TcpStream {
public:
    /// Connects to a numeric IPv4 address before returning; throws `Error` when that fails.
    TcpStream(const std::string& ip, int port);
    TcpStream(const TcpStream&) = delete;
    TcpStream& operator=(const TcpStream&) = delete;
    ~TcpStream() { Close(); }

    /// False once either side has closed it, or it has failed.
    bool IsOpen() const { return socket_ >= 0; }
    /// Sends what the network takes now, and keeps the rest for later calls.
    void Send(std::string_view bytes);
    /// What has arrived since the last call.
    std::string Receive();
    void Close();

private:
    void CloseUnlessBusy();

    int socket_ = -1;
    std::string unsent_;
};

}  // namespace engine
