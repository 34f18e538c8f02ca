/*
 * Compiles content written inside a test and mounts it over the shipped assets. Each set of files
 * goes to its own numbered source folder, is packed against the content beneath it, and then
 * becomes the base for the next set. Mounted archives are remembered so that they can be taken
 * away again. Prefab helpers wrap a YAML body in a definition named Test and send it down the same
 * path.
 */
#include "support/Content.h"

#include <filesystem>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "apps/pack/Packer.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/AssetArchive.h"
#include "engine/scene/AssetLoader.h"

namespace support {
namespace {

using namespace engine;

/// The content that the next files are laid over: what this test has added, over the shipped content.
pack::Options& Beneath() {
    static const pack::Options shipped{
        .source = BOWSHOT_SOURCE_DIR "/content",
        .cache = std::filesystem::read_symlink("/proc/self/exe").replace_filename("content-cache")};
    static pack::Options options = shipped;
    // What an earlier test added went with its data folder.
    if (!std::filesystem::exists(options.source)) options = shipped;
    return options;
}

// The margin is the column of the first visible character, so "\n    Door:\n      x" loses four
// spaces a line and x keeps two. A line with less indentation loses only the spaces it has, and a
// blank line stays blank, which keeps the line count.
std::string Reindent(const std::string& text, const std::string& indent) {
    size_t firstCharacter = text.find_first_not_of(" \n");
    size_t margin = firstCharacter - (text.rfind('\n', firstCharacter) + 1);
    std::istringstream lines(text);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        result += indent + line.substr(std::min({margin, line.find_first_not_of(' '), line.size()})) + "\n";
    }
    return result;
}

pack::Options WriteSources(const ContentFiles& files) {
    static int count = 0;
    std::string folder = Paths::Data(fmt::format("test-content/{}", ++count));
    pack::Options options{folder + "/source", folder + "/output", folder + "/cache", Beneath().cache};
    Files::CreateFolder(options.source);
    // Constants are carried over from the layer beneath before the test's files are written, so a
    // test file of the same name replaces the copy.
    for (const std::string& name : Files::NamesBelow(Beneath().source + "/constants")) {
        Files::Copy(Beneath().source + "/constants/" + name, options.source + "/constants/" + name);
    }
    for (const auto& [name, text] : files) {
        // A NUL character marks binary data, which reindenting would damage.
        bool binary = text.find('\0') != std::string::npos;
        Files::Write(options.source + "/" + name, binary ? text : Reindent(text, ""));
    }
    return options;
}

/// The archives that `AddContent` mounted.
List<std::shared_ptr<AssetArchive>>& Added() {
    static List<std::shared_ptr<AssetArchive>> added;
    return added;
}

std::vector<std::string> Compile(const pack::Options& options) {
    std::vector<std::string> problems = pack::Pack(options).problems;
    std::string folder = options.source + "/";
    for (std::string& problem : problems) {
        // Cutting the temporary folder out leaves paths relative to the source, such as
        // "prefabs/door.yaml:3", wherever they occur in the message.
        for (size_t at; (at = problem.find(folder)) != std::string::npos;) problem.erase(at, folder.size());
    }
    return problems;
}

}  // namespace

void AddContent(const ContentFiles& files) {
    pack::Options options = WriteSources(files);
    // Throwing here, before the mount and the change of base, leaves the earlier layers as they
    // were.
    if (auto problems = Compile(options); !problems.empty()) throw Error(fmt::to_string(fmt::join(problems, "\n")));
    AddPackedContent(options.output);
    Beneath() = options;
}

void AddPackedContent(const std::string& folder) {
    const std::shared_ptr<AssetArchive> archive = AssetArchive::Open(folder + "/" + AssetArchive::kBuiltInFile);
    Assets::Mount(archive);
    Added().Add(archive);
}

// The base for later files is not reset here; Beneath falls back to the shipped content once the
// source folder is gone.
void RemoveAddedContent() {
    for (const std::shared_ptr<AssetArchive>& archive : Added()) engine::detail::MountedArchives().Remove(archive);
    Added().Clear();
}

// Nothing is mounted and the base stays the same, so files can be checked without affecting later
// ones.
std::vector<std::string> ContentProblems(const ContentFiles& files) { return Compile(WriteSources(files)); }

Ref<Entity> BuildPrefab(const std::string& yaml) {
    std::string body = Reindent(yaml, "  ");
    // A raw string's empty first line gives its place to the key, which keeps the line numbers.
    if (yaml.starts_with('\n')) body.erase(0, body.find('\n') + 1);
    AddContent({{"prefabs/test.yaml", "Test:\n" + body}});
    return Assets::Load<Entity>("Test");
}

Ref<Entity> Build(const std::string& yaml, const Ref<Entity>& parent) {
    Ref<Entity> prefab = BuildPrefab(yaml);
    Ref<Entity> live = Instantiate(prefab, parent);
    live->SetName(prefab->Name());
    return live;
}

}  // namespace support
