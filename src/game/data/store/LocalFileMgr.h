#pragma once

#include "engine/base/DateTime.h"
#include "game/Prelude.h"

/// Typed access to the stored preferences. A read without a default logs a missing key and gives a neutral value.
namespace game::LocalFileMgr {

bool ContainKey(std::string_view key);
/// Stores a mark: only the key's presence counts.
void Record(std::string_view key);
/// False when there was no such key.
bool RemoveKey(std::string_view key);
void RemoveAllKey();

void SetString(std::string_view key, std::string_view value);
std::string GetString(std::string_view key);
void SetInt(std::string_view key, int value);
int GetInt(std::string_view key);
int GetInt(std::string_view key, int defaultValue);
void SetFLoat(std::string_view key, float value);
float GetFloat(std::string_view key);
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key);
void SetDateTime(std::string_view key, DateTime value);
DateTime GetDateTime(std::string_view key);

/// A list is kept as its items joined by ",".
List<std::string> GetStringArray(std::string_view key);
void AddStringArray(std::string_view key, std::string_view value);
/// Does nothing for a missing key or an index outside the list.
void RemoveStringArrayAtIndex(std::string_view key, int index);

/// A whole file, as it is and as Base64. Both throw when it cannot be read.
std::string GetBuffer(const std::string& path);
std::string PicToBase64(const std::string& path);

}  // namespace game::LocalFileMgr
