#pragma once

#include "game/Prelude.h"

namespace game {

/// One file that the content server offers.
struct DownloadInfo {
    std::string category;
    std::string group;
    std::string assetName;
    /// Complete, or relative to the content server.
    std::string url;
    int64_t length = 0;
    /// In upper case.
    std::string md5;
    /// Its folder below `HUtils::DataPathWithOutPlatform()`.
    std::string savePath;

    std::string Address() const;
    std::string File() const;
    bool IsOnDisk() const;
};

/// Names an entry of the manifest.
struct DownloadParam {
    std::string category;
    std::string subCategory;
    std::string assetName;
};

/// The list of downloadable files that ships with the game.
class ContentManifest {
public:
    static std::string ShippedFile();
    /// Throws when the file is missing or damaged.
    static ContentManifest Read(const std::string& file);

    /// In the manifest's order; none for an unknown category.
    List<DownloadInfo> Category(std::string_view category) const;
    /// Null when there is no such entry.
    const DownloadInfo* Find(const DownloadParam& entry) const;
    /// Whether downloading would bring this file.
    bool Offers(const std::string& file) const { return FindFile(file) != nullptr; }
    /// The entry that brings this file; null when there is none.
    const DownloadInfo* FindFile(const std::string& file) const;

private:
    List<DownloadInfo> records_;
};

}  // namespace game
