#pragma once

#include <string>
#include <string_view>

// Bytes as text, and packed bytes. Decoding malformed input throws an Error.

namespace engine::Hex {

std::string Lower(std::string_view bytes);
std::string Upper(std::string_view bytes, std::string_view separator = "");
std::string Decode(std::string_view text);

}  // namespace engine::Hex

namespace engine::Base64 {

/// The standard alphabet, padded, on one line.
std::string Encode(std::string_view bytes);
/// Skips white space.
std::string Decode(std::string_view text);

}  // namespace engine::Base64

namespace engine::Url {

/// Percent-encodes all but letters, digits and "-._~", for a name or value in a query or form.
std::string Escape(std::string_view text);

}  // namespace engine::Url

namespace engine::Gzip {

constexpr size_t kDefaultOutputLimit = 64 << 20;

std::string Compress(std::string_view bytes);
/// Refuses a stream that is cut short or that unpacks to more than the limit.
std::string Decompress(std::string_view packed, size_t outputLimit = kDefaultOutputLimit);

}  // namespace engine::Gzip

namespace engine::Zlib {

/// The same data in the zlib wrapper; `level` is from 1, fastest, to 9.
std::string Compress(std::string_view bytes, int level);
std::string Decompress(std::string_view packed, size_t outputLimit = Gzip::kDefaultOutputLimit);

}  // namespace engine::Zlib
