#include "engine/io/Zip.h"

#include <algorithm>
#include <ctime>

#include <unistd.h>
#include <zip.h>

#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Archive = std::unique_ptr<zip, void (*)(zip*)>;

/// libzip would otherwise choose the slowest level, for a gain of about one percent.
constexpr int kDeflateLevel = 6;
/// A damaged size would otherwise reserve memory that the body does not fill.
constexpr zip_uint64_t kMostStatedBytes = zip_uint64_t{1} << 28;

Archive Open(const std::string& file, int flags) {
    int code = 0;
    Archive archive(zip_open(file.c_str(), flags, &code), zip_discard);
    if (archive) return archive;
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string cause = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error(fmt::format("Cannot open the archive {}: {}", file, cause));
}

/// Archives hold local time, so the same bytes need the same local date in every time zone.
time_t FixedLocalTime() {
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

/// libzip writes no file for an archive without entries; this is the closing record of one.
std::string EmptyArchive() { return std::string("PK\x05\x06").append(18, '\0'); }

}  // namespace

ZipReader::ZipReader(const std::string& file)
    : file_(file), archive_(Open(file, ZIP_RDONLY)), openedBy_(static_cast<int>(::getpid())) {
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_.get(), index, 0);
        if (!name) throw Error(fmt::format("Cannot list the archive {}: {}", file, zip_strerror(archive_.get())));
        names_.emplace_back(name);
    }
}

zip* ZipReader::Archive() const {
    const int process = static_cast<int>(::getpid());
    if (process != openedBy_) {
        archive_ = Open(file_, ZIP_RDONLY);
        openedBy_ = process;
    }
    return archive_.get();
}

bool ZipReader::Contains(const std::string& name) const { return zip_name_locate(Archive(), name.c_str(), 0) >= 0; }

std::string ZipReader::Read(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(Archive(), name.c_str(), 0);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
        index < 0 ? nullptr : zip_fopen_index(Archive(), index, 0), zip_fclose);
    if (!entry) throw Error(fmt::format("Cannot read {} in {}: {}", name, file_, zip_strerror(Archive())));
    // The size that the archive states is not trusted, so it only sizes the buffer that is read into in place, and
    // the checksum is only verified on reading past the end.
    const auto readInto = [&](char* into, size_t room) {
        const zip_int64_t count = zip_fread(entry.get(), into, room);
        if (count < 0)
            throw Error(fmt::format("Cannot read {} in {}: {}", name, file_, zip_file_strerror(entry.get())));
        return static_cast<size_t>(count);
    };
    zip_stat_t stated;
    zip_stat_init(&stated);
    const bool sized = zip_stat_index(Archive(), index, 0, &stated) == 0 && (stated.valid & ZIP_STAT_SIZE);
    std::string bytes(sized ? std::min(stated.size, kMostStatedBytes) : 0, '\0');
    size_t filled = 0;
    while (filled < bytes.size()) {
        const size_t count = readInto(bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        filled += count;
    }
    bytes.resize(filled);
    char block[1 << 12];
    while (const size_t count = readInto(block, sizeof block)) bytes.append(block, count);
    return bytes;
}

void ZipWriter::Add(std::string name, std::string bytes, Compression compression) {
    entries_.push_back({std::move(name), std::move(bytes), compression});
}

void ZipWriter::Save(const std::string& file) const {
    if (entries_.empty()) return Files::Write(file, EmptyArchive());
    if (const size_t slash = file.rfind('/'); slash != std::string::npos)
        Files::CreateFolder(file.substr(0, slash + 1));

    Archive archive = Open(file, ZIP_CREATE | ZIP_TRUNCATE);
    const time_t modified = FixedLocalTime();
    for (const Entry& entry : entries_) {
        zip_source_t* source = zip_source_buffer(archive.get(), entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            throw Error(fmt::format("Cannot add {} to {}: {}", entry.name, file, zip_strerror(archive.get())));
        }
        const bool deflate = entry.compression == Compression::Deflate;
        zip_set_file_compression(archive.get(), index, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, kDeflateLevel);
        zip_file_set_mtime(archive.get(), index, modified, 0);
    }
    if (zip_close(archive.get()) != 0)
        throw Error(fmt::format("Cannot write {}: {}", file, zip_strerror(archive.get())));
    static_cast<void>(archive.release());  // Closing has freed it.
}

}  // namespace engine
