/*
 * Turns tree definitions into self-contained BehaviorTreeAsset maps. Import first gathers the raw
 * definitions by path, then hands those that can stand alone to a fresh TreeWriter. Writing is a
 * recursion: Use expands a definition's parameters, OneTask and Tasks normalize its short forms,
 * and Task either builds a class entry or calls Use again when the name is another definition,
 * whose tasks are thus copied in place. Variables and the names of shared ones gather in the
 * writer along the way, so a writer serves one asset, and its checks on them wait until the
 * recursion is done.
 */
#include <map>

#include "apps/pack/Importer.h"
#include "apps/pack/prefabs/Node.h"
#include "engine/behavior/BehaviorTask.h"

namespace pack {
namespace {

using namespace engine;

constexpr const char* kChildrenKey = "do";
// Counts definitions used within one another, not tasks within tasks. A chain of 32 passes; the
// 33rd is taken for a tree that uses itself, which would otherwise recurse without end.
constexpr int kDeepestNesting = 32;

using Definitions = std::map<std::string, Yaml, std::less<>>;

bool IsParameter(const Yaml& member) { return member.Key().starts_with('$'); }

// A required parameter has no value without a caller, so such a tree gets no asset of its own. It
// stays among the definitions, where other trees can use it.
bool IsOnlyForReuse(const Yaml& definition) {
    return definition.Bool("abstract", false) ||
           std::ranges::any_of(definition.Items(), &TreeSource::IsRequiredParameter);
}

/// Turns the short forms of docs/content/trees.md into the fields of one BehaviorTreeAsset.
class TreeWriter {
public:
    TreeWriter(const Definitions& definitions, const Scope& constants)
        : definitions_(definitions), constants_(constants) {}

    // The root must be written first: that walk fills both variables_ and sharedNames_. Shared
    // names are checked last because a tree used later in the walk may declare the variable.
    Yaml Write(const Yaml& definition) {
        Yaml asset = Yaml::Map(definition.Where());
        asset.Set("root", Use(definition, Yaml::Map(definition.Where())));
        asset.Set("variables", variables_);
        if (const Yaml* description = definition.Find("description")) asset.Set("description", *description);
        for (const Yaml& name : sharedNames_) {
            if (!variables_.Find(name.Text())) name.Fail(fmt::format("unknown tree variable \"{}\"", name.Text()));
        }
        return asset;
    }

private:
    Yaml Use(const Yaml& definition, const Yaml& arguments) {
        if (++depth_ > kDeepestNesting) arguments.Fail("this tree contains itself");
        // Expansion takes the "$" members out, so the key check below sees just the fixed keys and
        // rejects the rest.
        const Yaml body = ExpandBody(definition, arguments);
        body.AllowKeys({kChildrenKey, "variables", "description", "abstract"});
        if (const Yaml* declared = body.Find("variables")) {
            for (const Yaml& variable : declared->Members()) {
                // The first declaration wins, and a tree declares before its tasks are walked. If
                // a tree gives a variable the value 5 and a tree it uses gives 3, the asset has 5.
                if (!variables_.Find(variable.Key())) variables_.Set(variable.Key(), variable);
            }
        }
        Yaml task = OneTask(body[kChildrenKey]);
        --depth_;
        return task;
    }

    Yaml ExpandBody(const Yaml& definition, const Yaml& arguments) const {
        // A misspelled argument would otherwise be dropped silently and the default used instead.
        for (const Yaml& argument : arguments.Members()) {
            if (!definition.Find("$" + argument.Key())) {
                throw ContentError(argument.KeyPlace(),
                                   fmt::format("{} has no parameter \"{}\"", definition.Key(), argument.Key()));
            }
        }
        Scope scope(&constants_);
        Yaml body = Yaml::Map(definition.Where());
        for (const Yaml& member : definition.Members()) {
            if (!IsParameter(member)) {
                body.Set(member.Key(), member, member.KeyPlace());
                continue;
            }
            const std::string name = member.Key().substr(1);
            const Yaml* given = arguments.Find(name);
            if (!given && TreeSource::IsRequiredParameter(member))
                arguments.Fail(fmt::format("{} needs \"{}\"", definition.Key(), name));
            // Parameters are defined in written order, so a default may refer to those above it.
            // Given arguments are not expanded again: they were expanded as part of the caller's
            // body.
            scope.Define(name, given ? *given : scope.Expand(member));
        }
        return scope.Expand(body);
    }

    /// Several tasks where one is wanted form a sequence.
    Yaml OneTask(const Yaml& written) {
        const Yaml tasks = Tasks(written);
        if (tasks.Size() == 0) written.Fail("there must be a task here");
        if (tasks.Size() == 1) return tasks.Items().front();
        Yaml sequence = Yaml::Map(written.Where());
        sequence.Set("class", Yaml("Sequence", written.Where()));
        sequence.Set("children", tasks);
        return sequence;
    }

    // Nulls are skipped. A list within the list becomes one task, so [A, [B, C]] gives A and a
    // sequence of B and C.
    Yaml Tasks(const Yaml& written) {
        Yaml tasks = Yaml::List(written.Where());
        for (const Yaml& item : written.OneOrMany()) {
            if (item.IsNull()) continue;
            if (item.IsList()) {
                tasks.Add(OneTask(item));
            } else if (item.IsScalar()) {
                tasks.Add(Task(item.Text(), item.Where(), Yaml::Null(item.Where())));
            } else if (item.Size() == 1) {
                const Yaml& settings = item.Items().front();
                tasks.Add(Task(settings.Key(), settings.KeyPlace(), settings));
            } else {
                item.Fail("a task is a name, or a name with its settings indented below it");
            }
        }
        return tasks;
    }

    Yaml Task(const std::string& name, Place place, const Yaml& settings) {
        // Definitions are looked up before classes, so a tree hides a class of the same name.
        if (const auto subTree = definitions_.find(name); subTree != definitions_.end()) {
            return Use(subTree->second, settings.IsNull() ? Yaml::Map(place) : settings);
        }
        // Made just to learn the kind of the class; the asset gets the name and the written
        // fields.
        const Ref<BehaviorTask> sample = Classes::Create<BehaviorTask>(name);
        if (!sample) throw ContentError(place, fmt::format("unknown task or tree \"{}\"", name));

        Yaml task = Yaml::Map(place);
        task.Set("class", Yaml(name, place));
        const bool isParent = sample.Is<behavior::Composite>();
        // A parent's settings hold fields only if "do" is among them; otherwise the whole value is
        // its children. {Wait: 2} below a parent is thus a child named Wait, not a field.
        const bool hasFields = settings.IsMap() && (!isParent || settings.Find(kChildrenKey));
        if (hasFields) {
            for (const Yaml& field : settings.Members()) {
                if (!isParent || field.Key() != kChildrenKey) SetField(task, field.Key(), field);
            }
        } else if (!isParent && !settings.IsNull()) {
            // A bare value such as the 2 in "Wait: 2" names no field, so it goes under
            // kFirstField.
            SetField(task, Node::Component::kFirstField, settings);
        }
        if (isParent) task.Set("children", Children(sample, hasFields ? settings[kChildrenKey] : settings));
        return task;
    }

    // A decorator takes exactly one child, so several tasks are wrapped in a sequence and none is
    // an error. Other parents take the list as it is, even empty.
    Yaml Children(const Ref<BehaviorTask>& parent, const Yaml& written) {
        if (!parent.Is<behavior::Decorator>()) return Tasks(written);
        Yaml only = Yaml::List(written.Where());
        only.Add(OneTask(written));
        return only;
    }

    void SetField(Yaml& task, const std::string& key, const Yaml& value) {
        if (const Yaml* variable = value.Find("shared")) sharedNames_.push_back(*variable);
        task.Set(key, value, value.KeyPlace());
    }

    const Definitions& definitions_;
    const Scope& constants_;
    Yaml variables_ = Yaml::Map();
    // Kept as Yaml rather than text, so that the error in Write can point at the place of use.
    std::vector<Yaml> sharedNames_;
    int depth_ = 0;
};

class BehaviorTreeImporter : public Importer {
public:
    bool TakesWholeFolder() const override { return true; }
    bool UsesObjects() const override { return true; }

    void Import(Job& job) const override {
        Definitions definitions;
        job.ForEachRawDefinition([&](const std::string& path, const Yaml& definition) {
            if (!definitions.emplace(path, definition).second) {
                throw ContentError(definition.KeyPlace(), fmt::format("the tree \"{}\" is defined twice", path));
            }
        });
        // A second pass, because a tree may use one whose path sorts after its own.
        for (const auto& [path, definition] : definitions) {
            job.Try(definition.KeyPlace(), [&] {
                if (IsOnlyForReuse(definition)) return;
                job.AddAsset(path, "BehaviorTreeAsset", TreeWriter(definitions, job.Constants()).Write(definition));
            });
        }
    }
};

REGISTER_IMPORTER(BehaviorTreeImporter, "trees");

}  // namespace
}  // namespace pack
