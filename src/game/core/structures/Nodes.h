#pragma once

#include "game/Prelude.h"

namespace game {

/// A node that owns its children by name.
class Tree : public Object {
public:
    Ref<Tree> Parent() const { return m_parent; }
    /// Empty when there is no such child.
    Ref<Tree> operator[](const std::string& key) const { return m_nodeTree.GetOr(key); }
    bool ContainsKey(const std::string& key) const { return m_nodeTree.Contains(key); }

    /// Throws when the key is taken.
    void Add(const std::string& key, const Ref<Tree>& node) {
        if (ContainsKey(key)) throw Error(fmt::format("the tree already has a child {}", key));
        m_nodeTree.Set(key, node);
        node->m_parent = this;
    }
    bool Remove(const std::string& key) { return m_nodeTree.Remove(key); }
    void Clear() { m_nodeTree.Clear(); }

private:
    OrderedMap<std::string, Ref<Tree>> m_nodeTree;
    Weak<Tree> m_parent;
};

/// A node of a directed graph. Links are one-way and own nothing, so they may form cycles.
template <class T>
class Net : public Object {
public:
    std::string key;
    T value{};
    List<Weak<Net>> previousNodes;
    List<Weak<Net>> nextNodes;

    explicit Net(std::string key) : key(std::move(key)) {}

    void AddNextNode(const Ref<Net>& node) { Link(nextNodes, node); }
    void AddPreviousNode(const Ref<Net>& node) { Link(previousNodes, node); }
    void RemoveNextNode(const Ref<Net>& node) { nextNodes.Remove(node); }
    void RemovePreviousNode(const Ref<Net>& node) { previousNodes.Remove(node); }

private:
    static void Link(List<Weak<Net>>& links, const Ref<Net>& node) {
        if (!links.Contains(node)) links.Add(node);
    }
};

}  // namespace game
