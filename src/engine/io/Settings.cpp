#include "engine/io/Settings.h"

#include <map>

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/FrameLoop.h"

namespace engine::Settings {
namespace {

std::string ShippedFile() { return Paths::Install("settings.json"); }

Json ReadObject(const std::string& file) {
    Json settings = Json::Parse(Files::ReadText(file), file);
    if (!settings.IsObject()) throw Error(fmt::format("{}: the settings must be a JSON object", file));
    return settings;
}

Json Shipped() {
    // The content compiler runs before anything is installed, and overlays the source file instead.
    return Files::Exists(ShippedFile()) ? ReadObject(ShippedFile()) : Json::Object();
}

std::map<std::string, std::string, std::less<>>& Origins();

/// The shipped settings of the install folder, which a run may name only once it has begun.
Json& Current() {
    static std::string shippedFile = ShippedFile();
    static Json current = Shipped();
    if (shippedFile != ShippedFile()) {
        shippedFile = ShippedFile();
        current = Shipped();
        Origins().clear();
    }
    return current;
}

/// The file that last set each setting laid over the shipped ones, by its dotted key, so that a complaint about a
/// setting names the file to mend. An empty file is the program itself.
std::map<std::string, std::string, std::less<>>& Origins() {
    static std::map<std::string, std::string, std::less<>> origins;
    return origins;
}

/// The file that a setting, or the group that holds it, comes from.
std::string FileOf(std::string_view key) {
    for (std::string_view prefix = key; !prefix.empty();) {
        if (const auto found = Origins().find(prefix); found != Origins().end() && !found->second.empty()) {
            return found->second;
        }
        const size_t dot = prefix.rfind('.');
        prefix = dot == prefix.npos ? std::string_view() : prefix.substr(0, dot);
    }
    return ShippedFile();
}

void Forget(const std::string& key) {
    const std::string below = key + ".";
    for (auto each = Origins().lower_bound(below); each != Origins().end() && each->first.starts_with(below);) {
        each = Origins().erase(each);
    }
}

/// What a run lays over the shipped settings ends with it. A run that follows in the same process (a test's second
/// launch, the random player after a quit) would otherwise find the addresses of the last run's built-in server, which
/// has gone, and start none of its own.
void EndWithTheRun() {
    static bool isPending = false;
    if (std::exchange(isPending, true)) return;
    FrameLoop::AtShutdown([] {
        isPending = false;
        Current() = Shipped();
        Origins().clear();
    });
}

/// In the words of the complaints about a setting of the wrong kind.
std::string_view KindOf(const Json& value) {
    if (value.IsBool()) return "true or false";
    if (value.IsInteger()) return "a whole number";
    if (value.IsNumber()) return "a number";
    if (value.IsString()) return "a text";
    if (value.IsArray()) return "a list";
    return "a value";
}

/// Whether a value laid over `shipped` can be read as the shipped one is. A wrong one would be found out only when the
/// setting is read, in the middle of the run.
bool IsOfKind(const Json& value, const Json& shipped) {
    if (shipped.IsNull()) return true;
    if (shipped.IsNumber() && !shipped.IsInteger()) return value.IsNumber();
    return KindOf(value) == KindOf(shipped);
}

/// A file that put a single value where a group belongs, or the reverse, would only be found out later, when a
/// setting of the group was missing; by then the shipped file would be blamed.
void MergeFrom(const std::string& file, Json& below, const Json& above, const std::string& prefix = {}) {
    for (const auto& [key, value] : above.Members()) {
        const std::string dotted = prefix.empty() ? key : prefix + "." + key;
        Json* present = below.Find(key);
        // A misspelt key would otherwise change nothing, without a word.
        if (!present && !file.empty()) {
            throw Error(fmt::format("{}: there is no setting {}; the settings that there are lie in {}", file, dotted,
                                    ShippedFile()));
        }
        if (present && present->IsObject() && value.IsObject()) {
            MergeFrom(file, *present, value, dotted);
            continue;
        }
        if (present && !file.empty() && present->IsObject() != value.IsObject()) {
            throw Error(fmt::format("{}: the setting {} must be {}, as in {}", file, dotted,
                                    present->IsObject() ? "a group of settings" : "a single value", FileOf(dotted)));
        }
        if (present && !file.empty() && !present->IsObject() && !IsOfKind(value, *present)) {
            throw Error(
                fmt::format("{}: the setting {} must be {}, as in {}", file, dotted, KindOf(*present), FileOf(dotted)));
        }
        below.Set(key, value);
        Forget(dotted);
        Origins()[dotted] = file;
    }
}

const Json* Find(const Json& group, std::string_view key) {
    const size_t dot = key.find('.');
    const Json* member = group.Find(key.substr(0, dot));
    return member && dot != key.npos ? Find(*member, key.substr(dot + 1)) : member;
}

Json Nested(std::string_view key, Json value) {
    const size_t dot = key.find('.');
    if (dot != key.npos) value = Nested(key.substr(dot + 1), std::move(value));
    return Json::Object({{std::string(key.substr(0, dot)), std::move(value)}});
}

Json Require(std::string_view key, bool (Json::*isKind)() const, std::string_view kind) {
    Json value = Get(key);
    if (!(value.*isKind)()) throw Error(fmt::format("{}: the setting {} must be {}", FileOf(key), key, kind));
    return value;
}

}  // namespace

void Overlay(const std::string& file) {
    // All of the file or none of it.
    Json merged = Current();
    const auto origins = Origins();
    try {
        MergeFrom(file, merged, ReadObject(file));
    } catch (...) {
        Origins() = origins;
        throw;
    }
    Current() = std::move(merged);
    EndWithTheRun();
}

void Set(std::string_view key, Json value) {
    MergeFrom({}, Current(), Nested(key, std::move(value)));
    EndWithTheRun();
}

bool Has(std::string_view key) { return Find(Current(), key) != nullptr; }

Json Get(std::string_view key) {
    const Json* value = Find(Current(), key);
    if (!value) throw Error(fmt::format("{}: the setting {} is missing", FileOf(key), key));
    return *value;
}

std::string GetString(std::string_view key) { return Require(key, &Json::IsString, "a text").AsString(); }

int GetInt(std::string_view key) { return Require(key, &Json::IsInteger, "a whole number").AsInt(); }

float GetFloat(std::string_view key) { return Require(key, &Json::IsNumber, "a number").AsFloat(); }

bool GetBool(std::string_view key) { return Require(key, &Json::IsBool, "true or false").AsBool(); }

}  // namespace engine::Settings
