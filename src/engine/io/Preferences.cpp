/*
 * Keeps the preferences as one JSON object in memory and writes the whole of it after a change.
 * Getters and setters alike reach it through Values, which loads the file when it is first needed.
 * Setters then pass through Save, which either writes at once or, during a hold, leaves a mark for
 * Release.
 */
#include "engine/io/Preferences.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

namespace engine::Preferences {
namespace {

std::string File() { return Paths::Data("preferences.json"); }

void SetAside(const std::string& file) {
    const std::string kept = Files::SetAside(file);
    Log::Warning("{} is not a JSON object. It was kept as {}, and the preferences start empty.", file, kept);
}

Json Load(const std::string& file) {
    if (!Files::Exists(file)) return Json::Object();
    Json values = Json::TryParse(Files::ReadText(file));
    if (values.IsObject()) return values;
    // Without this, the next Save would overwrite what the player's file held.
    SetAside(file);
    return Json::Object();
}

// The path is compared on each call, so that a data folder changed after the first use brings in
// its own file. It is noted only after Load returns, so a load that throws is tried again at the
// next call.
Json& Values() {
    static std::string loadedFile;
    static Json values;
    if (const std::string file = File(); file != loadedFile) {
        values = Load(file);
        loadedFile = file;
    }
    return values;
}

// Holds nest: after two calls of Hold, the first Release leaves 1 and writes nothing, and the
// second may write.
int holds = 0;
/// Whether a change waits for the end of a hold.
bool heldChange = false;

// The file is written whole from memory each time, so one that could not be written, as on a full disk, is mended by
// the next write that can be. Until then play goes on with what memory holds.
void Save() {
    // Set by the first failure and cleared by a success, so that a run of failed writes logs one
    // warning instead of one for each change.
    static bool failing = false;
    if (holds > 0) {
        heldChange = true;
        return;
    }
    heldChange = false;
    try {
        Files::Write(File(), Values().Dump(1), {.ownerOnly = true});
        failing = false;
        if (afterWrite) afterWrite();
    } catch (const Error& error) {
        if (!std::exchange(failing, true)) Log::Warning("The preferences could not be saved: {}", error.what());
    }
}

// Null stands for a missing key and for a value of another kind alike. Set relies on this to
// replace a value whose kind changes.
const Json* Find(std::string_view key, Json::Kind kind) {
    const Json* value = Values().Find(key);
    return value && value->GetKind() == kind ? value : nullptr;
}

void Set(std::string_view key, const Json& value) {
    const Json* present = Find(key, value.GetKind());
    // Setting the value that is already there costs no write.
    if (present && *present == value) return;
    Values().Set(key, value);
    Save();
}

}  // namespace

bool Has(std::string_view key) { return Values().Has(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key, Json::Kind::String);
    return value ? value->AsString() : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key, Json::Kind::Integer);
    return value ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key, Json::Kind::Real);
    return value ? value->AsFloat() : fallback;
}

void SetString(std::string_view key, std::string_view value) { Set(key, value); }

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void Remove(std::string_view key) {
    if (!Has(key)) return;
    Values().Remove(key);
    Save();
}

void RemoveAll() {
    Values() = Json::Object();
    Save();
}

void Hold() { ++holds; }

void Release() {
    // A Release without a Hold does nothing, so the count never falls below zero.
    if (holds == 0 || --holds > 0) return;
    if (heldChange) Save();
}

}  // namespace engine::Preferences
