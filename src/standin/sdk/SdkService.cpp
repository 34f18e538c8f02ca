#include "standin/sdk/SdkService.h"

#include "engine/base/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/data/store/DataMgr.h"
#include "game/sdk/SDKMgr.h"

namespace standin {

using namespace engine;

namespace {

constexpr int kTokenBytes = 12;

std::string ServiceFile(std::string_view name) { return Paths::Data(fmt::format("sdk/{}.json", name)); }

}  // namespace

Json SdkService::Invoke(std::string_view method, const JavaArguments& arguments) {
    const auto found = methods_.find(method);
    if (found == methods_.end()) throw Error(fmt::format("{} has no method {}", TypeName(typeid(*this)), method));
    return found->second(arguments);
}

void SdkService::Command(std::string name, std::function<void(Arguments)> run) {
    methods_[std::move(name)] = [run = std::move(run)](Arguments arguments) {
        run(arguments);
        return Json();
    };
}

void SdkService::Query(std::string name, std::function<Json()> answer) {
    methods_[std::move(name)] = [answer = std::move(answer)](Arguments) { return answer(); };
}

void SdkService::Ignore(std::initializer_list<std::string> names) {
    for (const std::string& name : names) Command(name, [](Arguments) {});
}

void SdkService::Reply(std::string method, std::string text) {
    JavaBridge::SendMessage(game::SDKMgr::kReceiverName, std::move(method), std::move(text));
}

std::string SdkService::NewToken() { return Hex::Lower(Crypto::RandomBytes(kTokenBytes)); }

Json ReadServiceFile(std::string_view name) {
    const std::string file = ServiceFile(name);
    if (!Files::Exists(file)) return Json();
    Json stored = Json::TryParse(Files::ReadText(file));
    if (stored.IsObject()) return stored;
    // What a damaged file held, the orders a store owes among it, must not go with the next write over it.
    const std::string kept = Files::SetAside(file);
    Log::Warning("{} is not a JSON object. It was kept as {}, and the device's service starts afresh.", file, kept);
    return Json();
}

void WriteServiceFile(std::string_view name, const Json& content) {
    // What the game saved before it called the service is in the save before the service's own record changes.
    game::DataMgr::Instance().CommitFrame();
    Files::Write(ServiceFile(name), content.Dump(2), {.ownerOnly = true});
    game::DataMgr::Instance().CountCommit();
}

}  // namespace standin
