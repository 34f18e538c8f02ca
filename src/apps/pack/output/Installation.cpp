/*
 * Brings the game's folder up to date by comparing signatures with a ledger from the previous run.
 * The constructor loads the ledger into `before_`; each write then passes through Update, which
 * skips files that are unchanged and notes every path in `written_`. Paths found only in `before_`
 * are removed, and the new ledger is written last, so its presence means that a run was completed.
 */
#include "apps/pack/output/Installation.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "apps/pack/source/Sources.h"
#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Zip.h"
#include "engine/scene/AssetArchive.h"

namespace pack {
namespace {

using namespace engine;

constexpr const char* kPlatform = "Android";
constexpr const char* kServerFolder = "server";
constexpr const char* kManifestFile = "Config/ANDROID_ResInfo.json";

std::string PathOnServer(const std::string& bundle) { return fmt::format("{}/{}", kPlatform, bundle); }

std::string InstalledPath(const std::string& bundle) {
    return fmt::format("{}/{}", kServerFolder, PathOnServer(bundle));
}

}  // namespace

Installation::Installation(std::string folder, std::string ledgerFile)
    : folder_(std::move(folder)), ledgerFile_(std::move(ledgerFile)) {
    if (!Files::Exists(ledgerFile_)) return;
    std::istringstream ledger(Files::Read(ledgerFile_));
    std::getline(ledger, stamp_);
    // Each line is a signature, a space and a path. Reading the path to the end of the line lets
    // it contain spaces, but a signature must have none.
    for (std::string signature, path; ledger >> signature >> std::ws && std::getline(ledger, path);) {
        before_[path] = signature;
    }
}

bool Installation::IsCurrent(const std::string& stamp) const {
    // Without a ledger the stored stamp is empty, so no real stamp matches. Files are checked for
    // existence only, not for content.
    return stamp == stamp_ &&
           std::ranges::all_of(before_, [&](const auto& file) { return Files::Exists(folder_ + "/" + file.first); });
}

void Installation::Write(const BundlePlan& plan, const std::vector<PlainFile>& files, const std::string& stamp) {
    // Should this run be cut short, the next must not trust what it finds.
    Files::Remove(ledgerFile_);
    WriteArchive(AssetArchive::kBuiltInFile, {plan.builtIn, {}}, false);
    for (const auto& [name, bundle] : plan.bundles) {
        WriteArchive(InstalledPath(name), {bundle.assets, bundle.dependencies}, true);
    }
    // Must follow the bundles, because the manifest takes sizes and digests from the files on
    // disk.
    WriteFile(kManifestFile, Manifest(plan));
    for (const PlainFile& file : files) WriteFile(file.path, file.bytes);

    // Only paths from the old ledger are candidates, so files that something else put in the
    // folder stay.
    for (const auto& [path, signature] : before_) {
        if (!written_.contains(path)) Files::Remove(folder_ + "/" + path);
    }
    std::string ledger = stamp + "\n";
    for (const auto& [path, signature] : written_) ledger += fmt::format("{} {}\n", signature, path);
    Files::Write(ledgerFile_, ledger);
}

void Installation::WriteArchive(const std::string& path, const ArchivePlan& archive, bool compressed) {
    // The zip is built only if Update calls for it; the signature is known from the plan alone.
    Update(path, archive.index.signature, [&](const std::string& file) {
        auto compression = compressed ? ZipWriter::Compression::Deflate : ZipWriter::Compression::None;
        ZipWriter zip;
        zip.Add(AssetArchive::kIndexName, archive.index.ToText(), compression);
        // The entry names "0", "1" and so on are the body numbers that the index refers to.
        for (size_t i = 0; i < archive.bodies.size(); ++i) zip.Add(std::to_string(i), *archive.bodies[i], compression);
        zip.Save(file);
    });
}

void Installation::WriteFile(const std::string& path, const std::string& bytes) {
    Update(path, Fingerprint(bytes), [&](const std::string& file) { Files::Write(file, bytes); });
}

void Installation::Update(const std::string& path, const std::string& signature,
                          const std::function<void(const std::string&)>& write) {
    std::string file = folder_ + "/" + path;
    auto before = before_.find(path);
    if (before == before_.end() || before->second != signature || !Files::Exists(file)) write(file);
    // Noted even when the write was skipped. Otherwise Write would take the unchanged file for a
    // leftover and delete it.
    written_[path] = signature;
}

// For "weapon/longbow" the url is "Android/weapon/longbow", the assetName "longbow" and the
// savePath "Android/weapon". The file itself is read from below the server folder, so it must have
// been written already.
Json Installation::ManifestRecord(const std::string& bundle) const {
    std::string file = folder_ + "/" + InstalledPath(bundle);
    std::string onServer = PathOnServer(bundle);
    size_t slash = onServer.rfind('/');
    Json record = Json::Object();
    record.Set("assetName", onServer.substr(slash + 1));
    // Relative, because the content server's address is a setting.
    record.Set("url", onServer);
    record.Set("path", onServer);
    record.Set("length", std::to_string(Files::Size(file)));
    record.Set("groupAssetName", bundle);
    record.Set("md5", Hex::Upper(Crypto::DigestFile(Crypto::Hash::Md5, file)));
    record.Set("savePath", onServer.substr(0, slash));
    return record;
}

std::string Installation::Manifest(const BundlePlan& plan) const {
    Json categories = Json::Object();
    for (const auto& [category, bundles] : plan.categories) {
        std::map<std::string, std::vector<std::string>> byGroup;
        // The group is everything before the last slash: "weapon/bow/longbow" becomes "longbow" in
        // the group "weapon/bow". This relies on each name having a slash, which BundlePlan
        // enforces; without one, the substr below would throw.
        for (const std::string& bundle : bundles) byGroup[bundle.substr(0, bundle.rfind('/'))].push_back(bundle);
        Json groups = Json::Object();
        for (const auto& [group, members] : byGroup) {
            Json records = Json::Object();
            for (const std::string& bundle : members)
                records.Set(bundle.substr(group.size() + 1), ManifestRecord(bundle));
            groups.Set(group, records);
        }
        categories.Set(category, groups);
    }
    Json manifest = Json::Object();
    manifest.Set(kPlatform, categories);
    return manifest.Dump();
}

}  // namespace pack
