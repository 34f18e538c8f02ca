/*
 * Holds the encoders, the packer and the ciphers to fixed expected values, then checks that
 * damaged input is refused with an error and not half decoded. Where there is a way back, the
 * result is also decoded and compared with the start. The strings hold raw bytes, zeros included,
 * and Hex turns them into text that can be compared and printed.
 */
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(Encoding, Base64MatchesTheStandard) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFB\xFF\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), "foobar");
    // In order: padding left out, a character after padding, too much padding, data after the end,
    // a foreign character, and the dashes of the URL alphabet.
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
        EXPECT_THROWS(Base64::Decode(text), "Base64") << text;
    }
}

TEST(Encoding, HexAndUrl) {
    EXPECT_EQ(Hex::Decode("0aFF"), "\x0A\xFF");
    // The first letter is left out so that the match does not depend on its case. An odd count of
    // digits, a letter past f and a sign are all refused.
    for (const char* text : {"0", "0g", "-1"}) EXPECT_THROWS(Hex::Decode(text), "exadecimal") << text;
    // A space becomes %20 and not a plus, and é is escaped as its two UTF-8 bytes.
    EXPECT_EQ(Url::Escape("a&b=c d+é-_.~"), "a%26b%3Dc%20d%2B%C3%A9-_.~");
}

TEST(Encoding, GzipRefusesDamageAndBombs) {
    const std::string bytes(1'000'000, 'x');
    const std::string packed = Gzip::Compress(bytes);

    EXPECT_EQ(Gzip::Decompress(packed, bytes.size()), bytes);
    EXPECT_EQ(Gzip::Decompress(Base64::Decode("H4sIAAAAAAAAA8vIBACsKpPYAgAAAA==")), "hi");
    // The second argument is the most that may come out: exactly 1,000,000 bytes pass above, and a
    // limit of one less throws.
    EXPECT_THROWS(Gzip::Decompress(packed, bytes.size() - 1), "more than");
    // The last byte belongs to the trailer that follows the packed data, so a stream is refused
    // even when only its checks are incomplete.
    EXPECT_THROWS(Gzip::Decompress(packed.substr(0, packed.size() - 1)), "cut short");
    EXPECT_THROWS(Gzip::Decompress(""), "cut short");
    EXPECT_THROWS(Gzip::Decompress("plain text"), "Malformed");
}

TEST(Crypto, CiphersMatchPublishedVectors) {
    const std::string aesKey = Hex::Decode("000819304d06603ce44daf5fc05ed62e689b1ee62bc7f7831c7e8cec6557a7c0");
    const std::string block = Hex::Decode("00112233445566778899aabbccddeeff");
    const std::string aes = Crypto::AesEncrypt(aesKey, block);
    EXPECT_EQ(Hex::Lower(aes.substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(Crypto::AesDecrypt(aesKey, aes), block);
    // A whole block of input still gets a block of padding after it. Without that one the text
    // ends in the byte ff, which is no valid padding.
    EXPECT_THROWS(Crypto::AesDecrypt(aesKey, aes.substr(0, 16)), "Decryption failed");
    EXPECT_THROWS(Crypto::AesEncrypt("short", block), "AES key");

    const std::string desKey = Hex::Decode("0123456789abcdef");
    const std::string iv = Hex::Decode("1234567890abcdef");
    // The 16 characters fill two DES blocks, so the comparison below also covers the chaining from
    // one to the next.
    const std::string des = Crypto::DesEncrypt(desKey, iv, "Now is the time ");
    EXPECT_EQ(Hex::Lower(des.substr(0, 16)), "e5c7cdde872bf27c43e934008c389c0f");
    EXPECT_EQ(Crypto::DesDecrypt(desKey, iv, des), "Now is the time ");
    EXPECT_THROWS(Crypto::DesEncrypt(desKey, "short", ""), "DES key");
}

TEST(Crypto, KeyDerivationMatchesPublishedVectors) {
    using namespace std::string_literals;
    struct Case {
        std::string passPhrase, salt;
        int iterations;
        std::string key;
    };
    // Short and long outputs, zero bytes, and pass phrases of one block and longer, which are hashed first.
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {"pass\0word"s, "sa\0lt"s, 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
        {std::string(64, 'X'), "pass phrase equals block size", 1200,
         "139c30c0966bc32ba55fdbf212530ac9c5ec59f1a452f5cc9ad940fea0598ed1"},
        {std::string(65, 'X'), "pass phrase exceeds block size", 1200,
         "9ccad6d468770cd51b10e6a68721be611a8b4d282601db3b36be9246915ec82a"},
    };
    for (const Case& each : cases) {
        // Two hex digits make a byte, so the expected text sets how much is derived: 40 digits ask
        // for 20 bytes, one SHA-1 output, while 50 ask for 25 and need a second round of output.
        const int size = static_cast<int>(each.key.size() / 2);
        EXPECT_EQ(Hex::Lower(Crypto::DeriveKey(Crypto::Hash::Sha1, each.passPhrase, each.salt, each.iterations, size)),
                  each.key)
            << each.passPhrase << " " << each.iterations;
    }
}

}  // namespace
}  // namespace engine
