#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "apps/pack/source/Problems.h"
#include "apps/pack/source/Scope.h"

namespace pack {

/// The content folder, read once at the start of a run and then shared by all threads.
class Sources {
public:
    static constexpr const char* kConstantsFolder = "constants/";

    Sources(std::string folder, Problems& problems);

    const std::string& Read(const std::string& file) const;
    Yaml ReadYaml(const std::string& file) const;
    bool Has(const std::string& file) const { return files_.contains(file); }
    /// The sorted paths that start with `prefix`.
    std::vector<std::string> List(const std::string& prefix = "") const;
    Place PlaceIn(const std::string& file, int line = 1) const;
    const Scope& Constants();

    /// Changes when the file does; for a name that ends in a slash, when anything below that folder does.
    std::string Digest(const std::string& name) const;
    std::string DigestOfAll() const;

private:
    struct File {
        std::string bytes;
        std::string digest;
    };

    std::string DigestOfList(const std::string& prefix) const;
    void ReadConstants(const std::string& file);

    std::string folder_;
    Problems& problems_;
    std::map<std::string, File> files_;
    std::once_flag constantsRead_;
    Scope constants_;
};

/// A short name for some bytes.
std::string Fingerprint(std::string_view bytes);

}  // namespace pack
