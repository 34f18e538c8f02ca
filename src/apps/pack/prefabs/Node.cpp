/*
 * Resolves paths between nodes and looks up inherited classes. Follow consumes a path one step at
 * a time by recursion and returns all matches, FindBelow repeats it from ever more distant nodes
 * until one succeeds, and a node without a class takes its parent's.
 */
#include "apps/pack/prefabs/Node.h"

#include "apps/pack/source/Pattern.h"

namespace pack {

std::vector<Node*> Node::ByDistance() {
    std::vector<Node*> nodes = {this};
    // The vector doubles as the queue. It grows during the loop, which would invalidate iterators.
    for (size_t i = 0; i < nodes.size(); ++i) {
        for (Node& child : nodes[i]->children) nodes.push_back(&child);
    }
    return nodes;
}

std::vector<Node*> Node::Follow(std::string_view path) {
    if (path.empty()) return {this};
    size_t slash = path.find('/');
    std::string_view step = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    // A leading slash restarts at the root, as does a double slash further on.
    if (step.empty()) return Root().Follow(rest);
    if (step == ".") return Follow(rest);
    if (step == "..") return parent ? parent->Follow(rest) : std::vector<Node*>();

    std::vector<Node*> found;
    for (Node& child : children) {
        if (!Matches(step, child.name)) continue;
        std::vector<Node*> below = child.Follow(rest);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

Node* Node::FindBelow(std::string_view path) {
    // The nearest start wins: "hand" finds a direct child before one below "arm".
    for (Node* start : ByDistance()) {
        if (std::vector<Node*> found = start->Follow(path); !found.empty()) return found.front();
    }
    return nullptr;
}

const std::string& Node::ClassName() const {
    static const std::string kPlain = "Entity";
    return !className.empty() ? className : parent ? parent->ClassName() : kPlain;
}

Place Node::ClassPlace() const {
    // A class filled in from a tree's root class has no place of its own, so the node's place
    // stands in.
    if (!className.empty()) return classPlace.File().empty() ? place : classPlace;
    return parent ? parent->ClassPlace() : place;
}

Node& Node::Root() { return parent ? parent->Root() : *this; }

}  // namespace pack
