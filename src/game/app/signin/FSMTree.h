#pragma once

#include <functional>

#include "game/net/NetWorkHttp.h"

namespace game {

class FSMTreeNode;

/// A decision made of steps that each take their time, then succeed or fail. Nobody need hold a running tree: the step
/// that waits keeps it alive.
///
///     const auto tree = New<FSMTree>(New<GoogleSignInNode>(true));
///     tree->Root()->AddYesNode(New<ServerSignInNode>(LoginType::google));
///     tree->Run(onDone);
class FSMTree : public Object {
public:
    /// Whether the steps show their failures to the player.
    bool showTip = false;

    explicit FSMTree(const Ref<FSMTreeNode>& root);
    /// Until it is run.
    const Ref<FSMTreeNode>& Root() const { return head; }
    /// `onComplete` runs when a step ends on a side that has no successor.
    void Run(Completion<> onComplete = {});

private:
    friend class FSMTreeNode;

    Ref<FSMTreeNode> head;
    Completion<> onRunComplete;
};

class FSMTreeNode : public Object {
public:
    /// Both return the node that they were given.
    Ref<FSMTreeNode> AddYesNode(const Ref<FSMTreeNode>& node) { return yesTreeNode = node; }
    Ref<FSMTreeNode> AddNoNode(const Ref<FSMTreeNode>& node) { return noTreeNode = node; }
    /// These run before the successor.
    void AddYesAction(const Completion<>& callback) { yesCallback += callback; }
    void AddNoAction(const Completion<>& callback) { noCallback += callback; }

protected:
    virtual void Run() = 0;
    /// Only the first of these that is called counts.
    void OnNodeSuccess() { End(yesCallback, yesTreeNode); }
    void Failed(const std::string& error, bool tip = true);
    virtual void ShowError(const std::string& error);
    bool HasEnded() const { return !tree; }

    /// Fails the step when there is no network.
    bool HasNetwork();
    /// The handler of a game server's reply. `accept` gets one whose code is 200; if it throws, the step fails. So it
    /// does with a refusal's message and code, joined by `separator`.
    NetWorkHttp::Reply OnReply(std::function<void(const Json&)> accept, std::string separator);
    NetWorkHttp::Reply OnRequestFailure();
    virtual void OnRefused(const std::string& code) {}

private:
    friend class FSMTree;

    void Start(const Ref<FSMTree>& owner);
    void End(const Chain<>& callbacks, const Ref<FSMTreeNode>& successor);

    /// Set while the step runs.
    Ref<FSMTree> tree;
    Ref<FSMTreeNode> yesTreeNode, noTreeNode;
    Chain<> yesCallback, noCallback;
};

}  // namespace game
