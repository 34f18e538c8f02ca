#include "engine/scene/Component.h"

#include "engine/base/Classes.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Internal.h"

namespace engine {
namespace {

List<Ref<Component>> pendingStarts;
std::array<std::vector<Ref<Component>>, 3> tickLists;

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

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::Destroy() { detail::Doom({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
    if (dying_) return;
    detail::Lifecycle::Destroy(*this);
    detail::Lifecycle::Retire(*this);
    if (entity) entity->components_.Remove(this);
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
    for (size_t tick = 0; tick < Component::kTickCount; ++tick) {
        if (component.wantsTick_[tick] && !std::exchange(component.listedForTick_[tick], true))
            tickLists[tick].push_back(&component);
    }
}

template <int kTick>
void Lifecycle::RunTick() {
    static constexpr std::array kHooks{&Component::PhysicsUpdate, &Component::Update, &Component::LateUpdate};
    static constexpr std::array kNames{"PhysicsUpdate", "Update", "LateUpdate"};
    StartPending();

    // Hooks may append to the list; those components get their first call next time.
    std::vector<Ref<Component>>& list = tickLists[kTick];
    const size_t count = list.size();
    size_t kept = 0;
    for (size_t index = 0; index < count; ++index) {
        Component& component = *list[index].Get();
        if (component.running_) RunHook(component, kNames[kTick], [&] { (component.*kHooks[kTick])(); });
        if (!component.running_ || !component.wantsTick_[kTick]) {
            component.listedForTick_[kTick] = false;
        } else if (kept++ != index) {
            list[kept - 1] = std::move(list[index]);
        }
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(count));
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
