#pragma once

#include "engine/Engine.h"
#include "engine/io/JavaBridge.h"

namespace standin {

/// A simulation of the phone's SDK, offered to the game for as long as this lives. It keeps its state in the folder
/// "sdk" of the data folder. `Prompt` decides how its requests end.
class DeviceSdk {
public:
    DeviceSdk();

private:
    void Offer(std::string_view className, std::string_view staticField, const engine::Ref<engine::JavaPeer>& service);

    engine::List<engine::Ref<engine::JavaPeer>> services_;
};

}  // namespace standin
