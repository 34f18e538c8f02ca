#include "engine/behavior/BehaviorTask.h"

#include <map>

#include "engine/base/Classes.h"

namespace engine {
namespace {

/// The memory of one copy of a tree's tasks. It is freed with the last of them.
struct TaskBlock {
    /// Empty while a copy only counts what its tasks take.
    std::byte* memory = nullptr;
    size_t capacity = 0;
    size_t used = 0;
    int tasks = 0;
};

constexpr size_t kTaskAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

constexpr size_t Rounded(size_t size) { return (size + kTaskAlignment - 1) / kTaskAlignment * kTaskAlignment; }

/// Where the tasks that are being made go, while a copy is made.
TaskBlock* filling = nullptr;

/// The blocks that hold tasks, by the address just past each, so that a task's own block is the first past it.
std::map<const std::byte*, TaskBlock*>& Blocks() {
    static auto* blocks = new std::map<const std::byte*, TaskBlock*>;
    return *blocks;
}

void Free(TaskBlock* block) {
    Blocks().erase(block->memory + block->capacity);
    ::operator delete(block->memory);
    delete block;
}

/// A copy of the task and its children as CopyFields makes it: each task, then the tasks below it.
Ref<BehaviorTask> CopyOf(BehaviorTask& source) {
    const Classes::Entry* entry = Classes::Of(typeid(source));
    if (!entry) throw Error(TypeName(typeid(source)) + " lacks its REGISTER_CLASS");
    const Ref<BehaviorTask> copy = entry->create().As<BehaviorTask>();
    CopyFields(source, *copy);
    return copy;
}

/// Makes the tasks of a copy in that block.
Ref<BehaviorTask> CopyInto(TaskBlock& block, BehaviorTask& source) {
    struct Filling {
        TaskBlock* before;
        explicit Filling(TaskBlock& block) : before(std::exchange(filling, &block)) {}
        ~Filling() { filling = before; }
    } scope(block);
    return CopyOf(source);
}

}  // namespace

void* BehaviorTask::operator new(size_t size) {
    if (!filling) return ::operator new(size);
    const size_t taken = Rounded(size);
    if (!filling->memory) {
        filling->used += taken;
        return ::operator new(size);
    }
    // A copy that takes more than the first one did has its later tasks on the heap.
    if (filling->used + taken > filling->capacity) return ::operator new(size);
    void* place = filling->memory + filling->used;
    filling->used += taken;
    ++filling->tasks;
    return place;
}

void BehaviorTask::operator delete(void* memory) {
    std::map<const std::byte*, TaskBlock*>& blocks = Blocks();
    const auto* address = static_cast<const std::byte*>(memory);
    const auto found = blocks.upper_bound(address);
    if (found == blocks.end() || found->second->memory > address) return ::operator delete(memory);
    TaskBlock* block = found->second;
    if (--block->tasks == 0 && block != filling) Free(block);
}

Ref<BehaviorTask> BehaviorTask::CopyTogether(BehaviorTask& source, size_t& bytes) {
    if (bytes == 0) {
        // The first copy only learns the size; it goes between frames, from the heap.
        TaskBlock counting;
        CopyInto(counting, source);
        bytes = counting.used;
    }
    auto* block = new TaskBlock{static_cast<std::byte*>(::operator new(bytes)), bytes};
    Blocks().emplace(block->memory + bytes, block);
    Ref<BehaviorTask> copy;
    try {
        copy = CopyInto(*block, source);
    } catch (...) {
        if (block->tasks == 0) Free(block);
        throw;
    }
    if (block->tasks == 0) Free(block);
    return copy;
}

// Answering Running unwinds every task above without moving any of them on.
TaskStatus BehaviorTask::Tick() {
    // A hook may end or replace the tree, which then lets go of this task, but its memory outlasts the frame.
    BehaviorTree* owner = owner_;
    if (!owner || !owner->MayProceed()) return TaskStatus::Running;
    if (PassesTicks()) return TickThrough(*owner);
    return Step(*owner);
}

// Inlined into the ticks here, where a crowd spends its time; the trees call it too.
[[gnu::always_inline]] TaskStatus BehaviorTask::Step(BehaviorTree& owner) {
    if (!std::exchange(running_, true)) {
        Unsettle();
        resting_ = false;
        if (hasLateHook_) owner.NoteStarted(*this);
        OnStart();
        if (!owner.MayProceed()) return TaskStatus::Running;
    }
    if (resting_) return TaskStatus::Running;
    const TaskStatus status = OnUpdate();
    if (status == TaskStatus::Running) return status;
    Abort();
    return owner.IsInterrupted() ? TaskStatus::Running : status;
}

// The tasks passed on the way down would each have ticked the next and answered Running if it did, so only the task
// at the bottom is updated; a result climbs back through each of them as its own tick would have handled it.
TaskStatus BehaviorTask::TickThrough(BehaviorTree& owner) {
    BehaviorTask* passed[kMostPassed];
    int depth = 0;
    BehaviorTask& bottom = Descend(passed, depth);
    return Climb(owner, bottom.Step(owner), passed, depth);
}

[[gnu::always_inline]] BehaviorTask& BehaviorTask::Descend(BehaviorTask** passed, int& depth) {
    BehaviorTask* task = this;
    do {
        passed[depth++] = task;
        task = task->through_;
    } while (depth < kMostPassed && task->PassesTicks());
    return *task;
}

[[gnu::always_inline]] TaskStatus BehaviorTask::Climb(BehaviorTree& owner, TaskStatus status,
                                                      BehaviorTask* const* passed, int depth) {
    while (status != TaskStatus::Running && depth > 0) {
        BehaviorTask& parent = *passed[--depth];
        status = parent.OnChildResult(status);
        if (status != TaskStatus::Running) parent.Abort();
        if (owner.IsInterrupted()) status = TaskStatus::Running;
    }
    return status;
}

void BehaviorTask::DropShortcut() const {
    if (owner_) owner_->DropShortcut();
}

namespace behavior {

void Composite::KeepChildren() {
    for (int index = 0; index < std::min(children.Count(), kKept); ++index) kept_[index] = children[index].Get();
}

}  // namespace behavior

// An idle branch is visited too, since a condition that is being watched may be running inside it.
void BehaviorTask::Abort() {
    for (const Ref<BehaviorTask>& child : Children()) child->Abort();
    if (!std::exchange(running_, false)) return;
    resting_ = false;
    Unsettle();
    if (hasLateHook_ && owner_) owner_->NoteEnded(*this);
    Guard("the end of a task", [this] { OnEnd(); });
}

}  // namespace engine
