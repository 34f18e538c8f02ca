#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

/// Addresses, pass phrases and keys of a deployment: the shipped settings.json of the install folder, under whatever
/// was laid over it. Keys are dotted paths such as "database.passPhrase". Asking for a missing setting, or for the
/// wrong kind, throws an Error that names the key.
namespace engine::Settings {

/// Lays the members of a JSON file over the settings, object by object, for the rest of the run.
void Overlay(const std::string& file);
/// Overrides one value for the rest of the run.
void Set(std::string_view key, Json value);

bool Has(std::string_view key);
Json Get(std::string_view key);
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
bool GetBool(std::string_view key);

}  // namespace engine::Settings
