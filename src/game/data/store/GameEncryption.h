#pragma once

#include <string>
#include <string_view>

/// Ciphers and digests in the text forms that the game's servers use. Bad keys and malformed input throw.
namespace game::GameEncryption {

/// The deployment's keys, from the settings: the AES key text, and a DES key and vector in Base64.
std::string AesKey();
std::string txtKey();
std::string txtIV();

/// The text cut, or padded with "0", to an AES-256 key.
std::string GetAesKey(std::string key);

std::string AESEncryptionByte(std::string_view buffer);
std::string AESDecryptionByte(std::string_view buffer);
/// The encrypted form is Base64.
std::string AESEncryptionString(std::string_view text);
std::string AESDecryptionString(std::string_view text);

/// Lower-case hexadecimal, the form of every digest here but the last.
std::string BsToStr(std::string_view bytes);
std::string GetMD5(std::string_view bytes);
std::string GetFileMD5(const std::string& path);
std::string GetSHA1(std::string_view text);
std::string GetSHA256(std::string_view text);
std::string GetHMACMD5(std::string_view text, std::string_view password);
std::string GetHMACSHA1(std::string_view text, std::string_view password);
/// Upper-case pairs joined by "-".
std::string GetHMACSHA256(std::string_view text, std::string_view key);

/// Key and vector are Base64, and the encrypted form is upper-case hexadecimal. Without a vector the key serves as one.
std::string DESEncrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string DESEncrypt(std::string_view text, std::string_view key);
std::string DESDecrypt(std::string_view text, std::string_view key, std::string_view iv);
std::string DESDecrypt(std::string_view text, std::string_view key);

}  // namespace game::GameEncryption
