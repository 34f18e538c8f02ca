#include "engine/scene/Component.h"

#include <algorithm>
#include <optional>

#include "engine/base/Classes.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Internal.h"

namespace engine {
namespace {

List<Ref<Component>> pendingStarts;

/// A component in a hook's round, with its place there.
struct TickEntry {
    uint64_t order;
    Ref<Component> component;
};

/// The components whose hook the frame calls, by their place. One that joins again while the round runs waits beside
/// it: for its turn if the round has not reached its place, else for the next round.
struct TickRound {
    std::vector<TickEntry> entries;
    /// By place.
    std::vector<TickEntry> waiting;
    std::vector<TickEntry> passed;
    /// The place of the hook being called, while the round runs.
    std::optional<uint64_t> reached;
};

std::array<TickRound, 3> rounds;
uint64_t lastOrder = 0;

void Insert(std::vector<TickEntry>& entries, TickEntry entry) {
    const auto place = std::ranges::upper_bound(entries, entry.order, {}, &TickEntry::order);
    entries.insert(place, std::move(entry));
}

template <class Call>
void RunHook(Component& component, std::string_view hook, Call call) {
    try {
        call();
    } catch (...) {
        Errors::ReportCaught(fmt::format("{}::{} on {}", Classes::NameOf(component), hook, component.entity->Path()));
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (entity) detail::Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (dying_ || !entity || !entity->IsActive()) return {};
    routines_.RemoveIf([](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return detail::StartRoutine(std::move(routine), [this](RoutineHandle handle) { routines_.Add(std::move(handle)); });
}

// Hiding an entity asks every component below it, most of which run nothing. The list keeps its room for the next
// routine, unless one was started while these stopped.
void Component::StopAllRoutines() {
    if (routines_.IsEmpty()) return;
    List<RoutineHandle> stopping = std::exchange(routines_, {});
    for (const RoutineHandle& handle : stopping) handle.Stop();
    stopping.Clear();
    if (routines_.IsEmpty()) routines_ = std::move(stopping);
}

void Component::SetTicking(Tick tick, bool wanted) { detail::Lifecycle::SetTicking(*this, tick, wanted); }

void Component::Destroy() { detail::Doom({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
    if (dying_) return;
    detail::Lifecycle::Destroy(*this);
    detail::Lifecycle::Retire(*this);
    if (!entity) return;
    entity->components_.Remove(this);
    entity->NoteTreeChange();
}

namespace detail {

void Lifecycle::Create(Component& component) {
    if (component.created_ || component.dying_ || !component.entity->IsActive()) return;
    component.created_ = true;
    RunHook(component, "OnCreate", [&] { component.OnCreate(); });
}

void Lifecycle::Refresh(Component& component) {
    const auto isPresent = [&] { return !component.dying_ && component.entity->IsActive(); };
    Create(component);
    if (!isPresent()) component.StopAllRoutines();

    const bool shouldRun = component.enabled_ && isPresent();
    if (std::exchange(component.running_, shouldRun) == shouldRun) return;
    if (!shouldRun) return RunHook(component, "OnDisable", [&] { component.OnDisable(); });

    if (component.started_) {
        ListForTicks(component);
    } else {
        pendingStarts.Add(&component);
    }
    RunHook(component, "OnEnable", [&] { component.OnEnable(); });
}

void Lifecycle::Destroy(Component& component) {
    if (std::exchange(component.dying_, true)) return;
    Refresh(component);
    if (component.created_) RunHook(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::Retire(Component& component) { component.MarkDestroyed(); }

void Lifecycle::Focus(Component& component, bool hasFocus) {
    if (!component.dying_) RunHook(component, "OnFocus", [&] { component.OnFocus(hasFocus); });
}

void Lifecycle::Quit(Component& component) {
    if (!component.dying_) RunHook(component, "OnQuit", [&] { component.OnQuit(); });
}

void Lifecycle::StartPending() {
    while (!pendingStarts.IsEmpty()) {
        for (const Ref<Component>& component : std::exchange(pendingStarts, {})) {
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            ListForTicks(*component);
            RunHook(*component, "Start", [&] { component->Start(); });
        }
    }
}

void Lifecycle::ListForTicks(Component& component) {
    component.tickOrder_ = ++lastOrder;
    for (size_t tick = 0; tick < Component::kTickCount; ++tick) {
        if (component.wantsTick_[tick] && !std::exchange(component.listedForTick_[tick], true))
            rounds[tick].entries.push_back({component.tickOrder_, &component});
    }
}

void Lifecycle::SetTicking(Component& component, int tick, bool wanted) {
    component.wantsTick_[tick] = wanted;
    // One that has not started joins with its first round; one that is still listed never left.
    if (wanted && component.running_ && component.started_ && !component.listedForTick_[tick]) Rejoin(component, tick);
}

void Lifecycle::Rejoin(Component& component, int tick) {
    component.listedForTick_[tick] = true;
    TickRound& round = rounds[tick];
    TickEntry entry{component.tickOrder_, &component};
    if (!round.reached) return Insert(round.entries, std::move(entry));
    if (entry.order <= *round.reached) return round.passed.push_back(std::move(entry));
    Insert(round.waiting, std::move(entry));
}

template <int kTick>
void Lifecycle::RunTick() {
    static constexpr size_t kFetchAhead = 4;
    /// The object's header and the round's flags.
    static constexpr size_t kHotBytes = 40;
    static constexpr std::array kHooks{&Component::PhysicsUpdate, &Component::Update, &Component::LateUpdate};
    static constexpr std::array kNames{"PhysicsUpdate", "Update", "LateUpdate"};
    StartPending();

    TickRound& round = rounds[kTick];
    // Calls the hook, and says whether the component stays for the next round.
    const auto call = [&](const TickEntry& entry) {
        Component& component = *entry.component.Get();
        round.reached = entry.order;
        const auto wanted = [&] { return component.running_ && component.wantsTick_[kTick]; };
        if (wanted()) RunHook(component, kNames[kTick], [&] { (component.*kHooks[kTick])(); });
        if (wanted()) return true;
        component.listedForTick_[kTick] = false;
        return false;
    };
    // Those that joined again ahead of the round take their turns as it reaches their places.
    const auto callWaitingBefore = [&](uint64_t place) {
        while (!round.waiting.empty() && round.waiting.front().order < place) {
            TickEntry entry = std::move(round.waiting.front());
            round.waiting.erase(round.waiting.begin());
            if (call(entry)) round.passed.push_back(std::move(entry));
        }
    };

    // Hooks may append to the list; those components get their first call next time.
    std::vector<TickEntry>& list = round.entries;
    const uint64_t lastPlace = lastOrder;
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t index = 0; index < count; ++index) {
        // A crowd's components lie far apart: fetch the header and flags of one a few turns ahead while this one runs.
        if (index + kFetchAhead < count) {
            const auto* ahead = reinterpret_cast<const char*>(list[index + kFetchAhead].component.Get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + kHotBytes - 1);
        }
        if (!round.waiting.empty()) callWaitingBefore(list[index].order);
        if (!call(list[index])) continue;
        if (kept++ != index) list[kept - 1] = std::move(list[index]);
    }
    callWaitingBefore(lastPlace + 1);
    round.reached.reset();
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
    for (TickEntry& entry : std::exchange(round.passed, {})) Insert(list, std::move(entry));
    for (TickEntry& entry : std::exchange(round.waiting, {})) Insert(list, std::move(entry));
}

bool Lifecycle::JoinFrame() {
    FrameLoop::On(Phase::PhysicsUpdate).Add(&RunTick<Component::kPhysicsUpdate>);
    FrameLoop::On(Phase::Update).Add(&RunTick<Component::kUpdate>);
    FrameLoop::On(Phase::LateUpdate).Add(&RunTick<Component::kLateUpdate>);
    return true;
}

AT_STARTUP(Lifecycle::JoinFrame());

}  // namespace detail
}  // namespace engine
