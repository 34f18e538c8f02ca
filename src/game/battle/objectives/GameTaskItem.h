#pragma once

#include "game/battle/layout/LevelInfo.h"
#include "game/core/events/EventCenter.h"
#include "game/data/enums/TaskEnums.h"

namespace game {

class IHitObject;
class KillWayInfo;
class LastArrow;

/// An objective that counts towards a number.
class INumberBranchTask {
public:
    int nowCount = 0;
    int setCount = 0;
    /// With the new count.
    Chain<int> OnChanged;

    virtual ~INumberBranchTask() = default;
};

/// One objective of a node. It hears its events from the start of the battle, and stays readable once disposed.
class GameTaskItem : public Object {
public:
    const Ref<TaskItem> item;
    const TaskID taskName = item->taskName;
    const std::string param1 = item->param1;
    /// The text key of the advice after a failure.
    const std::string taskTips = item->taskTips;
    TaskType taskType = item->taskType;
    /// Carried into every later node.
    bool isGlobalTask = item->isGlobalTask;
    /// Its node has begun.
    bool IsStart = false;
    /// A star that has been counted as earned.
    bool HasSuccess = false;

    explicit GameTaskItem(Ref<TaskItem> item) : item(std::move(item)) {}
    /// Empty for a row that makes no objective.
    static Ref<GameTaskItem> Create(const Ref<TaskItem>& item);

    virtual bool IsSuccess() { return false; }
    virtual bool IsFail() { return false; }
    /// A star that is judged only once the battle is won.
    virtual bool IsResultRun() const { return false; }
    /// Of the killing shots announced, the one that completes it.
    virtual Ref<LastArrow> GetLastArrow() { return nullptr; }
    /// Every frame of its node, before it is asked.
    virtual void OnBattleRunning() {}
    /// Stops listening; safe to repeat.
    virtual void Dispose();

    virtual std::string GetDescription() const;
    /// Whether a counter goes with the description.
    virtual bool ShowsNumber() const;

protected:
    struct Death {
        Ref<AIBase> ai;
        /// Empty unless a part of the body was hit.
        Ref<IHitObject> hit;
        List<Ref<KillWayInfo>> ways;
    };

    /// An override calls this first.
    void Construct() override;
    virtual void OnAiDead(const Death& death) {}

    /// Until it is disposed.
    template <class... Arguments>
    void Listen(Event<Arguments...> event, const std::type_identity_t<Callback<Arguments...>>& listener) {
        event.Register(listener);
        unregister += [event, listener] { event.Unregister(listener); };
    }

    /// The killing shots announced since it started.
    List<Ref<LastArrow>> lastArrows;

private:
    Chain<> unregister;
};

/// The kinds of objective, by the names of `TaskID`. A kind that refuses some rows has a static `Accepts(item)`.
namespace GameTaskKinds {

using Factory = Ref<GameTaskItem> (*)(const Ref<TaskItem>& item);

bool Register(std::string_view name, Factory factory);
/// Null for a kind that has no class.
Factory Find(TaskID kind);
/// Every name registered, so that a test can check each against `TaskID`.
List<std::string> Names();

template <class T>
Ref<GameTaskItem> Make(const Ref<TaskItem>& item) {
    if constexpr (requires { T::Accepts(item); }) {
        if (!T::Accepts(item)) return nullptr;
    }
    return New<T>(item);
}

}  // namespace GameTaskKinds
}  // namespace game

/// Lets rows of that `TaskID` create the class. Goes in its .cpp file.
#define REGISTER_OBJECTIVE(Class) REGISTER_OBJECTIVE_AS(Class, #Class)
#define REGISTER_OBJECTIVE_AS(Class, name) \
    AT_STARTUP(::game::GameTaskKinds::Register(name, &::game::GameTaskKinds::Make<Class>))
