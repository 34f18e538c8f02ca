#pragma once

#include <functional>
#include <map>

#include "engine/Engine.h"
#include "engine/io/JavaBridge.h"

namespace standin {

/// One class of the simulated SDK: a table of methods that answer the game by message.
class SdkService : public engine::JavaPeer {
public:
    engine::Json Invoke(std::string_view method, const engine::JavaArguments& arguments) override;

protected:
    using Json = engine::Json;
    using Arguments = const engine::JavaArguments&;

    void Command(std::string name, std::function<void(Arguments)> run);
    void Query(std::string name, std::function<Json()> answer);
    /// Accepts methods that have no effect on a desktop.
    void Ignore(std::initializer_list<std::string> names);

    /// Reaches the game in the next frame.
    static void Reply(std::string method, std::string text = {});
    /// Unguessable, and independent of the game's seed.
    static std::string NewToken();

private:
    std::map<std::string, std::function<Json(Arguments)>, std::less<>> methods_;
};

/// Null when the file is missing or damaged. A damaged file is set aside, with a warning, for whoever wants to mend it.
engine::Json ReadServiceFile(std::string_view name);
void WriteServiceFile(std::string_view name, const engine::Json& content);

/// What a service remembers between runs, in a file of the data folder that only its owner can read.
template <class Record>
class Remembered : public Record {
public:
    explicit Remembered(std::string name) : name_(std::move(name)) {
        const engine::Json stored = ReadServiceFile(name_);
        if (stored.IsObject()) Record::operator=(engine::FromJson<Record>(stored));
    }

    void Save() const { WriteServiceFile(name_, engine::ToJson<Record>(*this)); }

private:
    std::string name_;
};

}  // namespace standin
