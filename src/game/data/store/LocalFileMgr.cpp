/*
 * Keeps typed values under string keys in the preferences. Integers and floats have stored forms
 * of their own, while booleans, dates and lists are turned into text and pass through `SetString`
 * and `GetString`. Reads without a default check the key through `ExpectKey`, directly or by way
 * of `GetString`. The last two functions read files and do not touch the preferences.
 */
#include "game/data/store/LocalFileMgr.h"

#include "engine/base/Text.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/core/GameDebug.h"

namespace game::LocalFileMgr {
namespace {

constexpr std::string_view kListSeparator = ",";

bool ExpectKey(std::string_view key) {
    const bool exists = ContainKey(key);
    if (!exists) GameDebug::Log("本地不存在{}的值", key);
    return exists;
}

}  // namespace

bool ContainKey(std::string_view key) { return Preferences::Has(key); }

void Record(std::string_view key) { SetString(key, ""); }

bool RemoveKey(std::string_view key) {
    // Asked before the removal, after which the answer would be lost.
    const bool existed = ContainKey(key);
    Preferences::Remove(key);
    return existed;
}

void RemoveAllKey() { Preferences::RemoveAll(); }

void SetString(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }

std::string GetString(std::string_view key) { return ExpectKey(key) ? Preferences::GetString(key) : ""; }

void SetInt(std::string_view key, int value) { Preferences::SetInt(key, value); }

int GetInt(std::string_view key) { return ExpectKey(key) ? Preferences::GetInt(key) : 0; }

// Bypasses `ExpectKey`, so an absent key is not logged.
int GetInt(std::string_view key, int defaultValue) { return Preferences::GetInt(key, defaultValue); }

void SetFLoat(std::string_view key, float value) { Preferences::SetFloat(key, value); }

float GetFloat(std::string_view key) { return ExpectKey(key) ? Preferences::GetFloat(key) : 0; }

void SetBool(std::string_view key, bool value) { SetString(key, ToText(value)); }

// Text that is no boolean reads as false, just like a missing key; `ContainKey` tells the two
// apart.
bool GetBool(std::string_view key) { return TryParseBool(GetString(key)).value_or(false); }

void SetDateTime(std::string_view key, DateTime value) { SetString(key, value.Format(DateTime::kGeneralPattern)); }

// Parses what `SetDateTime` formats, so the two must change together. Missing or unreadable text
// gives `DateTime::Min()`.
DateTime GetDateTime(std::string_view key) { return DateTime::TryParse(GetString(key)).value_or(DateTime::Min()); }

List<std::string> GetStringArray(std::string_view key) {
    return ExpectKey(key) ? Split(GetString(key), kListSeparator) : List<std::string>();
}

// Uses `ContainKey` because the first item of a new list is no cause for a log line. The separator
// is not escaped: adding "b,c" to "a" stores "a,b,c", which reads back as three items.
void AddStringArray(std::string_view key, std::string_view value) {
    SetString(key, ContainKey(key) ? GetString(key).append(kListSeparator).append(value) : std::string(value));
}

// Rewrites the whole list: index 1 of "a,b,c" leaves "a,c", and later items move down by one.
void RemoveStringArrayAtIndex(std::string_view key, int index) {
    List<std::string> items = GetStringArray(key);
    if (!items.HasIndex(index)) return;
    items.RemoveAt(index);
    SetString(key, Join(items, kListSeparator));
}

std::string GetBuffer(const std::string& path) { return Files::Read(path); }

std::string PicToBase64(const std::string& path) { return Base64::Encode(GetBuffer(path)); }

}  // namespace game::LocalFileMgr
