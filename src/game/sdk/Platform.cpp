#include "game/sdk/Platform.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"

namespace game {
namespace {

/// A digest, so that the machine's own id never leaves it. Each data folder counts as a device.
std::string DeviceUniqueIdentifier() {
    const std::string machineFile = "/etc/machine-id";
    const std::string machine = Files::Exists(machineFile) ? Files::Read(machineFile) : "";
    return Hex::Lower(Crypto::Hmac(Crypto::Hash::Md5, Paths::Data(), machine));
}

}  // namespace

void Platform::Init() {
    UserID = DeviceUniqueIdentifier();
    Server_Address = Settings::GetString("server.address");
    Server_Ip = Settings::GetString("server.ip");
}

bool Platform::IsProductionServer() const { return Server_Ip == Settings::GetString("server.productionIp"); }

}  // namespace game
