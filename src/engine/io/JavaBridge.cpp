/*
 * Connects game code with objects of the device's side in both directions. Offer enters a peer
 * under its class and field name, Bind looks it up, and the calls of JavaObject run through Invoke
 * at once. The way back is delayed: SendMessage only queues, and DeliverMessages hands the queue
 * to the entities in the Poll phase. The queue has no lock, so both belong on one thread.
 */
#include "engine/io/JavaBridge.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Message {
    std::string entityName;
    std::string method;
    std::string text;
};

std::map<std::string, Weak<JavaPeer>> peers;
std::vector<Message> messages;

std::string FieldPath(std::string_view className, std::string_view staticField) {
    return fmt::format("{}.{}", className, staticField);
}

// The text stays out of the log, since it may hold a token or a secret.
void Deliver(const Message& message) {
    Log::Info("message {} for {}", message.method, message.entityName);
    const Ref<Entity> receiver = Scene::Find(message.entityName);
    if (!receiver || !receiver->CallMethod(message.method, message.text)) {
        Log::Info("nothing on {} receives {}", message.entityName, message.method);
    }
}

void DeliverMessages() {
    // Emptying the queue first lets a receiver send messages while the loop runs; those wait for
    // the next delivery.
    for (const Message& message : std::exchange(messages, {})) Guard(message.method, [&] { Deliver(message); });
}

}  // namespace

FRAME_SYSTEM(Phase::Poll, DeliverMessages);

void JavaObject::Bind(std::string_view className, std::string_view staticField) {
    // Takes what the table holds at this moment, so Offer has to come before Bind.
    peer_ = peers[FieldPath(className, staticField)];
}

bool JavaObject::CallBool(std::string_view method, const JavaArguments& arguments) const {
    const Json result = Invoke(method, arguments);
    // Nothing is converted: a result of 1 counts as false.
    return result.IsBool() && result.AsBool();
}

std::string JavaObject::CallText(std::string_view method, const JavaArguments& arguments) const {
    const Json result = Invoke(method, arguments);
    return result.IsString() ? result.AsString() : "";
}

Json JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const {
    Json result;
    // Without a peer the result keeps its default, which CallBool turns into false and CallText
    // into an empty text.
    if (peer_) Guard(method, [&] { result = peer_->Invoke(method, arguments); });
    return result;
}

void JavaBridge::Offer(std::string_view className, std::string_view staticField, const Ref<JavaPeer>& peer) {
    peers[FieldPath(className, staticField)] = peer;
}

void JavaBridge::SendMessage(std::string entityName, std::string method, std::string text) {
    messages.push_back({std::move(entityName), std::move(method), std::move(text)});
}

}  // namespace engine
