/*
 * Loads a whole folder into memory and answers from that copy. The constructor fills the file map,
 * which nothing changes afterwards, so the const methods can run on many threads without a lock.
 * Constants are parsed on first demand, and digests show whether a file or a folder has changed.
 */
#include "apps/pack/source/Sources.h"

#include <fmt/format.h>

#include "engine/io/Crypto.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"

namespace pack {

using namespace engine;

std::string Fingerprint(std::string_view bytes) { return Hex::Lower(Crypto::Digest(Crypto::Hash::Sha1, bytes)); }

Sources::Sources(std::string folder, Problems& problems) : folder_(std::move(folder)), problems_(problems) {
    if (!Files::FolderExists(folder_)) throw std::runtime_error(fmt::format("there is no folder {}", folder_));
    for (const std::string& name : Files::NamesBelow(folder_)) {
        File& file = files_[name];
        file.bytes = Files::Read(folder_ + "/" + name);
        file.digest = Fingerprint(file.bytes);
    }
}

const std::string& Sources::Read(const std::string& file) const {
    if (!Has(file)) throw std::runtime_error(fmt::format("there is no file {}/{}", folder_, file));
    return files_.at(file).bytes;
}

Yaml Sources::ReadYaml(const std::string& file) const { return Yaml::Parse(Read(file), PlaceIn(file).File()); }

std::vector<std::string> Sources::List(const std::string& prefix) const {
    std::vector<std::string> names;
    // The map is sorted, so names with the prefix stand together and the walk ends at the first
    // other one.
    for (auto file = files_.lower_bound(prefix); file != files_.end() && file->first.starts_with(prefix); ++file) {
        names.push_back(file->first);
    }
    return names;
}

Place Sources::PlaceIn(const std::string& file, int line) const { return Place(folder_ + "/" + file, line); }

const Scope& Sources::Constants() {
    // Other threads wait here until the one that reads is done. Try keeps errors inside, since an
    // exception leaving call_once would make the next caller read everything again.
    std::call_once(constantsRead_, [this] {
        for (const std::string& file : List(kConstantsFolder))
            problems_.Try(PlaceIn(file), [&] { ReadConstants(file); });
    });
    return constants_;
}

void Sources::ReadConstants(const std::string& file) {
    Yaml document = ReadYaml(file);
    for (const Yaml& constant : document.Members()) {
        problems_.Try(constant.KeyPlace(), [&] {
            if (const Yaml* first = constants_.FindOwn(constant.Key())) {
                throw ContentError(constant.KeyPlace(), fmt::format("the constant ${} is defined at {} already",
                                                                    constant.Key(), first->Where().ToString()));
            }
            // Expanded before it is defined, so a constant can use those above it and those in
            // files whose paths sort earlier, but not itself.
            constants_.Define(constant.Key(), constants_.Expand(constant));
        });
    }
}

std::string Sources::Digest(const std::string& name) const {
    if (name.ends_with('/')) return DigestOfList(name);
    // A missing file gives an empty digest where Read would throw.
    return Has(name) ? files_.at(name).digest : "";
}

std::string Sources::DigestOfAll() const { return DigestOfList(""); }

std::string Sources::DigestOfList(const std::string& prefix) const {
    std::string listing;
    // Names are hashed along with contents, so renaming a file changes the result too.
    for (const std::string& name : List(prefix)) listing += name + files_.at(name).digest;
    return Fingerprint(listing);
}

}  // namespace pack
