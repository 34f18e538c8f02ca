// Turns the short form of a mission (docs/content/levels.md) into a complete LevelInfo.

#include <set>

#include <fmt/format.h>

#include "apps/pack/Importer.h"
#include "game/data/enums/AIEnums.h"

namespace pack {
namespace {

// The key is dropped from the merged map, so no record ever receives it as a field.
constexpr std::string_view kLike = "like";

/// Lays every map over the presets that its `like` names.
Yaml WithPresets(const Yaml& written) {
    // Lists and plain values have no `like` of their own, but maps inside a list may, so each item
    // is resolved separately.
    if (written.IsList()) {
        Yaml list = Yaml::List(written.Where());
        for (const Yaml& item : written.Items()) list.Add(WithPresets(item));
        return list;
    }
    if (!written.IsMap()) return written;

    Yaml map = Yaml::Map(written.Where());
    if (const Yaml* presets = written.Find(kLike)) {
        for (const Yaml& preset : presets->OneOrMany()) {
            // A preset may itself name presets, so it is resolved before it is laid down. Presets
            // are merged in the order they are listed.
            const Yaml whole = WithPresets(preset);
            for (const Yaml& member : whole.Members()) map.Merge(member.Key(), member, member.KeyPlace());
        }
    }
    // Merged after the presets, so that what the map itself writes is laid over them.
    for (const Yaml& member : written.Members()) {
        if (member.Key() != kLike) map.Merge(member.Key(), WithPresets(member), member.KeyPlace());
    }
    return map;
}

// The new value takes the place of the record, so a later error about it points at the record that
// lacks the key.
void Default(Yaml& record, const std::string& key, const std::string& value) {
    if (!record.Find(key)) record.Set(key, Yaml(value, record.Where()), record.Where());
}

/// Fills in what follows from a record's place in its level, and asks for the assets that it names.
class LevelCompleter {
public:
    explicit LevelCompleter(Job& job) : job_(job) {}

    Yaml Level(const std::string& path, Yaml level) {
        // The last part of the path: "Levels/Harbour" gives "Harbour". Without a slash, rfind
        // returns npos, adding 1 wraps to 0, and the whole path is used.
        Default(level, "ID", path.substr(path.rfind('/') + 1));
        job_.Require("Scene", level["sceneName"].Text(), level["sceneName"].Where());
        const auto written = level["nodeInfos"].Items();
        if (written.empty()) level.Fail("a level needs a node");

        Yaml nodes = Yaml::List(level.Where());
        // The size before the node is added is its index, starting at 0. The last node is
        // recognised by its address, so the loop must take references into `written`, not copies.
        for (const Yaml& node : written) nodes.Add(Node(node, nodes.Size(), &node == &written.back()));
        level.Set("nodeInfos", nodes);
        return level;
    }

private:
    Yaml Node(Yaml node, size_t index, bool isLast) {
        Default(node, "nodeID", std::to_string(index));
        // A written nodeType wins, also on the last node.
        if (isLast) Default(node, "nodeType", "End");
        for (const char* part : {"playerInfo", "taskInfo"}) {
            if (!node[part].IsMap()) node[part].Fail(fmt::format("{} must be a map", part));
        }
        if (const Yaml* props = node.Find("props")) node.Set("props", Props(*props));

        const Yaml* written = node.Find("aiInfo");
        // A node without aiInfo still gets an empty map, so the finished record has the member in
        // every node.
        Yaml aiInfo = written ? *written : Yaml::Map(node.Where());
        if (const Yaml* items = aiInfo.Find("aiItems")) aiInfo.Set("aiItems", Characters(*items));
        node.Set("aiInfo", aiInfo);
        return node;
    }

    Yaml Characters(const Yaml& written) {
        Yaml characters = Yaml::List(written.Where());
        for (Yaml character : written.Items()) {
            // Counts the characters of all earlier nodes too, those with written UIDs included:
            // after one character with UID 5, the next gets 1001. A written UID of 1000 or more
            // can meet a counted one, and the insertion below then refuses the second.
            Default(character, "UID", std::to_string(kFirstOwnID + uids_.size()));
            if (!uids_.insert(character["UID"].Int()).second) character["UID"].Fail("another character has this UID");
            job_.Require("Prefab", "AI/" + character["model"].Text(), character["model"].Where());
            if (const Yaml* tree = character.Find("defaultBT")) {
                // The game finds a character's tree by the name's member of BehaviorName: a tree of another name
                // would pack and then never be found.
                if (!engine::TryParseEnum<game::BehaviorName>(tree->Text()))
                    tree->Fail(fmt::format("the game knows no behaviour tree named \"{}\"", tree->Text()));
                job_.Require(kTreeClass, "Behaviors/" + tree->Text(), tree->Where());
            }
            characters.Add(character);
        }
        return characters;
    }

    Yaml Props(const Yaml& written) {
        Yaml props = Yaml::List(written.Where());
        for (Yaml prop : written.Items()) {
            // The argument is evaluated even when the prop has an ID, so the number follows the
            // prop's position in the level: the second prop gets 1001 even if the first wrote its
            // own.
            Default(prop, "ID", std::to_string(kFirstOwnID + propCount_++));
            job_.Require("Prefab", "Props/" + prop["propModel"].Text(), prop["propModel"].Where());
            props.Add(prop);
        }
        return props;
    }

    /// Lower ids are left for authors to give.
    static constexpr size_t kFirstOwnID = 1000;
    static constexpr const char* kTreeClass = "BehaviorTreeAsset";

    Job& job_;
    // The UIDs seen so far in the whole level, not just in the current node.
    std::set<int> uids_;
    size_t propCount_ = 0;
};

class LevelImporter : public Importer {
public:
    void Import(Job& job) const override {
        job.ForEachDefinition([&](const std::string& path, const Yaml& definition) {
            // Presets come first, so a `record` that a preset supplies counts as well. A document
            // with a record skips the completion below and is handed on under that name.
            const Yaml level = WithPresets(definition);
            if (const Yaml* record = level.Find("record"))
                return job.AddRecord({path, record->Text(), level.Without("record")});
            // A new completer for each level, so UIDs and prop IDs start over at 1000 and need to
            // differ only within one level.
            job.AddRecord({path, "LevelInfo", LevelCompleter(job).Level(path, level)});
        });
    }
};

}  // namespace

REGISTER_IMPORTER(LevelImporter, "levels");

}  // namespace pack
