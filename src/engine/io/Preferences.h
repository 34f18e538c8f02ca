#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Small values that outlast the run, in a file of the data folder that only its owner can read. Every change is
/// written at once; one that the disk has no room for is kept in memory and written with the next. A key holds one kind
/// of value, and asking for another kind gives the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Remove(std::string_view key);
void RemoveAll();

/// While held, changes stay in memory, and the file is written once when the hold ends: a game's save holds them
/// while it gathers a frame's changes, so that they reach the disk after the save that they go with.
void Hold();
void Release();

/// Called right after each write of the file, so that a test can stop the game there.
inline std::function<void()> afterWrite;

}  // namespace engine::Preferences
