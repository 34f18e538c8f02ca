#pragma once

#include <list>
#include <string>
#include <vector>

#include "apps/pack/source/Yaml.h"

namespace pack {

/// An entity of a tree in which every `extends`, parameter and repetition has been worked out.
struct Node {
    struct Component {
        /// The key in `fields` of the short form, `Label: hello`.
        static constexpr const char* kFirstField = "";

        std::string key;  ///< The class, with "#2" for a second one.
        Place place;
        Yaml fields;

        std::string ClassName() const { return key.substr(0, key.find('#')); }
    };

    /// The nearest descendant with that name or path, or null. Names ignore case.
    Node* FindBelow(std::string_view path);
    /// The nodes that a path leads to from here, in tree order. Its parts may be "." or "..", or end in "*".
    std::vector<Node*> Follow(std::string_view path);
    /// This node and all below it, the nearest first.
    std::vector<Node*> ByDistance();
    Node& Root();
    /// Its own class, or else that of its parent.
    const std::string& ClassName() const;
    /// Where that class is written, or else where the node is.
    Place ClassPlace() const;

    std::string name;       ///< Empty for a root that is named after its path.
    std::string className;  ///< Empty for that of the parent.
    Place classPlace;       ///< Empty when it is not written.
    Place place;
    Yaml fields = Yaml::Map();
    std::vector<Component> components;
    Node* parent = nullptr;
    std::list<Node> children;
};

}  // namespace pack
