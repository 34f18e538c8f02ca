#pragma once

#include <string>
#include <string_view>

/// Digests and ciphers over raw bytes. A key of the wrong length or bad padding throws an Error.
namespace engine::Crypto {

enum class Hash { Md5, Sha1, Sha256 };

std::string Digest(Hash hash, std::string_view bytes);
/// Reads the file piece by piece.
std::string DigestFile(Hash hash, const std::string& file);
std::string Hmac(Hash hash, std::string_view key, std::string_view bytes);
/// PBKDF2.
std::string DeriveKey(Hash hash, std::string_view passPhrase, std::string_view salt, int iterations, int size);
/// Unpredictable bytes, which the game's seed has no say in.
std::string RandomBytes(int count);

/// AES in ECB mode with PKCS#7 padding, under a key of 16, 24 or 32 bytes.
std::string AesEncrypt(std::string_view key, std::string_view bytes);
std::string AesDecrypt(std::string_view key, std::string_view bytes);

/// DES in CBC mode with PKCS#7 padding; key and initialisation vector have 8 bytes each.
std::string DesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes);
std::string DesDecrypt(std::string_view key, std::string_view iv, std::string_view bytes);

}  // namespace engine::Crypto
