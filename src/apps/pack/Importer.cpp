/*
 * Keeps the registered importers and finds the one for a file by its folder.
 */
#include "apps/pack/Importer.h"

#include <algorithm>
#include <deque>

namespace pack {
namespace {

std::deque<Importers::Entry>& Entries() {
    // Built on first use, since registrations run during static initialisation, whose order across
    // files is not fixed. Adding to a deque's end leaves pointers to its entries valid.
    static std::deque<Importers::Entry> entries;
    return entries;
}

bool Holds(const Importers::Entry& entry, const std::string& file) {
    // The slash keeps "sounds" from claiming "soundsets/a.yaml".
    return file == entry.folder || file.starts_with(entry.folder + "/");
}

}  // namespace

bool Importers::Register(std::string folder, std::shared_ptr<const Importer> importer, std::source_location code) {
    Entries().push_back({std::move(folder), std::move(importer), code.file_name()});
    return true;
}

const Importers::Entry* Importers::For(const std::string& file) {
    const Entry* best = nullptr;
    for (const Entry& entry : Entries()) {
        if (Holds(entry, file) && entry.importer->Accepts(file) &&
            (!best || entry.folder.size() > best->folder.size())) {
            best = &entry;
        }
    }
    return best;
}

bool Importers::HasFolderOf(const std::string& file) {
    return std::ranges::any_of(Entries(), [&](const Entry& entry) { return Holds(entry, file); });
}

}  // namespace pack
