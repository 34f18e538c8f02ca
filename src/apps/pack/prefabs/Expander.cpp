/*
 * Builds a tree of nodes from a definition by recursion. ApplyTree opens a scope for a tree and
 * calls Apply, which settles the parameters, lays down the bases through Extend (and so through
 * ApplyTree again), and then applies the definition's own members on top, so that they override
 * what was inherited. Slots travel back up through reference arguments. Each member runs inside
 * Try, so one mistake is reported without stopping its siblings.
 */
#include "apps/pack/prefabs/Expander.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "apps/pack/source/Repetition.h"

namespace pack {
namespace {

bool IsWord(const Yaml& value, std::string_view word) { return value.IsScalar() && value.Text() == word; }
bool IsParameter(const Yaml& member) { return member.Key().starts_with('$'); }

// ApplyMember skips these keys; otherwise they would reach its last branch and become fields of
// the node.
bool IsDirective(std::string_view key) {
    return key == "extends" || key == "slot" || key == "before" || key == "abstract" || IsRepetitionKey(key);
}

// A node counts as within itself, and null is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || IsWithin(node->parent, ancestor));
}

/// What the users of a tree say about its parameters: each level of `extends` adds one, and the outermost wins.
struct Arguments {
    // If A extends B with $size 2 and a user extends A with $size 3, B gets 3. FindOwn keeps
    // constants and names from outer scopes from passing as arguments.
    const Yaml* Find(std::string_view name) const {
        const Yaml* outer = user ? user->Find(name) : nullptr;
        const Yaml* own = scope.FindOwn(name);
        return outer ? outer : own;
    }

    const Scope& scope;
    const Arguments* user;
    Place place;
};

class Expander {
public:
    Expander(const TreeLookup& trees, const Scope& constants, Problems& problems, std::string path)
        : trees_(trees), constants_(constants), problems_(problems), path_(std::move(path)) {}

    void ExpandRoot(Node& root, const TreeSource& tree) {
        Node* slot = nullptr;
        ApplyTree(root, tree, nullptr, slot);
    }

private:
    void ApplyTree(Node& node, const TreeSource& tree, const Arguments* arguments, Node*& slot) {
        // The parent is the constants, not the user's scope: a tree sees its user's values only
        // through parameters.
        Scope scope(&constants_);
        for (const Yaml& variable : tree.variables.Items()) scope.Define(variable.Key(), variable);
        extending_.push_back(&tree);
        Try(tree.definition, [&] { Apply(node, tree.definition, scope, arguments, slot); });
        extending_.pop_back();
        // Comes after the definition and its bases, so it only fills a gap. A base has filled it
        // first if it knows a root class.
        if (node.className.empty()) node.className = tree.rootClass;
    }

    /// `treeSlot` is the slot of the tree that the definition is part of.
    void Apply(Node& node, const Yaml& definition, const Scope& outer, const Arguments* arguments, Node*& treeSlot) {
        // A child written without a value is still a node, which AddChild has already inserted.
        if (definition.IsNull()) return;
        Scope scope(&outer);
        // Compared by address: the definitions of children and changes pass through here too, and
        // are not the root of the tree.
        bool isTreeRoot = &definition == &extending_.back()->definition;
        Node* inheritedSlot = nullptr;
        size_t failuresBefore = failures_;
        if (definition.IsMap()) DefineParameters(definition, scope, arguments);
        // A definition that is not a map is short for one with only `extends`.
        if (const Yaml* bases = definition.IsMap() ? definition.Find("extends") : &definition) {
            Extend(node, scope.Expand(*bases), {scope, arguments, bases->Where()}, inheritedSlot);
        }
        // A tree hands on the slot of its base unless it sets its own below. A child that embeds a
        // tree keeps that tree's slot to itself.
        if (isTreeRoot && inheritedSlot) treeSlot = inheritedSlot;
        if (!definition.IsMap()) return;

        // New children go into the inherited slot, while fields, components and changes still
        // apply to the node. If a panel's slot is its "body", a user's "/title" lands in "body".
        Node& container = inheritedSlot ? *inheritedSlot : node;
        if (const Yaml* slot = definition.Find("slot"); slot && slot->Bool()) treeSlot = &container;
        // Members apply in turn, so `before` and "^" find only what the bases and earlier members
        // have made.
        for (const Yaml& member : definition.Items()) {
            Try(member, [&] { ApplyMember(node, container, member, scope, treeSlot); });
        }
        // A failure may have hidden the use of a parameter.
        if (failures_ == failuresBefore) RefuseUnusedParameters(definition, scope);
    }

    void DefineParameters(const Yaml& definition, Scope& scope, const Arguments* arguments) {
        for (const Yaml& member : definition.Items()) {
            if (!IsParameter(member)) continue;
            std::string name = member.Key().substr(1);
            const Yaml* given = arguments ? arguments->Find(name) : nullptr;
            if (!given && TreeSource::IsRequiredParameter(member)) {
                // Blames the place that extends the tree, if there is one. Throwing here also
                // skips the bases and members, which would lack the value.
                throw ContentError(arguments ? arguments->place : member.Where(),
                                   fmt::format("{} needs the parameter ${}", extending_.back()->path, name));
            }
            // A given value was expanded in its user's scope and is taken as it is. A default is
            // expanded here and can refer to the parameters before it.
            scope.Define(name, given ? *given : scope.Expand(member));
        }
    }

    void RefuseUnusedParameters(const Yaml& definition, const Scope& scope) {
        for (const Yaml& member : definition.Items()) {
            if (!IsParameter(member)) continue;
            std::string name = member.Key().substr(1);
            if (!scope.WasUsed(name) && !Mentions(definition, name)) {
                problems_.Add(member.KeyPlace(), fmt::format("nothing uses the parameter ${}", name), path_);
            }
        }
    }

    /// Whether a definition refers to the name anywhere, if only in a branch that is switched off.
    static bool Mentions(const Yaml& value, const std::string& name) {
        // A loose match that would rather miss an unused parameter than report a used one: for
        // "size", both "$sizes" and "$a * size" count.
        auto refers = [&](const std::string& text) {
            size_t dollar = text.find('$');
            return dollar != std::string::npos && text.find(name, dollar) != std::string::npos;
        };
        if (value.IsScalar()) return refers(value.Text());
        return std::ranges::any_of(value.Items(), [&](const Yaml& item) {
            // A parameter's own key is left out, or every declaration would count as a use of
            // itself. Its default value is searched.
            return (!IsParameter(item) && refers(item.Key())) || Mentions(item, name);
        });
    }

    void Extend(Node& node, const Yaml& bases, const Arguments& arguments, Node*& slot) {
        // The bases share one node and one slot, so a later base overrides an earlier one and the
        // last slot wins.
        for (const Yaml& base : bases.OneOrMany()) {
            const TreeSource* tree = trees_(base.Text());
            if (!tree) throw ContentError(base.Where(), fmt::format("unknown prefab \"{}\"", base.Text()));
            // Holds the trees being applied right now, which catches loops through other trees as
            // well and keeps the recursion finite. Using a tree twice side by side is allowed.
            if (std::ranges::count(extending_, tree)) {
                throw ContentError(base.Where(), fmt::format("\"{}\" contains itself", base.Text()));
            }
            ApplyTree(node, *tree, &arguments, slot);
        }
    }

    void ApplyMember(Node& node, Node& container, const Yaml& member, const Scope& scope, Node*& treeSlot) {
        const std::string& key = member.Key();
        if (IsParameter(member) || IsDirective(key)) return;
        if (key.starts_with('/')) {
            ForEachCopy(member, scope, [&](const Scope& copy) { AddChild(container, member, copy, treeSlot); });
        } else if (key.starts_with('^')) {
            ForEachCopy(member, scope, [&](const Scope& copy) { Change(node, member, copy, treeSlot); });
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            // A key that starts with a capital is a component. The cast is needed because isupper
            // is undefined for negative values.
            if (IsWanted(member, scope)) ApplyComponent(node, member, scope.Expand(member));
        } else if (key == "name") {
            // An embedded tree goes by the name that its user gives it.
            bool embedded = node.parent && &member == extending_.back()->definition.Find(key);
            if (!embedded) node.name = scope.Expand(member).Text();
        } else if (key == "class") {
            node.className = scope.Expand(member).Text();
            node.classPlace = member.Where();
        } else {
            node.fields.Merge(key, scope.Expand(member), member.KeyPlace());
        }
    }

    void AddChild(Node& parent, const Yaml& definition, const Scope& scope, Node*& treeSlot) {
        std::string name = scope.ExpandText(definition.Key().substr(1), definition.KeyPlace());
        // Paths are split at slashes, so a name with one could not be found again.
        if (name.empty() || name.find('/') != std::string::npos) {
            throw ContentError(definition.KeyPlace(), fmt::format("\"{}\" cannot be the name of a child", name));
        }
        // Copies made by `repeat` may share a name.
        if (!definition.Find("repeat") && std::ranges::count(parent.children, name, &Node::name)) {
            throw ContentError(definition.KeyPlace(),
                               fmt::format("there is a child \"{0}\" already; write ^{0} to change it", name));
        }
        // Inserting into a list moves no other node, so parent pointers and slots stay valid.
        Node& child = *parent.children.insert(Position(parent, definition, scope), Node());
        child.name = name;
        child.parent = &parent;
        child.place = definition.KeyPlace();
        // Without arguments, the child's own parameters take their defaults; it sees the tree's
        // parameters through the scope.
        Apply(child, definition, scope, nullptr, treeSlot);
    }

    static std::list<Node>::iterator Position(Node& parent, const Yaml& definition, const Scope& scope) {
        const Yaml* before = definition.Find("before");
        if (!before) return parent.children.end();
        std::string name = scope.Expand(*before).Text();
        auto sibling = std::ranges::find(parent.children, name, &Node::name);
        if (sibling == parent.children.end()) {
            throw ContentError(before->Where(), fmt::format("no sibling \"{}\"", name));
        }
        // Repeated copies keep their order: each goes directly before the sibling, hence after the
        // previous copy.
        return sibling;
    }

    void Change(Node& node, const Yaml& change, const Scope& scope, Node*& treeSlot) {
        std::string path = scope.ExpandText(change.Key().substr(1), change.KeyPlace());
        Node* target = node.FindBelow(path);
        // A path can climb with ".." or start at the root, so a match may lie outside the node.
        if (!target || !IsWithin(target, node)) {
            throw ContentError(change.KeyPlace(), fmt::format("no descendant \"{}\" to change", path));
        }
        if (!IsWord(change, "remove")) return Apply(*target, change, scope, nullptr, treeSlot);
        if (target == &node) throw ContentError(change.KeyPlace(), "a node cannot remove itself");
        // Kept rather than freed: a slot may point into it.
        std::list<Node>& siblings = target->parent->children;
        // Looks the node up by address, since siblings may share a name.
        removed_.splice(removed_.end(), siblings,
                        std::ranges::find(siblings, target, [](Node& each) { return &each; }));
    }

    static void ApplyComponent(Node& node, const Yaml& written, const Yaml& value) {
        const Yaml* replaces = value.Find("replaces");
        // With `replaces`, the old component is found and renamed below, keeping its position and
        // its fields.
        const std::string& key = replaces ? replaces->Text() : written.Key();
        auto component = std::ranges::find(node.components, key, &Node::Component::key);
        bool remove = IsWord(written, "remove");
        if (component == node.components.end()) {
            if (replaces || remove) {
                throw ContentError(written.KeyPlace(), fmt::format("\"{}\" has no component {}", node.name, key));
            }
            component = node.components.insert(component, {key, written.KeyPlace(), Yaml::Map(written.KeyPlace())});
        }
        if (remove) {
            node.components.erase(component);
            return;
        }
        if (replaces) component->place = written.KeyPlace();
        component->key = written.Key();
        if (value.IsMap()) {
            for (const Yaml& field : value.Items()) {
                if (field.Key() == "replaces" || field.Key() == "if" || field.Key() == "unless") continue;
                component->fields.Merge(field.Key(), field, field.KeyPlace());
            }
        } else if (!written.IsNull()) {
            component->fields.Merge(Node::Component::kFirstField, value, written.KeyPlace());
        }
    }

    void Try(const Yaml& at, const std::function<void()>& work) {
        // The count spans nested calls, so Apply also notices failures deeper down.
        if (!problems_.Try(at.Where(), work, path_)) ++failures_;
    }

    const TreeLookup& trees_;
    const Scope& constants_;
    Problems& problems_;
    std::string path_;
    std::vector<const TreeSource*> extending_;
    std::list<Node> removed_;
    size_t failures_ = 0;
};

}  // namespace

std::unique_ptr<Node> ExpandTree(const TreeSource& tree, const TreeLookup& trees, const Scope& constants,
                                 Problems& problems) {
    // Children point to their parent, so the root needs an address that outlasts this call.
    auto root = std::make_unique<Node>();
    root->place = tree.definition.Where();
    Expander(trees, constants, problems, tree.path).ExpandRoot(*root, tree);
    return root;
}

}  // namespace pack
