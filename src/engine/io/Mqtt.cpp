/*
 * Keeps MQTT connections on threads of their own and reports to listeners only from the frame
 * loop. Connect creates a Session, whose thread configures mosquitto, connects and loops until a
 * failure or a stop request. Its callbacks queue events under a mutex, and Poll takes them out on
 * the frame's side and calls the listeners. The queue and the mosquitto handle are what the two
 * sides share; the accepted flag and the failure text belong to the thread, the client's connected
 * flag to the frame's side.
 */
#include "engine/io/Mqtt.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include <mosquitto.h>
#include <openssl/crypto.h>
#include <poll.h>

#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Also bounds how long a quiet session takes to notice a stop request.
constexpr int kLoopMilliseconds = 20;
constexpr int kVerifyPeer = 1;
/// How long an orderly end may take to send what is still queued.
constexpr std::chrono::milliseconds kFarewellTime(200);

List<Weak<MqttClient>> clients;

void StartLibrary() {
    static const struct Library {
        Library() {
            // Starting OpenSSL first makes it the last to go at exit, after the sessions' threads.
            OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
            mosquitto_lib_init();
        }
        ~Library() {
            // The sessions' threads still use the library, so they have to be gone before the
            // cleanup.
            for (const Weak<MqttClient>& client : clients) {
                if (client) client->Disconnect();
            }
            mosquitto_lib_cleanup();
        }
    } library;
}

}  // namespace

/// One attempt and the connection that follows, run by a thread that queues what happens.
class MqttClient::Session {
public:
    // Ended is the last event of a session, because the thread queues it after Run has returned.
    struct Event {
        enum class Kind { Connected, Message, Ended } kind;
        std::string topic;
        std::string text;  ///< The payload, or the reason for the end.
    };

    explicit Session(const MqttOptions& options)
        : options_(options),
          handle_(mosquitto_new(options.clientId.empty() ? nullptr : options.clientId.c_str(), true, this),
                  mosquitto_destroy),
          thread_([this](const std::stop_token& stop) { Queue({Event::Kind::Ended, "", Run(stop)}); }) {}

    mosquitto* Handle() const { return handle_.get(); }

    std::optional<Event> NextEvent() {
        const std::lock_guard lock(mutex_);
        if (events_.empty()) return std::nullopt;
        Event event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

private:
    /// Returns why the session ended.
    std::string Run(const std::stop_token& stop) {
        if (!handle_) return "The client id is not valid";
        // Limits only the wait for the broker's acceptance; an accepted connection may last for
        // any time.
        const auto deadline = Clock::now() + std::chrono::duration<double>(options_.timeoutSeconds);
        int result = Configure();
        if (result == MOSQ_ERR_SUCCESS) {
            result = mosquitto_connect_async(Handle(), options_.host.c_str(), options_.port, options_.keepAliveSeconds);
        }
        // Three things end the loop: an error code of the library, a failure text set by a
        // callback, and a stop request from the destructor of the thread.
        while (result == MOSQ_ERR_SUCCESS && failure_.empty() && !stop.stop_requested()) {
            if (!accepted_ && Clock::now() > deadline) return "The broker did not answer in time";
            result = mosquitto_loop(Handle(), kLoopMilliseconds, 1);
            if (!accepted_ && result == MOSQ_ERR_SUCCESS && IsHungUp()) result = MOSQ_ERR_CONN_REFUSED;
        }
        // Reached after a stop request, and also when a callback gave up on a connection that
        // still works, as for a message that is too long.
        if (accepted_ && result == MOSQ_ERR_SUCCESS) SayFarewell();
        // A callback's text is more precise than the library's code, so it takes precedence.
        return failure_.empty() ? mosquitto_strerror(result) : failure_;
    }

    int Configure() {
        // Publish and Subscribe use the handle from another thread than the one that loops, and
        // the library has to be told so.
        mosquitto_threaded_set(Handle(), true);
        mosquitto_int_option(Handle(), MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V31);
        mosquitto_int_option(Handle(), MOSQ_OPT_TCP_NODELAY, 1);
        mosquitto_connect_callback_set(Handle(), OnAnswer);
        mosquitto_message_callback_set(Handle(), OnMessage);
        mosquitto_log_callback_set(Handle(), OnLog);
        if (!options_.userName.empty()) {
            const int result =
                mosquitto_username_pw_set(Handle(), options_.userName.c_str(), options_.password.c_str());
            if (result != MOSQ_ERR_SUCCESS) return result;
        }
        return options_.encrypted ? ConfigureTls() : MOSQ_ERR_SUCCESS;
    }

    int ConfigureTls() {
        const int result = options_.caFile.empty() ? mosquitto_int_option(Handle(), MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                                                   : mosquitto_tls_set(Handle(), options_.caFile.c_str(), nullptr,
                                                                       nullptr, nullptr, nullptr);
        return result != MOSQ_ERR_SUCCESS ? result : mosquitto_tls_opts_set(Handle(), kVerifyPeer, nullptr, nullptr);
    }

    /// The library would go on with a TLS handshake over a dead socket for ever.
    bool IsHungUp() const {
        // No events are asked for, since poll reports a hang-up unasked. Before there is a socket
        // the descriptor is -1, which poll skips, so the answer is false.
        pollfd socket{.fd = mosquitto_socket(Handle())};
        return poll(&socket, 1, 0) > 0 && (socket.revents & POLLHUP);
    }

    void SayFarewell() {
        const auto deadline = Clock::now() + kFarewellTime;
        // This only queues the farewell, so the loop below goes on until nothing is left to write,
        // an error comes up or 200 ms have passed. Destroying a session can therefore hold up its
        // caller for about that long.
        int result = mosquitto_disconnect(Handle());
        while (result == MOSQ_ERR_SUCCESS && mosquitto_want_write(Handle()) && Clock::now() < deadline) {
            result = mosquitto_loop(Handle(), kLoopMilliseconds, 1);
        }
    }

    void Queue(Event event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    static void OnAnswer(mosquitto*, void* self, int code) {
        auto& session = *static_cast<Session*>(self);
        session.accepted_ = code == 0;
        if (session.accepted_) {
            session.Queue({Event::Kind::Connected});
        } else {
            // A text here ends the loop in Run.
            session.failure_ = mosquitto_connack_string(code);
        }
    }

    static void OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
        auto& session = *static_cast<Session*>(self);
        // The library may hand over what followed in the same read before the loop ends.
        if (!session.failure_.empty()) return;
        // A message of exactly the limit still passes.
        if (message->payloadlen > session.options_.mostMessageBytes) {
            session.failure_ = fmt::format("A message is longer than {} bytes", session.options_.mostMessageBytes);
            return;
        }
        const auto* payload = static_cast<const char*>(message->payload);
        // The library frees the message after the callback, so topic and payload are copied. The
        // payload goes by its length, since it may hold zero bytes and has no terminator.
        session.Queue({Event::Kind::Message, message->topic, {payload, payload + message->payloadlen}});
    }

    /// The library says why a TLS handshake failed only in its log.
    static void OnLog(mosquitto*, void* self, int level, const char* text) {
        if (level != MOSQ_LOG_ERR) return;
        auto& session = *static_cast<Session*>(self);
        // The first error is kept. Once the broker has accepted, log lines no longer end the
        // session.
        if (!session.accepted_ && session.failure_.empty()) session.failure_ = text;
    }

    // A copy, because the thread reads the options long after Connect has returned.
    const MqttOptions options_;
    const std::unique_ptr<mosquitto, void (*)(mosquitto*)> handle_;
    bool accepted_ = false;
    std::string failure_;
    std::mutex mutex_;
    std::deque<Event> events_;
    std::jthread thread_;  // Last, so that it starts after and ends before everything it uses.
};

MqttClient::MqttClient() { StartLibrary(); }

MqttClient::~MqttClient() = default;

void MqttClient::Connect(const MqttOptions& options) {
    // Joins the old session's thread before a new one starts, and drops the events it still had
    // queued.
    Disconnect();
    session_ = std::make_unique<Session>(options);
    // Connecting again must not list the client twice, or it would be polled twice a frame.
    if (!clients.Contains(this)) clients.Add(this);
}

void MqttClient::Disconnect() {
    connected_ = false;
    // Asks the thread to stop and waits for it. No listener is called, as the Ended event goes
    // down with the queue.
    session_.reset();
}

bool MqttClient::Publish(const std::string& topic, const std::string& payload, Quality quality) {
    // The flag is set when Poll handles the Connected event, so until then this answers false even
    // if the broker has already accepted. True means that the library took the message, not that
    // it arrived.
    return connected_ && mosquitto_publish(session_->Handle(), nullptr, topic.c_str(), static_cast<int>(payload.size()),
                                           payload.data(), static_cast<int>(quality), false) == MOSQ_ERR_SUCCESS;
}

bool MqttClient::Subscribe(const std::string& topicFilter, Quality quality) {
    return connected_ && mosquitto_subscribe(session_->Handle(), nullptr, topicFilter.c_str(),
                                             static_cast<int>(quality)) == MOSQ_ERR_SUCCESS;
}

void MqttClient::PollAll() {
    // Drops clients that are gone or disconnected; Connect adds them again.
    clients.RemoveIf([](const Weak<MqttClient>& client) { return !client || !client->session_; });
    // A listener may connect another client, which adds to the list, so the loop walks a snapshot.
    for (const Weak<MqttClient>& client : clients.Snapshot()) {
        if (client) Guard("MQTT event", [&] { client->Poll(); });
    }
}

void MqttClient::Poll() {
    // A listener may disconnect, or connect anew, so the session is looked up for every event.
    while (const auto event = session_ ? session_->NextEvent() : std::nullopt) {
        switch (event->kind) {
            case Session::Event::Kind::Connected:
                connected_ = true;
                onConnected();
                break;
            case Session::Event::Kind::Message: onMessage(event->topic, event->text); break;
            case Session::Event::Kind::Ended: {
                // Saved first, because Disconnect clears the flag that tells a lost connection
                // from a failed attempt.
                const bool wasConnected = connected_;
                // Comes before the listener, which may call Connect at once; the loop then goes on
                // with the new session's events.
                Disconnect();
                wasConnected ? onConnectionLost() : onConnectFailed(event->text);
                break;
            }
        }
    }
}

FRAME_SYSTEM(Phase::Poll, MqttClient::PollAll);

}  // namespace engine
