#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "apps/pack/Products.h"
#include "apps/pack/output/ArchivePlan.h"
#include "apps/pack/output/BundlePlan.h"

namespace pack {

/// The folder that the game reads. Remembers what it wrote there, so as to rewrite only what differs.
class Installation {
public:
    Installation(std::string folder, std::string ledgerFile);

    /// Whether the last complete run had this stamp and its files are still there.
    bool IsCurrent(const std::string& stamp) const;
    /// Writes the built-in assets, the bundles, their manifest and the plain files, and removes what is left over.
    void Write(const BundlePlan& plan, const std::vector<PlainFile>& files, const std::string& stamp);

private:
    using Signatures = std::map<std::string, std::string>;

    void WriteArchive(const std::string& path, const ArchivePlan& archive, bool compressed);
    void WriteFile(const std::string& path, const std::string& bytes);
    void Update(const std::string& path, const std::string& signature,
                const std::function<void(const std::string& file)>& write);
    engine::Json ManifestRecord(const std::string& bundle) const;
    std::string Manifest(const BundlePlan& plan) const;

    std::string folder_;
    std::string ledgerFile_;
    std::string stamp_;
    Signatures before_;
    Signatures written_;
};

}  // namespace pack
