#include "engine/io/DatabaseLog.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// The log: a header, then frames, each a frame header and one page. Every number of the header and the frame headers
// is big-endian. A checksum is a pair of 32-bit sums over 32-bit words, read in the order that the magic number
// names, carried on from the header through each frame in turn.
constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kBigEndianSums = 1;
constexpr uint32_t kFormat = 3007000;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr uint32_t kSmallestPage = 512;
constexpr uint32_t kLargestPage = 65536;

// The index beside the log: two copies of one header, in the machine's own byte order, of which the library writes the
// second first, so that they differ only while a writer is cut short between them.
constexpr size_t kIndexHeaderSize = 48;
constexpr size_t kIndexSummedSize = 40;

uint32_t BigEndian(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t index) {
        return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + index]));
    };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint32_t Native(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

struct Sums {
    uint32_t first = 0;
    uint32_t second = 0;

    bool operator==(const Sums&) const = default;

    /// Carries the sums over bytes whose length is a multiple of eight.
    void Add(std::string_view bytes, uint32_t (*word)(std::string_view, size_t)) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += word(bytes, at) + second;
            second += word(bytes, at + 4) + first;
        }
    }
};

/// What the index says of the log: the salts of the log that it indexes and how many of its frames were committed.
struct Index {
    std::string salts;
    uint32_t committedFrames = 0;
};

/// None when there is no index, or when its header does not hold together, as after a writer that was cut short.
std::optional<Index> ReadIndex(const std::string& file) {
    std::string bytes;
    try {
        if (!Files::IsPlainFile(file)) return std::nullopt;
        bytes = Files::Read(file);
    } catch (const Error&) {
        return std::nullopt;
    }
    if (bytes.size() < 2 * kIndexHeaderSize) return std::nullopt;
    const std::string_view header = std::string_view(bytes).substr(0, kIndexHeaderSize);
    if (header != std::string_view(bytes).substr(kIndexHeaderSize, kIndexHeaderSize)) return std::nullopt;
    const bool isInitialised = header[12] == 1;
    if (Native(header, 0) != kFormat || !isInitialised) return std::nullopt;
    Sums sums;
    sums.Add(header.substr(0, kIndexSummedSize), &Native);
    if (sums != Sums{Native(header, 40), Native(header, 44)}) return std::nullopt;
    return Index{.salts = std::string(header.substr(32, 8)), .committedFrames = Native(header, 16)};
}

}  // namespace

DatabaseLog DatabaseLog::Examine(const std::string& databaseFile) {
    const std::string file = LogOf(databaseFile);
    std::string bytes;
    try {
        if (!Files::IsPlainFile(file)) return {};
        bytes = Files::Read(file);
    } catch (const Error&) {
        return {};
    }
    if (bytes.empty()) return {};
    const std::string_view log = bytes;
    // A header is written in one piece, so no kill leaves a part of one.
    if (log.size() < kHeaderSize) return {.state = State::Sound};

    const uint32_t magic = BigEndian(log, 0);
    const uint32_t pageSize = BigEndian(log, 8);
    const bool isPageSize = pageSize >= kSmallestPage && pageSize <= kLargestPage && (pageSize & (pageSize - 1)) == 0;
    Sums sums;
    const auto word = (magic & kBigEndianSums) ? &BigEndian : &Native;
    sums.Add(log.substr(0, 24), word);
    if ((magic & ~kBigEndianSums) != kMagic || BigEndian(log, 4) != kFormat || !isPageSize ||
        sums != Sums{BigEndian(log, 24), BigEndian(log, 28)}) {
        // The library reads nothing of a log whose header fails, however much follows it.
        if (log.size() == kHeaderSize) return {.state = State::Sound};
        return {.state = State::Damaged, .fault = "its header is damaged"};
    }
    const std::string_view salts = log.substr(16, 8);

    const size_t frameSize = kFrameHeaderSize + pageSize;
    const size_t frames = (log.size() - kHeaderSize) / frameSize;
    size_t readable = 0;
    int64_t readableBytes = kHeaderSize;
    for (; readable < frames; ++readable) {
        const std::string_view frame = log.substr(kHeaderSize + readable * frameSize, frameSize);
        if (frame.substr(8, 8) != salts || BigEndian(frame, 0) == 0) break;
        Sums next = sums;
        next.Add(frame.substr(0, 8), word);
        next.Add(frame.substr(kFrameHeaderSize), word);
        if (next != Sums{BigEndian(frame, 16), BigEndian(frame, 20)}) break;
        sums = next;
        // A frame that gives the database's size ends a commit.
        if (BigEndian(frame, 4) != 0) readableBytes = static_cast<int64_t>(kHeaderSize + (readable + 1) * frameSize);
    }

    DatabaseLog result{.state = State::Sound, .readableBytes = readableBytes};
    // The index holds the salts of the log that the last writer wrote, and how many of its frames were committed. It
    // is left at no frames while a writer begins the log afresh, which then says nothing.
    if (const std::optional<Index> index = ReadIndex(IndexOf(databaseFile)); index && index->committedFrames > 0) {
        if (index->salts != salts) {
            result.state = State::Foreign;
            result.fault = "its salts are not those of the log that was last written to the database";
        } else if (readable < index->committedFrames) {
            result.state = State::Damaged;
            result.fault =
                fmt::format("frame {} of the {} committed cannot be read", readable + 1, index->committedFrames);
        }
        return result;
    }
    // Without an index, the frames alone tell: a kill leaves at most a frame torn at the end, and never whole frames
    // of the log's own salts after one that fails. Frames of other salts are what an earlier log left.
    for (size_t later = readable + 1; later < frames; ++later) {
        if (log.substr(kHeaderSize + later * frameSize + 8, 8) == salts) {
            result.state = State::Damaged;
            result.fault =
                fmt::format("frame {} cannot be read, and frame {} of the log follows it", readable + 1, later + 1);
            break;
        }
    }
    return result;
}

}  // namespace engine
