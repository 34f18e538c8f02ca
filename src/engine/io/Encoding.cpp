/*
 * Turns bytes into text and back as hexadecimal, Base64 and percent-encoding, and packs them with
 * zlib under either of two wrappers. The public functions are thin: the hexadecimal encoders share
 * one loop, and the gzip and zlib pairs share one packer and one unpacker that differ only in the
 * window size passed in. Nothing is kept between calls. Input is handed to the C libraries in
 * place, so the caller's view must stay valid until the call returns.
 */
#include "engine/io/Encoding.h"

#include <charconv>
#include <memory>

#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string ToHex(std::string_view bytes, std::string_view digits, std::string_view separator) {
    std::string text;
    // Unsigned, since a byte such as 0xAF would otherwise be negative and index outside the
    // digits; here it gives 10 and 15, so "af".
    for (const unsigned char byte : bytes) {
        if (!text.empty()) text += separator;
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Compares ASCII ranges, so neither the locale nor a byte of a UTF-8 sequence can count as a
// letter.
bool IsLetterOrDigit(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

/// Adding 16 to the window size asks zlib for the gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::string Deflate(std::string_view bytes, int windowBits, int level) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, level, Z_DEFLATED, windowBits, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    // Declared after the stream, so zlib's state is released before the stream goes, also when an
    // error is thrown.
    const StreamEnd end(&stream, deflateEnd);

    // The bound depends on the settings made above and leaves room to finish in a single call, so
    // any result but the stream's end is a failure.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Buffer(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw Error(fmt::format("Cannot compress {} bytes", bytes.size()));
    packed.resize(stream.total_out);
    return packed;
}

std::string Inflate(std::string_view packed, int windowBits, size_t outputLimit) {
    z_stream stream{.next_in = Bytes(packed), .avail_in = static_cast<uInt>(packed.size())};
    inflateInit2(&stream, windowBits);
    const StreamEnd end(&stream, inflateEnd);

    std::string bytes;
    std::string block(1 << 16, '\0');
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = Buffer(block);
        stream.avail_out = static_cast<uInt>(block.size());
        // Once the input runs out before the stream's end, zlib makes no progress and returns an
        // error without a message, which ends the loop for truncated and empty input.
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            throw Error(fmt::format("Malformed compressed data: {}", stream.msg ? stream.msg : "it is cut short"));
        }
        // Checked before the block is appended, so the result stays within the limit and the
        // excess unpacked is at most one block. Exactly the limit is allowed.
        if (stream.total_out > outputLimit)
            throw Error(fmt::format("The compressed data unpacks to more than {} bytes", outputLimit));
        bytes.append(block, 0, block.size() - stream.avail_out);
    }
    return bytes;
}

}  // namespace

std::string Hex::Lower(std::string_view bytes) { return ToHex(bytes, "0123456789abcdef", ""); }

std::string Hex::Upper(std::string_view bytes, std::string_view separator) {
    return ToHex(bytes, "0123456789ABCDEF", separator);
}

std::string Hex::Decode(std::string_view text) {
    if (text.size() % 2 != 0) throw Error("Hexadecimal text has an odd length");
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        unsigned char byte = 0;
        // The parse stops at the first character that is no digit: "4g" ends one short of the pair
        // and is refused. Both letter cases are accepted.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) throw Error("Malformed hexadecimal text");
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and OpenSSL adds a closing zero: 4
    // bytes need 8 + 1. The resize to the returned count drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });
    // OpenSSL takes padding anywhere, and decodes it to zero bytes.
    const size_t paddingStart = std::min(digits.find('='), digits.size());
    const size_t padding = digits.size() - paddingStart;
    const bool wellPadded = padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size()));
    // A failed decode returns -1, which the size comparison catches too.
    if (!wellPadded || digits.size() % 4 != 0 || size != std::ssize(bytes)) throw Error("Malformed Base64 text");
    // "TQ==" decodes to three bytes, of which the two made from padding are cut, leaving "M".
    bytes.resize(size - padding);
    return bytes;
}

std::string Url::Escape(std::string_view text) {
    constexpr std::string_view kUnreserved = "-._~";
    std::string escaped;
    for (const char& character : text) {
        if (IsLetterOrDigit(character) || kUnreserved.find(character) != std::string_view::npos) {
            escaped += character;
        } else {
            // Works byte by byte, so a space becomes "%20" and a two-byte UTF-8 character becomes
            // two escapes.
            escaped += '%' + Hex::Upper({&character, 1});
        }
    }
    return escaped;
}

std::string Gzip::Compress(std::string_view bytes) { return Deflate(bytes, kGzipWindowBits, Z_DEFAULT_COMPRESSION); }

std::string Gzip::Decompress(std::string_view packed, size_t outputLimit) {
    return Inflate(packed, kGzipWindowBits, outputLimit);
}

std::string Zlib::Compress(std::string_view bytes, int level) { return Deflate(bytes, MAX_WBITS, level); }

std::string Zlib::Decompress(std::string_view packed, size_t outputLimit) {
    return Inflate(packed, MAX_WBITS, outputLimit);
}

}  // namespace engine
