/*
 * Gives objectives their shared behaviour: Construct hooks the death and killing-shot events,
 * Dispose unhooks them, and Create looks up a row's kind among the factories that objective
 * classes register at start-up.
 */
#include "game/battle/objectives/GameTaskItem.h"

#include "game/core/events/Events.h"
#include "game/core/language/LanguageController.h"
#include "game/data/store/DataMgr.h"

namespace game {

void GameTaskItem::Construct() {
    const auto onDeath = [this](const Ref<AIBase>& ai, const Ref<IHitObject>& hit, const List<Ref<KillWayInfo>>& ways) {
        OnAiDead({ai, hit, ways});
    };
    const auto onKillingShot = [this](const Ref<LastArrow>& shot) {
        // Listening starts with the battle, so shots from before the node began are dropped here.
        if (IsStart) lastArrows.Add(shot);
    };
    Listen(Events::Event_AiDead, {this, onDeath});
    Listen(Events::Event_AI_PreHurt, {this, onKillingShot});
}

// The chain is emptied before it runs, so a repeated call finds nothing left to unhook.
void GameTaskItem::Dispose() { std::exchange(unregister, {})(); }

std::string GameTaskItem::GetDescription() const {
    if (!item->taskDescrip.empty()) return Tr(item->taskDescrip);
    const std::string key = DataMgr::Instance().TaskDescritionDic.GetOr(ToString(taskName));
    if (key.empty()) return "";
    return param1.empty() ? Tr(key) : Tr(key, param1);
}

bool GameTaskItem::ShowsNumber() const { return !param1.empty(); }

namespace {

std::unordered_map<std::string, GameTaskKinds::Factory>& Factories() {
    // Built on first use, so registrations at start-up find it whatever order the source files are
    // initialised in.
    static std::unordered_map<std::string, GameTaskKinds::Factory> factories;
    return factories;
}

}  // namespace

bool GameTaskKinds::Register(std::string_view name, Factory factory) {
    // The first class to take a name keeps it; a second gets false.
    return Factories().emplace(std::string(name), factory).second;
}

GameTaskKinds::Factory GameTaskKinds::Find(TaskID kind) {
    const auto found = Factories().find(ToString(kind));
    return found == Factories().end() ? nullptr : found->second;
}

List<std::string> GameTaskKinds::Names() {
    List<std::string> names;
    for (const auto& [name, factory] : Factories()) names.Add(name);
    return names;
}

Ref<GameTaskItem> GameTaskItem::Create(const Ref<TaskItem>& item) {
    const GameTaskKinds::Factory make = GameTaskKinds::Find(item->taskName);
    return make ? make(item) : nullptr;
}

}  // namespace game
