/*
 * Stands between an importer and the sources, recording what is read and collecting what is made.
 * Read, FilesIn and Constants note a digest in inputs_, by which the cache later tells whether the
 * result still holds; an importer that read files in another way would be served stale results.
 * The Add methods, Offer and Require only append to products_, since matching one job's results
 * with another's has to wait until the jobs are done.
 */
#include "apps/pack/Job.h"

#include "apps/pack/source/Repetition.h"
#include "apps/pack/source/Sources.h"

namespace pack {
namespace {

/// The definition with its own parameters and those of the scope put in, and the keys that served for that left out.
Yaml ExpandDefinition(const Yaml& definition, const Scope& outer) {
    if (!definition.IsMap()) return outer.Expand(definition);
    Scope scope(&outer);
    Yaml body = Yaml::Map(definition.Where());
    for (const Yaml& member : definition.Items()) {
        if (member.Key().starts_with('$')) {
            // `$size` defines `size`. Each parameter is defined before the next is expanded, so it
            // can use those above it.
            scope.Define(member.Key().substr(1), scope.Expand(member));
        } else if (!IsRepetitionKey(member.Key())) {
            body.Set(member.Key(), member, member.KeyPlace());
        }
    }
    // Expanded only now, so a member can use a parameter that is written below it.
    return scope.Expand(body);
}

}  // namespace

Job::Job(Sources& sources, std::vector<std::string> files, Problems& problems)
    : sources_(sources), files_(std::move(files)), problems_(problems) {}

const std::string& Job::Read(const std::string& file) {
    // Noting a file again replaces its entry, so repeated reads do no harm.
    inputs_[file] = sources_.Digest(file);
    return sources_.Read(file);
}

Yaml Job::ReadYaml(const std::string& file) { return Yaml::Parse(Read(file), PlaceIn(file).File()); }

std::vector<std::string> Job::FilesIn(const std::string& folder) {
    // With the slash added, "sounds" and "sounds/" count as one input, and a listing is never
    // confused with a file of that name.
    std::string prefix = folder.ends_with('/') ? folder : folder + "/";
    inputs_[prefix] = sources_.Digest(prefix);
    return sources_.List(prefix);
}

const Scope& Job::Constants() {
    // From the first call on, the result depends on the constants folder; later calls skip the
    // listing.
    if (!inputs_.contains(Sources::kConstantsFolder)) FilesIn(Sources::kConstantsFolder);
    return sources_.Constants();
}

Place Job::PlaceIn(const std::string& file, int line) const { return sources_.PlaceIn(file, line); }

void Job::ForEachRawDefinition(const Visitor& visit) {
    for (const std::string& file : files_) {
        // A job for a whole folder may hold other kinds of file.
        if (!file.ends_with(".yaml")) continue;
        // The outer Try catches a file that cannot be parsed, the inner one a single bad
        // definition, so neither stops the rest.
        Try(PlaceIn(file), [&] {
            Yaml document = ReadYaml(file);
            for (const Yaml& definition : document.Members()) {
                Try(definition.KeyPlace(), [&] { visit(definition.Key(), definition); });
            }
        });
    }
}

void Job::ForEachDefinition(const Visitor& visit) {
    ForEachRawDefinition([&](const std::string& path, const Yaml& definition) {
        // A file without expressions need not be imported again when a constant changes.
        static const Scope kNothing;
        bool hasExpressions = path.find('$') != std::string::npos || definition.Contains('$');
        // Constants() is called, and the dependency noted, only if a `$` occurs in the path or the
        // body. A definition that has none is still copied and expanded, in the empty scope.
        ForEachCopy(definition, hasExpressions ? Constants() : kNothing, [&](const Scope& scope) {
            // The path is expanded for each copy, so that repeated definitions can get paths of
            // their own.
            visit(scope.ExpandText(path, definition.KeyPlace()), ExpandDefinition(definition, scope));
        });
    });
}

void Job::AddAsset(std::string path, std::string className, Yaml fields, std::string data) {
    // Fields that were made in code may have no place; the job's first file stands in, so that
    // later errors can name one.
    if (fields.Where().File().empty()) fields = fields.At(PlaceIn(File()));
    products_.assets.push_back({std::move(path), std::move(className), std::move(fields), std::move(data)});
}

void Job::AddAsset(std::string path, std::string className, Place place, const engine::Json& fields, std::string data) {
    // JSON carries no places, so the fields get the one that was passed.
    AddAsset(std::move(path), std::move(className), Yaml::FromJson(fields, place), std::move(data));
}

void Job::AddBytes(std::string path, std::string className, Place place, std::string data) {
    AddAsset(std::move(path), std::move(className), Yaml::Map(place), std::move(data));
}

void Job::AddTree(TreeSource tree) { products_.trees.push_back(std::move(tree)); }

void Job::AddRecord(RecordSource record) { products_.records.push_back(std::move(record)); }

// Checks the shape before anything is added. Packer can then go through the members and their
// items without checking that these are lists.
void Job::AddToAsset(std::string path, Yaml lists) {
    if (!lists.IsMap()) lists.Fail("gives no lists to add to " + path);
    for (const Yaml& list : lists.Members()) {
        if (!list.IsList()) list.Fail("adds to " + path + "'s " + list.Key() + " what is not a list");
    }
    products_.additions.push_back({std::move(path), std::move(lists)});
}

void Job::AddAlias(Alias alias) { products_.aliases.push_back(std::move(alias)); }

void Job::AddFile(std::string path, std::string bytes) {
    products_.files.push_back({std::move(path), std::move(bytes)});
}

void Job::Offer(std::string kind, std::string name, Place place) {
    products_.offered.push_back({std::move(kind), std::move(name), place});
}

void Job::Require(std::string kind, std::string name, Place place) {
    products_.needed.push_back({std::move(kind), std::move(name), place});
}

void Job::RequireText(std::string key, Place place) { Require(Symbol::kTextKey, std::move(key), place); }

void Job::Report(Place place, const std::string& message) { problems_.Add(place, message); }

bool Job::Try(Place place, const std::function<void()>& work) { return problems_.Try(place, work); }

}  // namespace pack
