#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Packed assets as the content compiler writes them: a zip file with an index and numbered bodies. A body is the
/// asset's fields as JSON, a zero byte, and its own bytes; either part may be empty.
class AssetArchive {
public:
    static constexpr const char* kBuiltInFile = "resources.pack";
    static constexpr const char* kIndexName = "index";
    // The classes of entries that are entity trees.
    static constexpr const char* kPrefab = "Prefab";
    static constexpr const char* kScene = "Scene";

    struct Entry {
        std::string className;
        std::string path;
        std::string name;  ///< What a bundle calls it.
        int body = 0;      ///< Aliases share one.
    };

    struct Index {
        static Index Parse(std::string_view text);
        std::string ToText() const;

        /// Differs between archives that hold different things.
        std::string signature;
        std::vector<std::string> dependencies;
        std::vector<Entry> entries;
    };

    AssetArchive(Index index, std::function<std::string(int body)> read);
    /// Throws an Error that names the file when it is missing or damaged.
    static std::shared_ptr<AssetArchive> Open(const std::string& file);
    /// The form in which paths are compared.
    static std::string Key(std::string_view path);

    const Index& Contents() const { return index_; }
    /// The entries of a path, one for each kind.
    std::vector<const Entry*> At(std::string_view path) const;
    /// The entries in a folder and below, ordered by path.
    std::vector<const Entry*> Below(std::string_view folder) const;
    std::string Read(const Entry& entry) const { return read_(entry.body); }

private:
    std::vector<const Entry*> Between(const std::string& firstKey, const std::string& endKey) const;

    Index index_;
    std::function<std::string(int)> read_;
    std::vector<std::pair<std::string, size_t>> byKey_;
};

}  // namespace engine
