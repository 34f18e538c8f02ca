#pragma once

#include <string>

#include "engine/base/Type.h"

namespace engine {

/// A field that names a text of the language table. The content compiler refuses a key that the table lacks.
struct TextKey : std::string {
    using std::string::string;
    TextKey(std::string key) : std::string(std::move(key)) {}
};

template <>
struct Codec<TextKey> {
    static Json Write(const TextKey& key) { return std::string(key); }
    static TextKey Read(const Json& json) { return Codec<std::string>::Read(json); }
};

}  // namespace engine
