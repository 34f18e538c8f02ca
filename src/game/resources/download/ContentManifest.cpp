/*
 * Reads the JSON list of downloadable files and answers lookups in it. Read flattens the
 * platform's three nested levels into one list of records, and Category, Find and FindFile search
 * that list from the front. Each record works out its own web address and its own place on disk.
 */
#include "game/resources/download/ContentManifest.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/resources/HConstant.h"
#include "game/resources/HUtils.h"

namespace game {

std::string DownloadInfo::Address() const {
    // A relative address gets its spaces escaped, so "a b.ab" ends as "a%20b.ab"; a complete one
    // is used exactly as written.
    return Contains(url, "://") ? url : HConstant::LOCALE_ASSETS_BUNDLE_URL_NET() + Replace(url, " ", "%20");
}

std::string DownloadInfo::File() const { return HUtils::DataPathWithOutPlatform() + savePath + "/" + assetName; }

bool DownloadInfo::IsOnDisk() const { return Files::Exists(File()); }

std::string ContentManifest::ShippedFile() { return Paths::Install("Config/ANDROID_ResInfo.json"); }

ContentManifest ContentManifest::Read(const std::string& file) {
    const Json json = Json::Parse(Files::ReadText(file), file);
    ContentManifest manifest;
    for (const auto& [category, groups] : json[HUtils::GetPlatform()].Members()) {
        for (const auto& [group, assets] : groups.Members()) {
            for (const auto& [name, record] : assets.Members()) {
                // The innermost key is dropped, since the record carries its own asset name. A
                // length that is no number becomes 0, which IsIntact takes as unknown.
                manifest.records_.Add({.category = category,
                                       .group = group,
                                       .assetName = record["assetName"].AsString(),
                                       .url = record["url"].AsString(),
                                       .length = TryParseInt64(record["length"].AsString()).value_or(0),
                                       .md5 = record["md5"].AsString(),
                                       .savePath = record["savePath"].AsString()});
            }
        }
    }
    return manifest;
}

List<DownloadInfo> ContentManifest::Category(std::string_view category) const {
    return records_.Where([&](const DownloadInfo& record) { return record.category == category; });
}

const DownloadInfo* ContentManifest::Find(const DownloadParam& entry) const {
    const int index = records_.FindIndex([&](const DownloadInfo& record) {
        return record.category == entry.category && record.group == entry.subCategory &&
               record.assetName == entry.assetName;
    });
    // The pointer leads into the manifest's own list, so it must not outlive the manifest or a
    // replacement of its records.
    return index < 0 ? nullptr : &records_[index];
}

const DownloadInfo* ContentManifest::FindFile(const std::string& file) const {
    const int index = records_.FindIndex([&](const DownloadInfo& record) { return record.File() == file; });
    return index < 0 ? nullptr : &records_[index];
}

}  // namespace game
