#pragma once

#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "game/skills/affix/core/Affix.h"

/// The affixes' own small publish and subscribe bus, apart from the game's events, and the triggers that listen on
/// it. Event names are free texts agreed between publisher and subscriber.
namespace game::AffixSystem::Core::Events {

class IAffixEvent {
public:
    virtual ~IAffixEvent() = default;
    virtual const std::string& EventType() const = 0;
    virtual Object* Sender() const = 0;
};

/// One published event and its data.
template <class TData>
class AffixEventSystem : public Object, public IAffixEvent {
public:
    AffixEventSystem(std::string eventType, const Weak<Object>& sender, TData data)
        : eventType_(std::move(eventType)), sender_(sender), data_(std::move(data)) {}

    const std::string& EventType() const override { return eventType_; }
    Object* Sender() const override { return sender_.Identity(); }
    const TData& Data() const { return data_; }

private:
    std::string eventType_;
    Weak<Object> sender_;
    TData data_;
};

template <class TData>
using AffixEventHandler = Callback<Ref<AffixEventSystem<TData>>>;

/// Delivers each event to the handlers of its type that take its kind of data, in the order they subscribed.
class AffixEventBus {
public:
    static AffixEventBus& Instance();

    template <class TData>
    void Subscribe(const std::string& eventType, const AffixEventHandler<TData>& handler) {
        handlers_.GetOrAdd(eventType).Add(std::make_shared<Entry<TData>>(handler));
    }

    /// Takes out the first entry equal to the handler.
    template <class TData>
    void Unsubscribe(const std::string& eventType, const AffixEventHandler<TData>& handler) {
        List<std::shared_ptr<EntryBase>>* entries = handlers_.Find(eventType);
        if (!entries) return;
        const int index = entries->FindIndex([&](const std::shared_ptr<EntryBase>& each) {
            const auto* typed = dynamic_cast<const Entry<TData>*>(each.get());
            return typed && typed->handler == handler;
        });
        if (index >= 0) entries->RemoveAt(index);
    }

    /// Handlers subscribed under the same type for another kind of data are passed over.
    template <class TData>
    void Publish(const Ref<AffixEventSystem<TData>>& event) {
        if (!event) return;
        const List<std::shared_ptr<EntryBase>>* entries = handlers_.Find(event->EventType());
        if (!entries) return;
        for (const std::shared_ptr<EntryBase>& entry : entries->Snapshot()) {
            if (const auto* typed = dynamic_cast<const Entry<TData>*>(entry.get())) typed->handler(event);
        }
    }

    template <class TData>
    void Publish(const std::string& eventType, const Weak<Object>& sender, TData data) {
        Publish(Ref<AffixEventSystem<TData>>(New<AffixEventSystem<TData>>(eventType, sender, std::move(data))));
    }

    void Clear() { handlers_.Clear(); }
    void Clear(const std::string& eventType) { handlers_.Remove(eventType); }

private:
    AffixEventBus() = default;

    struct EntryBase {
        virtual ~EntryBase() = default;
    };
    template <class TData>
    struct Entry : EntryBase {
        explicit Entry(AffixEventHandler<TData> subscribed) : handler(std::move(subscribed)) {}
        AffixEventHandler<TData> handler;
    };

    OrderedMap<std::string, List<std::shared_ptr<EntryBase>>> handlers_;
};

/// Always fires.
template <class TContext>
class AlwaysTrigger : public AffixTriggerBase<TContext> {
public:
    AlwaysTrigger() : AffixTriggerBase<TContext>("Always", "始终触发") {}
    bool ShouldTrigger(const Ref<TContext>& context) override { return true; }
};

/// Fires when its condition holds for the context.
template <class TContext>
class ConditionalTrigger : public AffixTriggerBase<TContext> {
public:
    using Condition = std::function<bool(const Ref<TContext>&)>;

    ConditionalTrigger(std::string triggerType, Condition condition, std::string description = "")
        : AffixTriggerBase<TContext>(std::move(triggerType), std::move(description)), condition_(std::move(condition)) {
        if (!condition_) throw ArgumentError("condition");
    }
    bool ShouldTrigger(const Ref<TContext>& context) override { return condition_(context); }

private:
    Condition condition_;
};

/// Fires once after events of its type arrive on the bus: several events before the next test count as one, and the
/// first test after them takes it. With a filter, the latest event must also pass the filter for that context.
template <class TContext, class TEventData>
class EventBasedTrigger : public AffixTriggerBase<TContext> {
public:
    using Event = Ref<AffixEventSystem<TEventData>>;
    using Filter = std::function<bool(const Event&, const Ref<TContext>&)>;

    explicit EventBasedTrigger(std::string eventType, Filter eventFilter = nullptr, std::string description = "")
        : AffixTriggerBase<TContext>(std::move(eventType), std::move(description)),
          eventFilter_(std::move(eventFilter)) {}

    const std::string& EventType() const { return this->triggerType_; }

    bool ShouldTrigger(const Ref<TContext>& context) override {
        if (!received_) return false;
        received_ = false;
        const Event event = std::move(lastEvent_);
        lastEvent_ = nullptr;
        return !eventFilter_ || eventFilter_(event, context);
    }

    /// Stops listening; an event already received still fires once.
    void Dispose() { AffixEventBus::Instance().Unsubscribe<TEventData>(this->triggerType_, receiver_); }

protected:
    void Construct() override {
        receiver_ = AffixEventHandler<TEventData>(this, &EventBasedTrigger::Receive);
        AffixEventBus::Instance().Subscribe<TEventData>(this->triggerType_, receiver_);
    }

private:
    void Receive(Event event) {
        received_ = true;
        lastEvent_ = std::move(event);
    }

    Filter eventFilter_;
    AffixEventHandler<TEventData> receiver_;
    bool received_ = false;
    Event lastEvent_;
};

}  // namespace game::AffixSystem::Core::Events
