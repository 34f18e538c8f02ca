#include "engine/behavior/BehaviorTree.h"

#include "engine/behavior/BehaviorTask.h"

namespace engine {

REGISTER_CLASS(BehaviorTreeAsset);
REGISTER_CLASS(BehaviorTree);

/// What the frame's round reads of a tree before it ticks, in eight bytes, eight to a line: the bottom of the tree's
/// shortcut if it holds one, which knows its tree, and else the tree itself, marked in the lowest bit.
struct BehaviorTree::Slot {
    explicit Slot(BehaviorTree& tree) : bits_(reinterpret_cast<uintptr_t>(&tree) | kTreeMark) {}
    explicit Slot(BehaviorTask& bottom) : bits_(reinterpret_cast<uintptr_t>(&bottom)) {}

    BehaviorTask* Shortcut() const { return bits_ & kTreeMark ? nullptr : reinterpret_cast<BehaviorTask*>(bits_); }
    /// Without a shortcut.
    BehaviorTree* Tree() const { return reinterpret_cast<BehaviorTree*>(bits_ & ~kTreeMark); }

private:
    static constexpr uintptr_t kTreeMark = 1;
    static_assert(alignof(BehaviorTree) > kTreeMark && alignof(BehaviorTask) > kTreeMark);

    uintptr_t bits_;
};

/// The trees in the order they started, with the holes that destroyed ones leave, which close once they are many.
struct BehaviorTree::Round {
    static_assert(sizeof(Slot) == sizeof(uintptr_t));

    std::vector<Slot> slots;
    /// Beside the slots, in the same order, and read only as the holes close: each tree, held until then.
    std::vector<Ref<BehaviorTree>> held;
    int holes = 0;
    bool walking = false;
};

BehaviorTree::Round& BehaviorTree::Trees() {
    static Round round;
    return round;
}

/// Marks the tree as the one whose tick is under way until the tick ends.
struct BehaviorTree::Proceeding {
    explicit Proceeding(BehaviorTree& tree) { proceeding_ = &tree; }
    ~Proceeding() { proceeding_ = nullptr; }
};

/// Keeps every task of a tree while its hooks run without its root in hand, as along its shortcut and in its late
/// round, where holding the root would write to it at every turn: a root that the tree lets go of meanwhile is kept
/// until they are done.
struct BehaviorTree::RootHold {
    BehaviorTree* tree;
    Ref<BehaviorTask> letGo;
    RootHold* outer;

    explicit RootHold(BehaviorTree& holder) : tree(&holder), outer(std::exchange(holds_, this)) {}
    ~RootHold() { holds_ = outer; }
    RootHold(const RootHold&) = delete;
    RootHold& operator=(const RootHold&) = delete;
};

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
    DropShortcut();
    EndTasks();
    LetGo();
    variables_.clear();
    asset_ = std::move(asset);
}

void BehaviorTree::Run() {
    DropShortcut();
    SetEnabled(true);
    const State before = std::exchange(state_, State::Ticking);
    if (before == State::Paused) Visit(root_, Among::Running, [](BehaviorTask& task) { task.OnPause(false); });
    if (before == State::Stopped) Visit(root_, Among::All, [](BehaviorTask& task) { task.OnReset(); });
}

void BehaviorTree::Pause() {
    DropShortcut();
    Halt();
    if (std::exchange(state_, State::Paused) != State::Ticking) return;
    Visit(root_, Among::Running, [](BehaviorTask& task) { task.OnPause(true); });
}

void BehaviorTree::Stop() {
    DropShortcut();
    Halt();
    state_ = State::Stopped;
    EndTasks();
}

void BehaviorTree::Start() {
    if (slot_ >= 0) return;
    Round& round = Trees();
    slot_ = static_cast<int>(round.slots.size());
    round.slots.emplace_back(*this);
    round.held.emplace_back(this);
}

void BehaviorTree::OnDisable() {
    DropShortcut();
    EndTasks();
}

void BehaviorTree::OnDestroy() { LetGo(); }

BehaviorTree::~BehaviorTree() {
    Halt();
    LetGo();
}

void BehaviorTree::LetGo() {
    DropShortcut();
    if (root_) Disown(*root_);
    for (RootHold* hold = holds_; hold; hold = hold->outer) {
        if (hold->tree == this && !hold->letGo) hold->letGo = root_;
    }
    root_ = nullptr;
    ForgetLateTasks();
}

void BehaviorTree::DropShortcut() {
    if (!hasShortcut_) return;
    MarkShortcut(false);
    hasShortcut_ = false;
    Trees().slots[slot_] = Slot(*this);
    shortcutEdge_ = nullptr;
}

void BehaviorTree::MarkShortcut(bool marked) {
    for (BehaviorTask* task : passed_) task->onShortcut_ = marked;
    Trees().slots[slot_].Shortcut()->onShortcut_ = marked;
    if (shortcutEdge_) shortcutEdge_->onShortcut_ = marked;
}

void BehaviorTree::Disown(BehaviorTask& task) {
    task.owner_ = nullptr;
    task.parent_ = nullptr;
    for (const Ref<BehaviorTask>& child : task.Children()) {
        if (child.Get()) Disown(*child);
    }
}

// A tree without running late hooks leaves the frame's late round until a task that has one starts: a crowd's
// trees spend much of their time in conditions and waits. A tree whose few hooks lie beside its state reads nothing of
// it beyond them.
void BehaviorTree::LateUpdate() {
    if (lateKept_ == 0) return LateUpdateMany();
    if (!IsTicking()) return;
    // Every task of this round stays, even if a hook replaces the tree.
    const RootHold hold(*this);
    // The hooks may start and end tasks, so the round walks a copy, on the stack.
    std::array<BehaviorTask*, kLateKept> round{};
    const size_t count = lateKept_;
    std::copy_n(late_.begin(), count, round.begin());
    for (size_t index = 0; index < count; ++index) LateHook(*round[index]);
}

// Apart, so that the round of a tree with few hooks does not read the list's bounds on the way.
void BehaviorTree::LateUpdateMany() {
    if (moreLate_.empty()) return SetTicking(kLateUpdate, false);
    if (!IsTicking()) return;
    const RootHold hold(*this);
    // In one list that all trees share and that stays in the cache. A hook that updates another tree late adds that
    // tree's round after this one's.
    static std::vector<BehaviorTask*> rounds;
    const size_t first = rounds.size();
    rounds.insert(rounds.end(), moreLate_.begin(), moreLate_.end());
    const size_t end = rounds.size();
    // Also when a hook throws.
    struct Truncate {
        size_t size;
        ~Truncate() { rounds.resize(size); }
    } truncate{first};
    for (size_t index = first; index < end; ++index) LateHook(*rounds[index]);
}

void BehaviorTree::LateHook(BehaviorTask& task) {
    // An earlier hook may have ended it, or stopped the tree.
    if (!task.running_ || task.IsDestroyed()) return;
    task.OnLateUpdate();
    if (!task.hasLateHook_) NoteEnded(task);
}

void BehaviorTree::NoteStarted(BehaviorTask& task) {
    SetTicking(kLateUpdate, true);
    const auto isLater = [&](const BehaviorTask* running) { return running->lateOrder_ > task.lateOrder_; };
    if (moreLate_.empty()) {
        if (lateKept_ < kLateKept) {
            const auto end = late_.begin() + lateKept_;
            const auto later = std::find_if(late_.begin(), end, isLater);
            std::move_backward(later, end, end + 1);
            *later = &task;
            ++lateKept_;
            return;
        }
        moreLate_.assign(late_.begin(), late_.end());
        late_.fill(nullptr);
        lateKept_ = 0;
    }
    moreLate_.insert(std::ranges::find_if(moreLate_, isLater), &task);
}

void BehaviorTree::NoteEnded(BehaviorTask& task) {
    if (moreLate_.empty()) {
        const auto end = late_.begin() + lateKept_;
        const auto found = std::find(late_.begin(), end, &task);
        if (found == end) return;
        std::move(found + 1, end, found);
        *(end - 1) = nullptr;
        --lateKept_;
        return;
    }
    std::erase(moreLate_, &task);
    if (moreLate_.size() > late_.size()) return;
    std::ranges::copy(moreLate_, late_.begin());
    lateKept_ = static_cast<uint8_t>(moreLate_.size());
    moreLate_.clear();
}

void BehaviorTree::ForgetLateTasks() {
    late_.fill(nullptr);
    lateKept_ = 0;
    moreLate_.clear();
}

// A crowd's trees mostly wait at the bottom of a chain of tasks that pass their ticks on: such a tree's tick reads its
// slot and what the task at the bottom reads, not the tree's component or the tasks above.
void BehaviorTree::TickAll() {
    Round& round = Trees();
    if (round.walking) return;
    round.walking = true;
    for (size_t index = 0, count = round.slots.size(); index < count; ++index) {
        // A tick may add trees, which moves the slots.
        const Slot slot = round.slots[index];
        if (BehaviorTask* bottom = slot.Shortcut()) {
            // A tree holds a shortcut only while its tasks are its own.
            Guard("a behaviour tree's tick", [&] { bottom->owner_->TickShortcut(*bottom); });
        } else if (BehaviorTree* tree = slot.Tree(); !tree->IsDestroyed()) {
            if (tree->IsRunning()) Guard("a behaviour tree's tick", [&] { tree->Tick(); });
        } else {
            // Held until the holes are closed.
            ++round.holes;
        }
    }
    round.walking = false;
    if (round.holes * 2 < static_cast<int>(round.slots.size())) return;
    size_t kept = 0;
    for (size_t index = 0; index < round.slots.size(); ++index) {
        BehaviorTree& tree = *round.held[index].Get();
        if (tree.IsDestroyed()) {
            tree.slot_ = -1;
            continue;
        }
        tree.slot_ = static_cast<int>(kept);
        round.slots[kept] = round.slots[index];
        round.held[kept++] = std::move(round.held[index]);
    }
    round.slots.erase(round.slots.begin() + static_cast<std::ptrdiff_t>(kept), round.slots.end());
    round.held.erase(round.held.begin() + static_cast<std::ptrdiff_t>(kept), round.held.end());
    round.holes = 0;
}

void BehaviorTree::Tick() {
    if (state_ == State::New && startWhenEnabled) Run();
    if (!IsTicking() || !asset_) return;
    interrupted_ = false;
    if (!root_) Load();

    const Ref<BehaviorTask> root = root_;
    // A task may have paused the tree as it woke.
    if (!root || !MayProceed()) return;
    const Proceeding ticking(*this);
    // Until anything on it changes, the next ticks come straight down to the bottom of the root's chain; a tree whose
    // chain changes at every tick tries again only now and then.
    if (shortcutRest_ > 0) --shortcutRest_;
    TaskStatus status;
    if (shortcutRest_ == 0 && root->PassesTicks()) {
        BehaviorTask* passed[BehaviorTask::kMostPassed];
        int depth = 0;
        BehaviorTask& bottom = root->Descend(passed, depth);
        passed_.assign(passed, passed + depth);
        Trees().slots[slot_] = Slot(bottom);
        BehaviorTask* next = bottom.through_;
        shortcutEdge_ = next && !next->running_ ? next : nullptr;
        MarkShortcut(true);
        hasShortcut_ = true;
        status = BehaviorTask::Climb(*this, bottom.Step(*this), passed, depth);
        if (!hasShortcut_) shortcutRest_ = kShortcutRest;
    } else {
        status = root->Tick();
    }
    if (status == TaskStatus::Running) return;
    Stop();
    Visit(root, Among::All, [](BehaviorTask& task) { task.OnTreeComplete(); });
}

void BehaviorTree::TickShortcut(BehaviorTask& bottom) {
    // As a full tick holds its root.
    const RootHold hold(*this);
    // A tree holds a shortcut only while it ticks on, uninterrupted.
    const Proceeding ticking(*this);
    TaskStatus status = bottom.Step(*this);
    // Only a full tick of this tree writes its chain again.
    if (status != TaskStatus::Running)
        status = BehaviorTask::Climb(*this, status, passed_.data(), static_cast<int>(passed_.size()));
    if (status == TaskStatus::Running) return;
    const Ref<BehaviorTask> root = hold.letGo ? hold.letGo : root_;
    Stop();
    Visit(root, Among::All, [](BehaviorTask& task) { task.OnTreeComplete(); });
}

void BehaviorTree::Load() {
    DropShortcut();
    ForgetLateTasks();
    if (!asset_->root) return;
    root_ = BehaviorTask::CopyTogether(*asset_->root, asset_->taskBytes_);
    Visit(root_, Among::All, [](BehaviorTask& task) {
        task.KeepChildren();
        for (const Ref<BehaviorTask>& child : task.Children()) {
            if (child) child->parent_ = &task;
        }
    });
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
    DropShortcut();
    Halt();
    interrupted_ = true;
    if (const Ref<BehaviorTask> root = root_) root->Abort();
}

}  // namespace engine
