#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Ref.h"

namespace engine {

/// Texts, numbers and flags. A byte array travels as a text.
using JavaArguments = std::vector<Json>;

/// An object on the device's side of the bridge.
class JavaPeer : public Object {
public:
    /// Null for a method without a result. Throws `Error` for an unknown method or wrong arguments.
    virtual Json Invoke(std::string_view method, const JavaArguments& arguments) = 0;
};

/// The game's handle to a peer. Unbound, it ignores commands and answers false or an empty text. So does a call that
/// fails, which is reported.
class JavaObject {
public:
    /// Stays unbound when the device has no such object.
    void Bind(std::string_view className, std::string_view staticField);

    void Call(std::string_view method, const JavaArguments& arguments = {}) const { Invoke(method, arguments); }
    bool CallBool(std::string_view method, const JavaArguments& arguments = {}) const;
    std::string CallText(std::string_view method, const JavaArguments& arguments = {}) const;

private:
    Json Invoke(std::string_view method, const JavaArguments& arguments) const;

    Weak<JavaPeer> peer_;
};

/// What the device's side does: it offers objects, and answers by message.
namespace JavaBridge {

/// Makes `peer` the value of a static field for as long as the caller keeps it alive.
void Offer(std::string_view className, std::string_view staticField, const Ref<JavaPeer>& peer);
/// Calls the described method of a component on the entity of that name, at the start of the next frame. Messages keep
/// their order.
void SendMessage(std::string entityName, std::string method, std::string text = {});

}  // namespace JavaBridge

}  // namespace engine
