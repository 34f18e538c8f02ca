/*
 * Checks whole-file reads and writes, and the zip reader and writer, against real files in the
 * test's data folder. Tests write first and then read back or list folders, so leftovers and lost
 * bytes show. The zip tests share one sample archive, built anew for each save, and compare,
 * damage or cut the saved bytes.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Zip.h"
#include "support/Throws.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Files, WriteReplacesAndLeavesNothingElseBehind) {
    const std::string bytes("a\0b", 3);
    Files::Write(Paths::Data("deep/er/file"), "a much longer first content");
    Files::Write(Paths::Data("deep/er/file"), bytes);
    Files::Write(Paths::Data("deep/top"), "\xEF\xBB\xBFtext");

    EXPECT_EQ(Files::Read(Paths::Data("deep/er/file")), bytes);
    EXPECT_EQ(Files::ReadText(Paths::Data("deep/top")), "text");
    EXPECT_THAT(Files::NamesIn(Paths::Data("deep")), ElementsAre("top"));
    // Names come relative to the folder, and a leftover of the replaced first write would show up
    // here as an extra one.
    EXPECT_THAT(Files::NamesBelow(Paths::Data("deep/")), ElementsAre("er/file", "top"));
}

TEST(Files, FailuresNameThePathAndDestroyNothing) {
    Files::Write(Paths::Data("folder/kept"), "kept");

    EXPECT_THROWS(Files::Read(Paths::Data("absent")), "absent: No such file");
    EXPECT_THROWS(Files::Write(Paths::Data("folder/kept/below"), ""), "folder/kept");
    EXPECT_THROWS(Files::Write(Paths::Data("folder"), ""), "folder: Is a directory");
    EXPECT_THAT(Files::NamesBelow(Paths::Data()), ElementsAre("folder/kept"));
}

ZipWriter SampleArchive() {
    ZipWriter writer;
    writer.Add("z/last.txt", std::string(200'000, 'z'));
    writer.Add("empty", "");
    writer.Add("弓.json", "stored as it is", ZipWriter::Compression::None);
    return writer;
}

TEST(Zip, KeepsOrderAndContent) {
    SampleArchive().Save(Paths::Data("new/sample.zip"));
    ZipWriter().Save(Paths::Data("empty.zip"));

    const ZipReader reader(Paths::Data("new/sample.zip"));
    EXPECT_THAT(reader.Names(), ElementsAre("z/last.txt", "empty", "弓.json"));
    EXPECT_EQ(reader.Read("z/last.txt"), std::string(200'000, 'z'));
    EXPECT_EQ(reader.Read("empty"), "");
    EXPECT_TRUE(reader.Contains("弓.json"));
    EXPECT_FALSE(reader.Contains("absent"));
    EXPECT_THROWS(reader.Read("absent"), "absent in");
    EXPECT_TRUE(ZipReader(Paths::Data("empty.zip")).Names().empty());
}

TEST(Zip, BytesAreTheSameInEveryTimeZone) {
    // A zip entry's date is local time with no zone, so a date taken from the clock would make the
    // two results differ.
    const auto saveIn = [](const char* zone) {
        setenv("TZ", zone, true);
        tzset();
        SampleArchive().Save(Paths::Data("sample.zip"));
        return Files::Read(Paths::Data("sample.zip"));
    };
    EXPECT_EQ(saveIn("Pacific/Auckland"), saveIn("America/Chicago"));
}

TEST(Zip, DamageIsReportedWithTheFile) {
    const std::string file = Paths::Data("sample.zip");
    SampleArchive().Save(file);
    std::string bytes = Files::Read(file);

    // This entry is stored uncompressed, so its text can be found in the archive. One changed byte
    // leaves the directory readable: the file opens, and the checksum fails only on Read.
    bytes[bytes.find("stored as it is")] = 'S';
    Files::Write(file, bytes);
    EXPECT_THROWS(ZipReader(file).Read("弓.json"), "sample.zip: CRC error");

    // Zip keeps its directory at the end, so half a file already fails on opening.
    Files::Write(file, bytes.substr(0, bytes.size() / 2));
    EXPECT_THROWS(ZipReader{file}, "sample.zip");
}

}  // namespace
}  // namespace engine
