#pragma once

#include "game/Prelude.h"

/// Whole texts as files, and objects as bytes.
namespace game::Util {

/// Replaces the file. A failure is only logged, and leaves the old content.
void WriteFile(const std::string& file, std::string_view data);
/// Nothing, with a log line, when the file is missing or cannot be read.
std::optional<std::string> ReadFie(const std::string& file);

/// The object's class and described fields; empty for no object.
std::string ToBuffer(const Ref<Object>& object);
/// Sets the fields from what ToBuffer wrote. Throws when the bytes are damaged or hold another class.
void FillFromBuffer(Object& object, std::string_view buffer);

/// Empty for an empty buffer.
template <class T>
Ref<T> ToObject(std::string_view buffer) {
    if (buffer.empty()) return nullptr;
    const Ref<T> object = New<T>();
    FillFromBuffer(*object, buffer);
    return object;
}

}  // namespace game::Util
