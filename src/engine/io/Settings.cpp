#include "engine/io/Settings.h"

#include "engine/base/Error.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine::Settings {
namespace {

std::string ShippedFile() { return Paths::Install("settings.json"); }

Json ReadObject(const std::string& file) {
    Json settings = Json::Parse(Files::ReadText(file), file);
    if (!settings.IsObject()) throw Error(fmt::format("{}: the settings must be a JSON object", file));
    return settings;
}

Json& Current() {
    // The content compiler runs before anything is installed, and overlays the source file instead.
    static Json current = Files::Exists(ShippedFile()) ? ReadObject(ShippedFile()) : Json::Object();
    return current;
}

void Merge(Json& below, const Json& above) {
    for (const auto& [key, value] : above.Members()) {
        Json* present = below.Find(key);
        if (present && present->IsObject() && value.IsObject()) {
            Merge(*present, value);
        } else {
            below.Set(key, value);
        }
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
    if (!(value.*isKind)()) throw Error(fmt::format("The setting {} must be {}", key, kind));
    return value;
}

}  // namespace

void Overlay(const std::string& file) { Merge(Current(), ReadObject(file)); }

void Set(std::string_view key, Json value) { Merge(Current(), Nested(key, std::move(value))); }

bool Has(std::string_view key) { return Find(Current(), key) != nullptr; }

Json Get(std::string_view key) {
    const Json* value = Find(Current(), key);
    if (!value) throw Error(fmt::format("The setting {} is missing from {}", key, ShippedFile()));
    return *value;
}

std::string GetString(std::string_view key) { return Require(key, &Json::IsString, "a text").AsString(); }

int GetInt(std::string_view key) { return Require(key, &Json::IsInteger, "a whole number").AsInt(); }

float GetFloat(std::string_view key) { return Require(key, &Json::IsNumber, "a number").AsFloat(); }

bool GetBool(std::string_view key) { return Require(key, &Json::IsBool, "true or false").AsBool(); }

}  // namespace engine::Settings
