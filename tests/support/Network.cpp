#include "support/Network.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/Frames.h"

namespace support {

void KnowTokenAtTheStandIn(const std::string& token, const std::string& playerId) {
    using namespace engine;
    // The file holds the token's SHA-256 in lower-case hex, not the token: for player 7 it reads
    // {"tokens": {digest: "7"}}.
    const std::string digest = Hex::Lower(Crypto::Digest(Crypto::Hash::Sha256, token));
    Files::Write(Paths::Data("standin/server.json"),
                 Json::Object({{"tokens", Json::Object({{digest, playerId}})}}).Dump());
}
namespace {

using namespace engine;
using namespace std::chrono_literals;

/// Generous, because it only passes when a test is about to fail.
constexpr auto kLongestWait = 30s;

bool WaitUntil(const std::function<bool()>& condition) {
    // The condition is tested before the clock, so it runs at least once, and one that already
    // holds returns without a sleep.
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

/// Starts a silent program that dies with this process.
pid_t Start(std::vector<std::string> command) {
    // These pointers lead into the strings of `command`, which is taken by value and must stay
    // unchanged until `execvp` has read them.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const pid_t process = fork();
    if (process < 0) throw Error(fmt::format("Cannot start {}", command.front()));
    if (process > 0) return process;

    // Set in the child, because a fork does not pass this setting on; it then survives the exec of
    // an ordinary program.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int silence = open("/dev/null", O_WRONLY);
    dup2(silence, STDOUT_FILENO);
    dup2(silence, STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only when `execvp` fails. `_exit` keeps the child from running the exit handlers and
    // flushing the output buffers it copied from the test process.
    _exit(EXIT_FAILURE);
}

void Run(const std::vector<std::string>& command) {
    int status = 0;
    waitpid(Start(command), &status, 0);
    // This is the raw wait status, which is nonzero for a failing exit code and for death by a
    // signal alike.
    if (status != 0) throw Error(fmt::format("{} failed", command.front()));
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

bool IsListening(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    const bool connected = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

}  // namespace

bool RunUntilAnswered(const std::function<bool()>& condition) {
    return WaitUntil([&] {
        // Frames run before each check, so the condition sees what they brought in.
        RunFrames();
        return condition();
    });
}

int UnusedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Binding to port 0 lets the system pick a free port, and `getsockname` reads back which one.
    // The probe is closed before the return, so that the caller can bind the port itself.
    const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    if (!found) throw Error("No loopback port is free");
    return ntohs(address.sin_port);
}

const Certificate& Certificate::Localhost() {
    // Made again for each test's data folder, since the folder of the test that made it first goes when it ends.
    static Certificate certificate;
    const Certificate wanted{Paths::Data("tls/localhost.crt"), Paths::Data("tls/localhost.key")};
    if (certificate.file != wanted.file || !Files::Exists(wanted.file) || !Files::Exists(wanted.keyFile)) {
        Files::CreateFolder(Paths::Data("tls"));
        Run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc", "-subj",
             "/CN=localhost", "-addext", "subjectAltName=DNS:localhost", "-out", wanted.file, "-keyout",
             wanted.keyFile});
        // Remembered only after openssl has succeeded, so a failed attempt is made again on the
        // next call. Callers hold a reference to this one object, and its paths change when a
        // later test has another folder.
        certificate = wanted;
    }
    return certificate;
}

Broker::Broker(const Options& options) : port_(UnusedPort()) {
    // The port in the name keeps the files of two brokers in one test apart.
    const std::string folder = Paths::Data(fmt::format("broker{}", port_));
    // Started by root, the broker would change to a user who cannot read the test's files.
    std::string configuration = fmt::format("user {}\nlistener {} 127.0.0.1\nallow_anonymous {}\n",
                                            getpwuid(geteuid())->pw_name, port_, options.userName.empty());
    if (options.encrypted) {
        const Certificate& certificate = Certificate::Localhost();
        configuration += fmt::format("certfile {}\nkeyfile {}\n", certificate.file, certificate.keyFile);
    }
    if (!options.userName.empty()) {
        Files::CreateFolder(folder);
        Run({"mosquitto_passwd", "-c", "-b", folder + "/passwords", options.userName, options.password});
        configuration += fmt::format("password_file {}/passwords\n", folder);
    }
    Files::Write(folder + "/broker.conf", configuration);

    process_ = Start({"/usr/sbin/mosquitto", "-c", folder + "/broker.conf"});
    if (!WaitUntil([&] { return IsListening(port_); })) {
        // The destructor does not run for an object whose constructor throws, so the child is
        // ended here.
        Stop();
        throw Error("The broker did not start");
    }
}

void Broker::Stop() {
    // Makes a second call, such as the destructor's after an explicit stop, do nothing. With 0,
    // `kill` would signal the whole process group of the test.
    if (process_ == 0) return;
    kill(process_, SIGKILL);
    // Waiting reaps the child, and its sockets are closed by the time this returns.
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

TcpPeer::TcpPeer() : port_(UnusedPort()), listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    const sockaddr_in address = Loopback(port_);
    if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 1) != 0)
        throw Error("Cannot listen on a loopback port");
}

TcpPeer::~TcpPeer() {
    close(connection_);
    close(listener_);
}

std::string TcpPeer::Take(size_t count) {
    const bool arrived = RunUntilAnswered([&] {
        // The listener does not block: until a client comes, `accept` gives -1, `recv` on that
        // fails too, and the next round tries again. After that the first client is kept.
        if (connection_ < 0) connection_ = accept(listener_, nullptr, nullptr);
        char block[1024];
        // The accepted socket does not inherit the listener's non-blocking mode on Linux, hence
        // the flag on each read.
        if (const ssize_t size = recv(connection_, block, sizeof block, MSG_DONTWAIT); size > 0)
            received_.append(block, size);
        return received_.size() >= count;
    });
    if (!arrived) throw Error("The client has sent too little");
    const std::string bytes = received_.substr(0, count);
    // Surplus bytes wait for the next call: with 10 received, taking 4 leaves 6.
    received_.erase(0, count);
    return bytes;
}

// Without the flag, writing to a connection the client has closed would raise SIGPIPE and end the
// test process.
void TcpPeer::Send(std::string_view bytes) const { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

}  // namespace support
