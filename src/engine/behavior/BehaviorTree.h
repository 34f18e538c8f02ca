#pragma once

#include <any>
#include <array>
#include <map>
#include <span>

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
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class BehaviorTask;

    enum class State { New, Ticking, Paused, Stopped };
    enum class Among { All, Running };
    struct Slot;
    struct Round;
    struct Proceeding;
    struct RootHold;
    static Round& Trees();

    template <class T>
    static T FromJsonOrDefault(const Json& json) {
        return json.IsNull() ? T{} : FromJson<T>(json);
    }

    static void TickAll();
    static const bool kJoinedFrame;

    void Tick();
    /// The tick of a tree that nothing has changed since its last tick found `bottom` at the end of the root's chain
    /// of tasks that pass their ticks on: none of those tasks started or ended or passed to another, and the tree and
    /// its component stayed as they were. So it reads only the slot and what the task at the bottom reads.
    void TickShortcut(BehaviorTask& bottom);
    /// After anything that a tick along the shortcut takes as it was: a task on it started or ended or passing its
    /// ticks elsewhere, the bottom's next child starting, or the tree's own state.
    void DropShortcut();
    void MarkShortcut(bool marked);
    void Load();
    /// Forgets the copy of the tasks, which may outlive it in the hands of others.
    void LetGo();
    static void Disown(BehaviorTask& task);
    void EndTasks();
    void NoteStarted(BehaviorTask& task);
    void NoteEnded(BehaviorTask& task);
    /// The late round of a tree that keeps none of its hooks beside itself.
    [[gnu::noinline]] void LateUpdateMany();
    void LateHook(BehaviorTask& task);
    void ForgetLateTasks();
    /// The tree whose tick is under way answers both from the round, without reading itself.
    bool MayProceed() const { return this == proceeding_ || (state_ == State::Ticking && !interrupted_); }
    bool IsInterrupted() const { return this != proceeding_ && interrupted_; }
    /// After its state or its tasks' running changed in the middle of its tick.
    void Halt() {
        if (proceeding_ == this) proceeding_ = nullptr;
    }
    /// Children first.
    template <class Visitor>
    static void Visit(Ref<BehaviorTask> task, Among among, const Visitor& visit);
    /// Below a pinned root: the tasks hold their children, so nothing under it can go while it is visited.
    template <class Visitor>
    static void VisitPinned(BehaviorTask& task, Among among, const Visitor& visit);

    /// The tree that is ticking, while it is known to tick on and its tasks have not been ended since the tick began.
    static inline BehaviorTree* proceeding_ = nullptr;
    /// The innermost of the trees' hooks that run under a hold on their root.
    static inline RootHold* holds_ = nullptr;

    // What each tick reads comes first.
    State state_ = State::New;
    /// The tasks were ended since this tick began.
    bool interrupted_ = false;
    /// Its slot in the frame's round holds a shortcut.
    bool hasShortcut_ = false;
    /// Full ticks to go before it tries a shortcut again, after one that did not outlast its tick.
    uint8_t shortcutRest_ = 0;
    static constexpr uint8_t kShortcutRest = 16;
    /// How many of `late_` are in use, beside the state: the late round reads only those places, where looking for the
    /// first empty one read past a soldier's single aim into the next line.
    uint8_t lateKept_ = 0;
    /// Its place in the frame's round, from its start.
    int slot_ = -1;
    /// The running tasks that may have a late hook, children first, while they are this few: beside the state that the
    /// late round reads anyway. The late update visits only these, since a crowd's trees are large and their idle
    /// branches would cost a visit each every frame. They all belong to `root_`, which holds them.
    static constexpr int kLateKept = 3;
    std::array<BehaviorTask*, kLateKept> late_{};
    /// All of them once they are more, `late_` then being empty.
    std::vector<BehaviorTask*> moreLate_;
    Ref<BehaviorTask> root_;
    /// The root's chain down to the shortcut's bottom, root first, as the last full tick found it.
    std::vector<BehaviorTask*> passed_;
    /// The child that the bottom would pass its ticks to once it runs, which would lengthen the chain.
    BehaviorTask* shortcutEdge_ = nullptr;
    Ref<BehaviorTreeAsset> asset_;
    std::map<std::string, std::any> variables_;
};

}  // namespace engine
