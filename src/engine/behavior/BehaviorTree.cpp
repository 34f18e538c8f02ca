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
    LetGo();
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

void BehaviorTree::OnDestroy() { LetGo(); }

BehaviorTree::~BehaviorTree() { LetGo(); }

void BehaviorTree::LetGo() {
    if (root_) Disown(*root_);
    root_ = nullptr;
    lateTasks_.clear();
}

void BehaviorTree::Disown(BehaviorTask& task) {
    task.owner_ = nullptr;
    for (const Ref<BehaviorTask>& child : task.Children()) {
        if (child.Get()) Disown(*child);
    }
}

// A tree without running late hooks leaves the frame's late round until a task that has one starts: a crowd's
// trees spend much of their time in conditions and waits.
void BehaviorTree::LateUpdate() {
    if (lateTasks_.empty()) return SetTicking(kLateUpdate, false);
    if (!IsTicking()) return;
    // Holding the root holds every task of this round, even if a hook replaces the tree.
    const Ref<BehaviorTask> pinned = root_;
    // The hooks may start and end tasks, so the round walks a copy, which all trees make in one list that stays in the
    // cache. A hook that updates another tree late adds that tree's round after this one's.
    static std::vector<BehaviorTask*> rounds;
    const size_t first = rounds.size();
    rounds.insert(rounds.end(), lateTasks_.begin(), lateTasks_.end());
    const size_t end = rounds.size();
    // Also when a hook throws.
    struct Truncate {
        size_t size;
        ~Truncate() { rounds.resize(size); }
    } truncate{first};
    for (size_t index = first; index < end; ++index) {
        BehaviorTask* task = rounds[index];
        // An earlier hook may have ended it, or stopped the tree.
        if (!task->running_ || task->IsDestroyed()) continue;
        task->OnLateUpdate();
        if (!task->hasLateHook_) NoteEnded(*task);
    }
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
    lateTasks_.clear();
    if (!asset_->root) return;
    root_ = BehaviorTask::CopyTogether(*asset_->root, asset_->taskBytes_);
    Visit(root_, Among::All, [](BehaviorTask& task) { task.KeepChildren(); });
    int16_t order = 0;
    Visit(root_, Among::All, [&](BehaviorTask& task) {
        task.owner_ = this;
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
