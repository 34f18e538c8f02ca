#include <filesystem>

#include <gmock/gmock.h>

#include "apps/pack/source/Csv.h"
#include "engine/io/Files.h"

namespace pack {
namespace {

constexpr int kLanguages = 14;

/// Every text the game ships is written in every language: the packer would otherwise show English in a translated
/// screen without a word.
TEST(ShippedTexts, EveryKeyHasEveryLanguage) {
    std::vector<std::string> untranslated;
    for (const auto& entry : std::filesystem::directory_iterator(BOWSHOT_SOURCE_DIR "/content/text")) {
        const std::string file = entry.path().string();
        const std::vector<CsvRow> rows = ParseCsv(engine::Files::Read(file), Place(file));
        ASSERT_FALSE(rows.empty()) << file;
        EXPECT_EQ(rows.front().cells.size(), kLanguages + 1) << file << " lacks a language column";
        for (const CsvRow& row : std::span(rows).subspan(1)) {
            const auto blank = std::ranges::find(row.cells, std::string());
            if (row.cells.size() < rows.front().cells.size() || blank != row.cells.end()) {
                untranslated.push_back(row.place.ToString() + " " + row.cells.front());
            }
        }
    }
    EXPECT_THAT(untranslated, testing::IsEmpty());
}

}  // namespace
}  // namespace pack
