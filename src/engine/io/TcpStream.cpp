/*
 * Connects with a blocking call, then sends and receives with a flag on each call that forbids
 * waiting. Bytes that the network does not take stay in a queue, which both Send and Receive try
 * to empty. After the constructor, a failure shows as a closed stream, not as an exception.
 */
#include "engine/io/TcpStream.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace engine {

TcpStream::TcpStream(const std::string& ip, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) throw Error(ip + " is no IPv4 address");
    socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
    // The text is taken before Close, which may change errno. Close is called by hand because a
    // constructor that throws runs no destructor.
    const std::string cause = std::strerror(errno);
    Close();
    throw Error(cause);
}

void TcpStream::Send(std::string_view bytes) {
    unsent_ += bytes;
    if (!IsOpen() || unsent_.empty()) return;
    // Without MSG_NOSIGNAL, writing to a connection that the peer has closed could end the process
    // with SIGPIPE.
    const ssize_t sent = send(socket_, unsent_.data(), unsent_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0) return CloseUnlessBusy();
    unsent_.erase(0, static_cast<size_t>(sent));
}

std::string TcpStream::Receive() {
    // Lets a caller that only receives still push out the queue.
    Send({});
    std::string received;
    char buffer[2048];
    while (IsOpen()) {
        const ssize_t count = recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count == 0) Close();
        if (count < 0) CloseUnlessBusy();
        if (count <= 0) break;
        received.append(buffer, static_cast<size_t>(count));
    }
    return received;
}

// Must directly follow the failed call, while errno is still its own.
void TcpStream::CloseUnlessBusy() {
    if (errno != EAGAIN && errno != EINTR) Close();
}

void TcpStream::Close() {
    if (IsOpen()) close(std::exchange(socket_, -1));
}

}  // namespace engine
