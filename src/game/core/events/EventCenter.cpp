#include "game/core/events/EventCenter.h"

#include <array>
#include <map>
#include <memory>

#include "game/core/GameDebug.h"

namespace game {
namespace {

std::map<std::string, std::unique_ptr<GameEventBase>, std::less<>> m_EventPool;

/// An event found lately, with its name as the pool keeps it.
struct Recent {
    const std::string* name = nullptr;
    GameEventBase* event = nullptr;
};
/// Code raises its events under names that lie in one place for the whole run, so the place of a name finds its
/// event again with a single comparison of the text, where the pool compares it with a name at each step down.
std::array<Recent, 64> recent;

Recent& RecentSlot(std::string_view ID) {
    return recent[(reinterpret_cast<uintptr_t>(ID.data()) >> 3) % recent.size()];
}

// A run's listeners and sticky raises end with it.
void ForgetAtRunEnd() {
    if (m_EventPool.empty()) {
        FrameLoop::AtShutdown([] {
            recent.fill({});
            m_EventPool.clear();
        });
    }
}

}  // namespace

GameEventBase& EventCenter::FindOrAdd(std::string_view ID, GameEventBase* (*create)()) {
    Recent& slot = RecentSlot(ID);
    if (slot.name && *slot.name == ID) return *slot.event;
    auto found = m_EventPool.find(ID);
    if (found == m_EventPool.end()) {
        ForgetAtRunEnd();
        found = m_EventPool.emplace(ID, create()).first;
    }
    slot = {&found->first, found->second.get()};
    return *found->second;
}

void EventCenter::Clear(std::string_view ID) {
    if (const auto found = m_EventPool.find(ID); found != m_EventPool.end()) found->second->Clear();
}

void EventCenter::LogMismatch(std::string_view ID) {
    const GameEventBase& stored = *m_EventPool.find(ID)->second;
    GameDebug::Log("EventID:{}的类型是{}", ID, TypeName(typeid(stored)));
}

}  // namespace game
