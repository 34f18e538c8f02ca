#include "engine/io/Crypto.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/base/Error.h"

namespace engine::Crypto {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Size(std::string_view text) { return static_cast<int>(text.size()); }

void Check(bool succeeded, std::string_view operation) {
    if (succeeded) return;
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    // Errors left in the queue would be blamed on this thread's next TLS call.
    ERR_clear_error();
    throw Error(fmt::format("{} failed: {}", operation, reason ? reason : "unknown cause"));
}

const EVP_MD* Algorithm(Hash hash) {
    switch (hash) {
        case Hash::Md5: return EVP_md5();
        case Hash::Sha1: return EVP_sha1();
        case Hash::Sha256: return EVP_sha256();
    }
}

std::string DigestBuffer(Hash hash) { return std::string(EVP_MD_get_size(Algorithm(hash)), '\0'); }

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view key, std::string_view iv,
                      std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction) &&
              EVP_CipherUpdate(context.get(), Buffer(output), &bodySize, Bytes(input), Size(input)) &&
              EVP_CipherFinal_ex(context.get(), Buffer(output) + bodySize, &tailSize),
          direction == kEncrypt ? "Encryption" : "Decryption");
    output.resize(bodySize + tailSize);
    return output;
}

std::string Aes(Direction direction, std::string_view key, std::string_view input) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_ecb(), EVP_aes_192_ecb(), EVP_aes_256_ecb()}) {
        if (EVP_CIPHER_get_key_length(cipher) == Size(key)) return RunCipher(cipher, direction, key, "", input);
    }
    throw Error(fmt::format("An AES key has 16, 24 or 32 bytes, not {}", key.size()));
}

std::string Des(Direction direction, std::string_view key, std::string_view iv, std::string_view input) {
    constexpr size_t kBlockSize = 8;
    if (key.size() != kBlockSize || iv.size() != kBlockSize) throw Error("A DES key and vector have 8 bytes each");
    // Triple DES under one key thrice is single DES, and needs no legacy provider.
    return RunCipher(EVP_des_ede3_cbc(), direction, fmt::format("{0}{0}{0}", key), iv, input);
}

}  // namespace

std::string Digest(Hash hash, std::string_view bytes) {
    std::string digest = DigestBuffer(hash);
    Check(EVP_Digest(Bytes(bytes), bytes.size(), Buffer(digest), nullptr, Algorithm(hash), nullptr), "Hashing");
    return digest;
}

std::string DigestFile(Hash hash, const std::string& file) {
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream) throw Error(fmt::format("Cannot read {}: {}", file, std::strerror(errno)));
    const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(EVP_DigestInit(context.get(), Algorithm(hash)), "Hashing");
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, stream.get())) {
        Check(EVP_DigestUpdate(context.get(), block, count), "Hashing");
    }
    if (std::ferror(stream.get())) throw Error(fmt::format("Cannot read {}: {}", file, std::strerror(errno)));
    std::string digest = DigestBuffer(hash);
    Check(EVP_DigestFinal(context.get(), Buffer(digest), nullptr), "Hashing");
    return digest;
}

std::string Hmac(Hash hash, std::string_view key, std::string_view bytes) {
    std::string digest = DigestBuffer(hash);
    Check(HMAC(Algorithm(hash), Bytes(key), Size(key), Bytes(bytes), bytes.size(), Buffer(digest), nullptr), "HMAC");
    return digest;
}

std::string DeriveKey(Hash hash, std::string_view passPhrase, std::string_view salt, int iterations, int size) {
    std::string key(size, '\0');
    Check(PKCS5_PBKDF2_HMAC(passPhrase.data(), Size(passPhrase), Bytes(salt), Size(salt), iterations, Algorithm(hash),
                            size, Buffer(key)),
          "Key derivation");
    return key;
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Buffer(bytes), count) == 1, "Drawing random bytes");
    return bytes;
}

std::string AesEncrypt(std::string_view key, std::string_view bytes) { return Aes(kEncrypt, key, bytes); }

std::string AesDecrypt(std::string_view key, std::string_view bytes) { return Aes(kDecrypt, key, bytes); }

std::string DesEncrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return Des(kEncrypt, key, iv, bytes);
}

std::string DesDecrypt(std::string_view key, std::string_view iv, std::string_view bytes) {
    return Des(kDecrypt, key, iv, bytes);
}

}  // namespace engine::Crypto
