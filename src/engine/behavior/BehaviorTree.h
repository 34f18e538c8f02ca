#pragma once

#include <any>
#include <map>

#include "engine/Engine.h"

namespace engine {

class BehaviorTask;

/// The tasks of a tree as content gives them (docs/content/trees.md). Each component runs a copy.
class BehaviorTreeAsset : public Asset {
public:
    std::string description;
    /// The first value of each shared variable.
    OrderedMap<std::string, Json> variables;
    Ref<BehaviorTask> root;

    void Describe(Fields& fields) override;

private:
    friend class BehaviorTree;

    /// What a copy of its tasks takes, once a first copy has been made.
    size_t taskBytes_ = 0;
};

/// Ticks a behaviour tree on its entity once a frame, until the root gives a result. Subclass it to carry what the
/// tasks act on. Hiding or disabling it ends the running tasks; it begins again from the root when it is back.
class BehaviorTree : public Component {
public:
    /// Whether it runs without a call of Run, unless it was paused or stopped first.
    bool startWhenEnabled = true;

    ~BehaviorTree() override;

    void Describe(Fields& fields) override { FIELDS(asset_, startWhenEnabled); }

    const Ref<BehaviorTreeAsset>& GetAsset() const { return asset_; }
    /// Ends the old tree's tasks and forgets its variables. Running or paused, the component stays so.
    void SetAsset(Ref<BehaviorTreeAsset> asset);

    /// Starts or resumes the tree, and enables the component. The first tick comes with the frame's next round of
    /// trees.
    void Run();
    void Pause();
    /// Ends the running tasks at once.
    void Stop();
    bool IsTicking() const { return state_ == State::Ticking; }
    bool IsPaused() const { return state_ == State::Paused; }

    /// The shared variable of that name. All its users must agree on its type.
    template <class T>
    T& Variable(const std::string& name) {
        std::any& variable = variables_[name];
        if (!variable.has_value()) variable = FromJsonOrDefault<T>(asset_ ? asset_->variables.GetOr(name) : Json());
        return std::any_cast<T&>(variable);
    }

protected:
    void Start() override;
    void OnDisable() override { EndTasks(); }
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class BehaviorTask;

    enum class State { New, Ticking, Paused, Stopped };
    enum class Among { All, Running };

    template <class T>
    static T FromJsonOrDefault(const Json& json) {
        return json.IsNull() ? T{} : FromJson<T>(json);
    }

    static void TickAll();
    static const bool kJoinedFrame;
    static constexpr size_t kLine = 64;
    /// As far as the fields that a tick reads go.
    static constexpr size_t kTickedBytes = 128;

    void FetchSelf() const;
    /// The block that the root and the tasks below it lie in.
    void FetchTasks() const;

    void Tick();
    void Load();
    /// Forgets the copy of the tasks, which may outlive it in the hands of others.
    void LetGo();
    static void Disown(BehaviorTask& task);
    void EndTasks();
    void NoteStarted(BehaviorTask& task);
    void NoteEnded(BehaviorTask& task);
    bool MayProceed() const { return state_ == State::Ticking && !interrupted_; }
    /// Children first.
    template <class Visitor>
    static void Visit(Ref<BehaviorTask> task, Among among, const Visitor& visit);
    /// Below a pinned root: the tasks hold their children, so nothing under it can go while it is visited.
    template <class Visitor>
    static void VisitPinned(BehaviorTask& task, Among among, const Visitor& visit);

    // What each tick reads comes first.
    State state_ = State::New;
    /// The tasks were ended since this tick began.
    bool interrupted_ = false;
    Ref<BehaviorTask> root_;
    /// The size of the block that begins with `root_`.
    size_t taskBytes_ = 0;
    /// The running tasks that may have a late hook, children first. The late update visits only these, since a
    /// crowd's trees are large and their idle branches would cost a visit each every frame. They all belong to `root_`,
    /// which holds them.
    std::vector<BehaviorTask*> lateTasks_;
    Ref<BehaviorTreeAsset> asset_;
    std::map<std::string, std::any> variables_;
};

}  // namespace engine
