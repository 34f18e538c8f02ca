/*
 * Wraps the engine's ciphers and digests so that keys and results can travel as text. The AES
 * functions fetch their key from the settings on each call and fit it with `GetAesKey`, whereas
 * DES and HMAC callers pass theirs in. The functions keep no state between calls.
 */
#include "game/data/store/GameEncryption.h"

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Settings.h"
#include "game/Prelude.h"

namespace game::GameEncryption {

using Crypto::Hash;

std::string AesKey() { return Settings::GetString("encryption.aesKey"); }

std::string txtKey() { return Settings::GetString("encryption.desKey"); }

std::string txtIV() { return Settings::GetString("encryption.desVector"); }

std::string GetAesKey(std::string key) {
    constexpr size_t kKeyLength = 32;
    // Checked before the resize, which would turn a missing setting into 32 zeros and let
    // encryption go on with them.
    if (key.empty()) throw Error("key: 获取无效");
    // Counts bytes: a key of 5 gains 27 zeros, and one of 40 loses its last 8.
    key.resize(kKeyLength, '0');
    return key;
}

std::string AESEncryptionByte(std::string_view buffer) { return Crypto::AesEncrypt(GetAesKey(AesKey()), buffer); }

std::string AESDecryptionByte(std::string_view buffer) { return Crypto::AesDecrypt(GetAesKey(AesKey()), buffer); }

std::string AESEncryptionString(std::string_view text) { return Base64::Encode(AESEncryptionByte(text)); }

std::string AESDecryptionString(std::string_view text) { return AESDecryptionByte(Base64::Decode(text)); }

// Two digits for each byte, so MD5 gives 32 characters, SHA-1 40 and SHA-256 64.
std::string BsToStr(std::string_view bytes) { return Hex::Lower(bytes); }

std::string GetMD5(std::string_view bytes) { return BsToStr(Crypto::Digest(Hash::Md5, bytes)); }

std::string GetFileMD5(const std::string& path) { return BsToStr(Crypto::DigestFile(Hash::Md5, path)); }

std::string GetSHA1(std::string_view text) { return BsToStr(Crypto::Digest(Hash::Sha1, text)); }

std::string GetSHA256(std::string_view text) { return BsToStr(Crypto::Digest(Hash::Sha256, text)); }

std::string GetHMACMD5(std::string_view text, std::string_view password) {
    // `Hmac` takes the key first, the reverse of this signature. Both are string views, so a swap
    // would compile and give another digest.
    return BsToStr(Crypto::Hmac(Hash::Md5, password, text));
}

std::string GetHMACSHA1(std::string_view text, std::string_view password) {
    return BsToStr(Crypto::Hmac(Hash::Sha1, password, text));
}

std::string GetHMACSHA256(std::string_view text, std::string_view key) {
    // 32 bytes become 64 digits and 31 dashes, 95 characters in all.
    return Hex::Upper(Crypto::Hmac(Hash::Sha256, key, text), "-");
}

std::string DESEncrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Hex::Upper(Crypto::DesEncrypt(Base64::Decode(key), Base64::Decode(iv), text));
}

// What this encrypts must be decrypted with the key as vector too, as the two-argument
// `DESDecrypt` does.
std::string DESEncrypt(std::string_view text, std::string_view key) { return DESEncrypt(text, key, key); }

std::string DESDecrypt(std::string_view text, std::string_view key, std::string_view iv) {
    return Crypto::DesDecrypt(Base64::Decode(key), Base64::Decode(iv), Hex::Decode(text));
}

std::string DESDecrypt(std::string_view text, std::string_view key) { return DESDecrypt(text, key, key); }

}  // namespace game::GameEncryption
