#include "apps/pack/Stamps.h"

#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "apps/pack/source/Sources.h"
#include "engine/io/Files.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr std::string_view kInclude = "#include \"";

/// Adds a file, what it includes, and the source file beside each header.
void GatherCode(const fs::path& file, std::map<fs::path, std::string>& code) {
    static const fs::path kSourceRoot = BOWSHOT_SOURCE_DIR "/src";
    if (code.contains(file) || !Files::Exists(file)) return;
    const std::string& text = code[file] = Files::Read(file);
    for (size_t at = text.find(kInclude); at != std::string::npos; at = text.find(kInclude, at)) {
        at += kInclude.size();
        fs::path header = kSourceRoot / text.substr(at, text.find('"', at) - at);
        GatherCode(header, code);
        GatherCode(header.replace_extension(".cpp"), code);
    }
}

}  // namespace

std::string ProgramStamp() {
    fs::path program = "/proc/self/exe";
    return fmt::format("{} {}", fs::file_size(program), fs::last_write_time(program).time_since_epoch().count());
}

std::string CodeStamp(const Importers::Entry& entry) {
    if (entry.importer->UsesObjects() || !Files::Exists(entry.codeFile)) return ProgramStamp();
    std::map<fs::path, std::string> code;
    GatherCode(entry.codeFile, code);
    // Source files without a header of their own lie beside the importer.
    fs::path folder = fs::path(entry.codeFile).parent_path();
    for (const std::string& name : Files::NamesBelow(folder)) GatherCode(folder / name, code);
    std::string all;
    for (const auto& [file, text] : code) all += text;
    return Fingerprint(all);
}

}  // namespace pack
