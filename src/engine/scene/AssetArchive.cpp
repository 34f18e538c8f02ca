/*
 * Reads and writes the text index of an asset archive and finds its entries by path. Open parses
 * the index and gives the archive a function that reads bodies and keeps the zip alive. The
 * constructor sorts the lower-cased paths, each with its entry's position; At and Below turn their
 * argument into a half-open range of these keys, which Between finds by binary search. The
 * pointers they return lead into the archive's own index and must not outlive it.
 */
#include "engine/scene/AssetArchive.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Error.h"
#include "engine/io/Zip.h"

namespace engine {
namespace {

constexpr std::string_view kFormat = "assets 1";

/// Removes and returns the text up to the next separator.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    // Without a separator the part is the whole text, and the minimum keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(text.size(), part.size() + 1));
    return part;
}

}  // namespace

AssetArchive::Index AssetArchive::Index::Parse(std::string_view text) {
    if (Take(text, '\n') != kFormat) throw Error("its index is of another format");
    Index index{.signature = std::string(Take(text, '\n'))};
    // Dependencies share one line, which is empty when there are none.
    for (std::string_view line = Take(text, '\n'); !line.empty();) index.dependencies.emplace_back(Take(line, '\t'));
    while (!text.empty()) {
        std::string_view line = Take(text, '\n');
        Entry& entry = index.entries.emplace_back();
        entry.className = Take(line, '\t');
        entry.path = Take(line, '\t');
        entry.name = Take(line, '\t');
        if (std::from_chars(line.data(), line.data() + line.size(), entry.body).ec != std::errc()) {
            throw Error("its index is damaged");
        }
    }
    return index;
}

// Parse expects this same order of lines and fields. Nothing is escaped, so no field may hold a
// tab or a line break.
std::string AssetArchive::Index::ToText() const {
    std::string text = fmt::format("{}\n{}\n{}\n", kFormat, signature, fmt::join(dependencies, "\t"));
    for (const Entry& entry : entries) {
        text += fmt::format("{}\t{}\t{}\t{}\n", entry.className, entry.path, entry.name, entry.body);
    }
    return text;
}

AssetArchive::AssetArchive(Index index, std::function<std::string(int)> read)
    : index_(std::move(index)), read_(std::move(read)) {
    // The size is read before the pair is added, so it is the entry's own position. Equal paths
    // then sort in index order.
    for (const Entry& entry : index_.entries) byKey_.emplace_back(Key(entry.path), byKey_.size());
    std::ranges::sort(byKey_);
}

std::shared_ptr<AssetArchive> AssetArchive::Open(const std::string& file) {
    const auto zip = std::make_shared<ZipReader>(file);
    const std::string index = zip->Read(kIndexName);
    try {
        return std::make_shared<AssetArchive>(Index::Parse(index),
                                              [zip](int body) { return zip->Read(std::to_string(body)); });
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", file, error.what()));
    }
}

std::string AssetArchive::Key(std::string_view path) {
    std::string key(path);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

std::vector<const AssetArchive::Entry*> AssetArchive::At(std::string_view path) const {
    const std::string key = Key(path);
    // The key with a zero byte added is the very next string in order, so the range holds this key
    // alone.
    return Between(key, key + '\0');
}

std::vector<const AssetArchive::Entry*> AssetArchive::Below(std::string_view folder) const {
    std::string prefix = Key(folder);
    // The slash keeps the folder "art" from matching "artist/a". An empty folder stays an empty
    // prefix, which takes in the whole archive.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    // No UTF-8 text has this byte, so it sorts after all that can follow the prefix.
    return Between(prefix, prefix + '\xFF');
}

std::vector<const AssetArchive::Entry*> AssetArchive::Between(const std::string& firstKey,
                                                              const std::string& endKey) const {
    std::vector<const Entry*> entries;
    auto each = std::ranges::lower_bound(byKey_, firstKey, {}, &std::pair<std::string, size_t>::first);
    for (; each != byKey_.end() && each->first < endKey; ++each) entries.push_back(&index_.entries[each->second]);
    return entries;
}

}  // namespace engine
