#include "engine/behavior/BehaviorTree.h"

#include "engine/behavior/BehaviorTask.h"

namespace engine {

REGISTER_CLASS(BehaviorTreeAsset);
REGISTER_CLASS(BehaviorTree);

namespace {

LiveList<BehaviorTree>& Trees() {
    static LiveList<BehaviorTree> trees;
    return trees;
}

}  // namespace

void BehaviorTreeAsset::Describe(Fields& fields) { FIELDS(description, variables, root); }

const bool BehaviorTree::kJoinedFrame = (FrameLoop::On(Phase::Behavior).Add(&TickAll), true);

// Only the root is pinned: a hook may replace the whole tree, and holding its root keeps every task of it. Pinning each
// task would write to all of them.
template <class Visitor>
void BehaviorTree::Visit(Ref<BehaviorTask> task, Among among, const Visitor& visit) {
    if (task) VisitPinned(*task, among, visit);
}

template <class Visitor>
void BehaviorTree::VisitPinned(BehaviorTask& task, Among among, const Visitor& visit) {
    const auto isWanted = [&] { return !task.IsDestroyed() && (among == Among::All || task.running_); };
    if (!isWanted()) return;
    for (const Ref<BehaviorTask>& child : task.Children()) {
        if (child.Get()) VisitPinned(*child, among, visit);
    }
    // A child's hook may have stopped the tree.
    if (isWanted()) visit(task);
}

void BehaviorTree::SetAsset(Ref<BehaviorTreeAsset> asset) {
    EndTasks();
    root_ = nullptr;
    lateTasks_.clear();
    variables_.clear();
    asset_ = std::move(asset);
}

void BehaviorTree::Run() {
    SetEnabled(true);
    const State before = std::exchange(state_, State::Ticking);
    if (before == State::Paused) Visit(root_, Among::Running, [](BehaviorTask& task) { task.OnPause(false); });
    if (before == State::Stopped) Visit(root_, Among::All, [](BehaviorTask& task) { task.OnReset(); });
}

void BehaviorTree::Pause() {
    if (std::exchange(state_, State::Paused) != State::Ticking) return;
    Visit(root_, Among::Running, [](BehaviorTask& task) { task.OnPause(true); });
}

void BehaviorTree::Stop() {
    state_ = State::Stopped;
    EndTasks();
}

void BehaviorTree::Start() { Trees().Add(this); }

void BehaviorTree::OnDestroy() {
    root_ = nullptr;
    lateTasks_.clear();
}

// A tree without running late hooks leaves the frame's late round until a task that has one starts: a crowd's
// trees spend much of their time in conditions and waits.
void BehaviorTree::LateUpdate() {
    if (lateTasks_.empty()) return SetTicking(kLateUpdate, false);
    if (!IsTicking()) return;
    // Holding the root holds every task of this round, even if a hook replaces the tree.
    const Ref<BehaviorTask> pinned = root_;
    lateRound_.assign(lateTasks_.begin(), lateTasks_.end());
    for (BehaviorTask* task : lateRound_) {
        // An earlier hook may have ended it, or stopped the tree.
        if (!task->running_ || task->IsDestroyed()) continue;
        task->OnLateUpdate();
        if (!task->hasLateHook_) NoteEnded(*task);
    }
    lateRound_.clear();
}

void BehaviorTree::NoteStarted(BehaviorTask& task) {
    const auto later = std::ranges::find_if(
        lateTasks_, [&](const BehaviorTask* running) { return running->lateOrder_ > task.lateOrder_; });
    lateTasks_.insert(later, &task);
    SetTicking(kLateUpdate, true);
}

void BehaviorTree::NoteEnded(BehaviorTask& task) { std::erase(lateTasks_, &task); }

void BehaviorTree::TickAll() {
    Trees().ForEach([](BehaviorTree& tree) {
        if (tree.IsRunning()) Guard("a behaviour tree's tick", [&] { tree.Tick(); });
    });
}

void BehaviorTree::Tick() {
    if (state_ == State::New && startWhenEnabled) Run();
    if (!IsTicking() || !asset_) return;
    interrupted_ = false;
    if (!root_) Load();

    const Ref<BehaviorTask> root = root_;
    if (!root || root->Tick() == TaskStatus::Running) return;
    Stop();
    Visit(root, Among::All, [](BehaviorTask& task) { task.OnTreeComplete(); });
}

void BehaviorTree::Load() {
    root_ = Clone(asset_)->root;
    lateTasks_.clear();
    int16_t order = 0;
    Visit(root_, Among::All, [&](BehaviorTask& task) {
        task.tree = this;
        task.entity = entity;
        task.lateOrder_ = order++;
        task.hasLateHook_ = !task.IsCondition();
        Guard("the waking of a task", [&] { task.OnAwake(); });
    });
}

void BehaviorTree::EndTasks() {
    interrupted_ = true;
    if (const Ref<BehaviorTask> root = root_) root->Abort();
}

}  // namespace engine
