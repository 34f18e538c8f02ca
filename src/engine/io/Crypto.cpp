/*
 * Wraps OpenSSL's digests, HMAC, key derivation, random bytes and the AES and DES ciphers as
 * functions on byte strings. Check turns a failed library call into an Error that carries the
 * library's reason. The AES and DES functions check the key's size and share RunCipher. DeriveKey
 * sends SHA-1 with positive counts to Sha1KeyDerivation and the rest to OpenSSL's general
 * function.
 */
#include "engine/io/Crypto.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// The block function of SHA-1 is only offered among the deprecated calls.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/base/Error.h"

namespace engine::Crypto {
namespace {

enum Direction { kDecrypt = 0, kEncrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    // An empty view may hold a null pointer, which some OpenSSL calls take to mean that a key or
    // vector is not being set, so a real address is passed instead.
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

// OpenSSL writes the digest straight into this string, so it must have full length beforehand: 16
// bytes for MD5, 20 for SHA-1 and 32 for SHA-256.
std::string DigestBuffer(Hash hash) { return std::string(EVP_MD_get_size(Algorithm(hash)), '\0'); }

std::string RunCipher(const EVP_CIPHER* cipher, Direction direction, std::string_view key, std::string_view iv,
                      std::string_view input) {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding can make the output longer than the input: 16 bytes encrypted with AES become 32,
    // because a full block gets another block of padding.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The && stops at the first call that fails. The final call writes behind the body, and in
    // decryption it also checks the padding, so a wrong key often fails only there.
    Check(EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), direction) &&
              EVP_CipherUpdate(context.get(), Buffer(output), &bodySize, Bytes(input), Size(input)) &&
              EVP_CipherFinal_ex(context.get(), Buffer(output) + bodySize, &tailSize),
          direction == kEncrypt ? "Encryption" : "Decryption");
    // Encrypting 20 bytes with AES gives a body of 16 and a tail of 16. Decrypting those 32 gives
    // 16 and 4, so the string shrinks to the original 20.
    output.resize(bodySize + tailSize);
    return output;
}

std::string Aes(Direction direction, std::string_view key, std::string_view input) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_ecb(), EVP_aes_192_ecb(), EVP_aes_256_ecb()}) {
        // The key's length picks the cipher; ECB mode uses no vector.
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

/// PBKDF2 over HMAC-SHA-1, with the same result as the general form at a third of its cost: the padded key's two
/// states are hashed once, and each round is then two block functions on a block that already holds its padding.
class Sha1KeyDerivation {
public:
    // Only a view of the salt is kept, so the caller's bytes must outlive this object.
    Sha1KeyDerivation(std::string_view passPhrase, std::string_view salt) : salt_(salt) {
        unsigned char key[SHA_CBLOCK] = {};
        // HMAC replaces a key longer than the 64-byte block by its digest: 65 bytes become 20,
        // followed by 44 zeros from the initialisation. A key of exactly 64 bytes is used as it
        // is.
        if (passPhrase.size() > SHA_CBLOCK) {
            SHA1(Bytes(passPhrase), passPhrase.size(), key);
        } else {
            std::memcpy(key, Bytes(passPhrase), passPhrase.size());
        }
        inner_ = Padded(key, kInnerPad);
        outer_ = Padded(key, kOuterPad);
        OPENSSL_cleanse(key, sizeof key);
    }

    // Both states are derived from the pass phrase and can stand in for it when computing an HMAC,
    // so they are wiped too.
    ~Sha1KeyDerivation() {
        OPENSSL_cleanse(&inner_, sizeof inner_);
        OPENSSL_cleanse(&outer_, sizeof outer_);
    }

    Sha1KeyDerivation(const Sha1KeyDerivation&) = delete;
    Sha1KeyDerivation& operator=(const Sha1KeyDerivation&) = delete;

    std::string Derive(int iterations, int size) const {
        std::string key;
        // PBKDF2 numbers its blocks from 1. Each adds 20 bytes, so a size of 48 takes three
        // blocks, and the 60 bytes are then cut to 48.
        for (uint32_t blockIndex = 1; Size(key) < size; ++blockIndex) key += Block(blockIndex, iterations);
        key.resize(size);
        return key;
    }

private:
    static constexpr unsigned char kInnerPad = 0x36;
    static constexpr unsigned char kOuterPad = 0x5c;
    using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

    static SHA_CTX Padded(const unsigned char* key, unsigned char pad) {
        unsigned char block[SHA_CBLOCK];
        for (int i = 0; i < SHA_CBLOCK; ++i) block[i] = key[i] ^ pad;
        SHA_CTX state;
        SHA1_Init(&state);
        // Hashing exactly one whole block leaves nothing buffered in the state, which lets Block
        // run SHA1_Transform directly on a copy of it.
        SHA1_Update(&state, block, sizeof block);
        OPENSSL_cleanse(block, sizeof block);
        return state;
    }

    static void WriteState(const SHA_CTX& state, unsigned char* out) {
        for (const uint32_t word : {state.h0, state.h1, state.h2, state.h3, state.h4}) {
            // SHA-1 puts the highest byte of a word first: 0x01020304 is written as 01 02 03 04.
            for (int shift = 24; shift >= 0; shift -= 8) *out++ = static_cast<unsigned char>(word >> shift);
        }
    }

    Digest Mac(std::string_view message) const {
        Digest digest;
        // Works on a copy, since SHA1_Final changes the state and the stored ones serve every
        // later block.
        SHA_CTX state = inner_;
        SHA1_Update(&state, message.data(), message.size());
        SHA1_Final(digest.data(), &state);
        state = outer_;
        SHA1_Update(&state, digest.data(), digest.size());
        SHA1_Final(digest.data(), &state);
        return digest;
    }

    std::string Block(uint32_t blockIndex, int iterations) const {
        std::string first(salt_);
        // The block's number follows the salt as four bytes, highest first, so block 1 appends 00
        // 00 00 01.
        for (int shift = 24; shift >= 0; shift -= 8) first += static_cast<char>(blockIndex >> shift);
        Digest round = Mac(first);
        Digest sum = round;

        // A digest after the padded key's block, padded to a block of its own and ending in the bits hashed.
        unsigned char block[SHA_CBLOCK] = {};
        // The count includes the padded key's block that the state has already hashed: (64 + 20) *
        // 8 = 672, or 0x2a0, so the last two bytes are 0x02 and 0xa0.
        constexpr int kHashedBits = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8;
        block[SHA_DIGEST_LENGTH] = 0x80;
        block[SHA_CBLOCK - 2] = kHashedBits >> 8;
        block[SHA_CBLOCK - 1] = kHashedBits & 0xff;
        // Starts at 1 because Mac has already done the first round; with one iteration the loop
        // does not run.
        for (int iteration = 1; iteration < iterations; ++iteration) {
            std::memcpy(block, round.data(), round.size());
            SHA_CTX state = inner_;
            SHA1_Transform(&state, block);
            // Overwrites only the first 20 bytes, so the padding behind them serves the outer hash
            // and the next round as well.
            WriteState(state, block);
            state = outer_;
            SHA1_Transform(&state, block);
            WriteState(state, round.data());
            // PBKDF2's block is the XOR of all its rounds, while `round` alone feeds the next one.
            for (size_t i = 0; i < sum.size(); ++i) sum[i] ^= round[i];
        }
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(round.data(), round.size());
        std::string result(reinterpret_cast<const char*>(sum.data()), sum.size());
        OPENSSL_cleanse(sum.data(), sum.size());
        return result;
    }

    std::string_view salt_;
    SHA_CTX inner_;
    SHA_CTX outer_;
};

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
    // A count of 0 from fread means either the end or an error, so this has to be asked before the
    // digest is finished; otherwise a partly read file would yield a digest.
    if (std::ferror(stream.get())) throw Error(fmt::format("Cannot read {}: {}", file, std::strerror(errno)));
    std::string digest = DigestBuffer(hash);
    Check(EVP_DigestFinal(context.get(), Buffer(digest), nullptr), "Hashing");
    return digest;
}

std::string Hmac(Hash hash, std::string_view key, std::string_view bytes) {
    std::string digest = DigestBuffer(hash);
    // HMAC returns a pointer that is null on failure, and that converts to the flag that Check
    // takes.
    Check(HMAC(Algorithm(hash), Bytes(key), Size(key), Bytes(bytes), bytes.size(), Buffer(digest), nullptr), "HMAC");
    return digest;
}

std::string DeriveKey(Hash hash, std::string_view passPhrase, std::string_view salt, int iterations, int size) {
    // Block would treat 0 iterations like 1, so counts that are not positive stay out of the fast
    // path.
    if (hash == Hash::Sha1 && iterations > 0 && size > 0)
        return Sha1KeyDerivation(passPhrase, salt).Derive(iterations, size);
    std::string key(size, '\0');
    Check(PKCS5_PBKDF2_HMAC(passPhrase.data(), Size(passPhrase), Bytes(salt), Size(salt), iterations, Algorithm(hash),
                            size, Buffer(key)),
          "Key derivation");
    return key;
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    // Compared with 1 because RAND_bytes can also return -1, which would pass as true.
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
