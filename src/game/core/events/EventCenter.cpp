#include "game/core/events/EventCenter.h"

#include <map>
#include <memory>

#include "game/core/GameDebug.h"

namespace game {
namespace {

std::map<std::string, std::unique_ptr<GameEventBase>, std::less<>> m_EventPool;

// A run's listeners and sticky raises end with it.
void ForgetAtRunEnd() {
    if (m_EventPool.empty()) FrameLoop::AtShutdown([] { m_EventPool.clear(); });
}

}  // namespace

GameEventBase& EventCenter::FindOrAdd(std::string_view ID, GameEventBase* (*create)()) {
    auto found = m_EventPool.find(ID);
    if (found == m_EventPool.end()) {
        ForgetAtRunEnd();
        found = m_EventPool.emplace(ID, create()).first;
    }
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
