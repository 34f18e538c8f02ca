/*
 * Drives affixes, effects, triggers and the event bus against recording test objects, then
 * compares what was recorded. An effect run on a Target leaves its mark in the target's log, while
 * a Recorder affix lists its own life cycle in hooks, so order and omission both show up in one
 * comparison. Logs keep growing within a test, and later expectations therefore include the
 * entries of earlier steps. The effect tests use a fixture with a fresh target and affix; the bus
 * tests share one process-wide bus, which must be cleared after each test.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AffixTestKit.h"
#include "game/skills/affix/effects/Effects.h"
#include "game/skills/affix/events/AffixEvents.h"

namespace game::AffixSystem::Core {
namespace {

using namespace Effects;
using namespace Events;
using testkit::Note;
using testkit::Recorder;
using testkit::Target;
using Log = std::vector<std::string>;

// Googletest builds a new fixture for each test, so the target's log starts empty and the affix
// starts inactive, with no effects.
class Affixes : public testing::Test {
protected:
    Ref<Target> target = New<Target>();
    Ref<Recorder> affix = New<Recorder>("flame", "Flame");
};

// The number given to a Note is its priority: lower runs first, and equal priorities keep the
// order of adding. Adding 5, 1, 1 therefore runs as "one", "one again", "five". The null effect is
// dropped when added and leaves no gap.
TEST_F(Affixes, ExecuteAppliesEnabledEffectsInPriorityOrderWhenActive) {
    affix->AddEffect(New<Note>("five", 5));
    affix->AddEffect(New<Note>("one", 1));
    affix->AddEffect(New<Note>("one again", 1));
    affix->AddEffect(nullptr);

    affix->Execute(target);
    EXPECT_TRUE(target->log.empty()) << "inactive";
    EXPECT_TRUE(affix->hooks.empty());

    // Being active is not enough: a context that reports itself invalid, or none at all, also
    // stops the run before any effect is applied.
    affix->Activate();
    target->valid = false;
    affix->Execute(target);
    affix->Execute(nullptr);
    EXPECT_TRUE(target->log.empty()) << "invalid or no context";

    target->valid = true;
    affix->Execute(target);
    EXPECT_EQ(target->log, (Log{"one", "one again", "five"}));
    // Four Execute calls leave just one before/after pair, so a refused call skips the hooks as
    // well as the effects.
    EXPECT_EQ(affix->hooks, (Log{"activate", "before", "after"}));
}

TEST_F(Affixes, DisabledEffectsAndFalseTriggersAreSkippedButTriggersAreNotFired) {
    const Ref<Note> off = New<Note>("off"), gated = New<Note>("gated"), plain = New<Note>("plain");
    off->SetEnabled(false);
    bool open = false;
    // The condition reads open by reference, which lets the test change the gate's answer between
    // two executions without building a new trigger.
    const Ref<ConditionalTrigger<Target>> gate =
        New<ConditionalTrigger<Target>>("Gate", [&](const Ref<Target>&) { return open; });
    int fired = 0;
    gate->OnTriggered().Add([&](auto&&...) { ++fired; });
    gated->SetTrigger(gate);
    for (const Ref<Note>& effect : {off, gated, plain}) affix->AddEffect(effect);
    affix->Activate();

    affix->Execute(target);
    EXPECT_EQ(target->log, (Log{"plain"}));
    open = true;
    affix->Execute(target);
    // The first run added "plain" and the second added "gated", "plain". The disabled effect is
    // missing from both.
    EXPECT_EQ(target->log, (Log{"plain", "gated", "plain"}));
    EXPECT_EQ(fired, 0) << "execution only asks the trigger";

    // The enabled switch is checked by the affix while it executes, not by the effect itself.
    // Likewise, firing belongs to TryTrigger, which asks the condition and then notifies, so the
    // count moves from 0 to 1 only here.
    off->Apply(target);
    EXPECT_EQ(target->log.back(), "off") << "a direct apply ignores the switch";
    EXPECT_TRUE(gate->TryTrigger(target));
    EXPECT_EQ(fired, 1);
}

TEST_F(Affixes, ActivationRunsItsHooksAndNotificationsOnce) {
    int activated = 0, deactivated = 0;
    affix->OnActivated.Add([&](auto&&...) { ++activated; });
    affix->OnDeactivated.Add([&](auto&&...) { ++deactivated; });
    // Resetting an inactive affix runs the reset hook alone. On an active one, as further down,
    // deactivation comes first with its hook and notification, and then the reset hook.
    affix->Reset();
    EXPECT_EQ(affix->hooks, (Log{"reset"}));
    EXPECT_EQ(deactivated, 0);
    affix->Activate();
    // A repeated activation does nothing: the counter stays at 1 and hooks gains no second
    // "activate".
    affix->Activate();
    EXPECT_EQ(activated, 1);
    affix->Reset();
    EXPECT_FALSE(affix->IsActive());
    EXPECT_EQ(affix->hooks, (Log{"reset", "activate", "deactivate", "reset"}));
    EXPECT_EQ(deactivated, 1);

    affix->AddTag("");
    affix->AddTag("fire");
    // Tags behave as a set: the second "fire" is not stored, so a single RemoveTag takes it away
    // for good and the next one reports false.
    affix->AddTag("fire");
    EXPECT_EQ(affix->Tags(), (List<std::string>{"fire"}));
    EXPECT_TRUE(affix->HasTag("fire"));
    EXPECT_TRUE(affix->RemoveTag("fire"));
    EXPECT_FALSE(affix->RemoveTag("fire"));
}

TEST_F(Affixes, AnEffectThatChangesItsAffixDuringExecutionFails) {
    const Ref<Note> later = New<Note>("later", 9);
    // The effect edits the very list that Execute is walking. The walk notices the change and
    // throws instead of going on with a stale position.
    affix->AddEffect(New<ActionEffect<Target>>("meddle", [&](const Ref<Target>&) { affix->RemoveEffect(later); }));
    affix->AddEffect(later);
    affix->Activate();
    try {
        affix->Execute(target);
        FAIL() << "no error";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "list changed during the walk");
    }
    EXPECT_EQ(affix->hooks, (Log{"activate", "before"})) << "no after-hook when the walk breaks";
    // The failure rolls nothing back: the affix stays active, and the removal made by the effect
    // stands, which is why removing the same effect again returns false.
    EXPECT_TRUE(affix->IsActive());
    EXPECT_FALSE(affix->RemoveEffect(later));
    EXPECT_FALSE(affix->RemoveEffect(nullptr));
}

// Two related types, so that one Circle object can be stored either under its own type or under
// its base.
class Shape : public Object {};
class Circle : public Shape {};

TEST_F(Affixes, ContextDataIsKeptUnderTheTypeNamed) {
    const Ref<Circle> first = New<Circle>(), second = New<Circle>();
    target->SetData<Circle>(first);
    // There is one entry per type, so the second Circle replaces the first.
    target->SetData<Circle>(second);
    EXPECT_EQ(target->GetData<Circle>(), second);

    // The key is the type named in the call, not the object's runtime class: this Circle is found
    // by asking for a Shape. TryGetData takes its key from the type of the variable passed in.
    target->SetData<Shape>(first);
    Ref<Shape> shape;
    EXPECT_TRUE(target->TryGetData(shape));
    EXPECT_EQ(shape, first);
    target->ClearData();
    EXPECT_FALSE(target->TryGetData(shape));
    EXPECT_EQ(target->GetData<Circle>(), nullptr);
}

TEST_F(Affixes, ActionEffectsRunAndUndoAndNotify) {
    int removed = 0;
    // No undo action is given here. Remove must still notify its listeners and must not touch the
    // null context.
    const Ref<ActionEffect<Target>> plain =
        New<ActionEffect<Target>>("plain", [](const Ref<Target>& target) { target->log.push_back("did"); });
    plain->OnRemoved.Add([&](auto&&...) { ++removed; });
    plain->Remove(nullptr);
    EXPECT_EQ(removed, 1) << "removal needs no context and no earlier apply";

    // The third argument is the undo action, which Remove runs with the context it is given.
    const Ref<ActionEffect<Target>> undoable = New<ActionEffect<Target>>(
        "undo", [](const Ref<Target>& target) { target->log.push_back("did"); },
        [](const Ref<Target>& target) { target->log.push_back("undid"); });
    undoable->Apply(target);
    undoable->Remove(target);
    EXPECT_EQ(target->log, (Log{"did", "undid"}));
}

TEST_F(Affixes, WrappersGateTheirInnerEffects) {
    // This one inner effect is shared by the conditional effect and by the probabilistic effects
    // below. A Note logs its name when applied and its name after a minus sign when removed.
    const Ref<Note> inner = New<Note>("inner");
    bool allowed = false;
    const Ref<ConditionalEffect<Target>> conditional =
        New<ConditionalEffect<Target>>("if", [&](const Ref<Target>&) { return allowed; }, inner);
    int applied = 0;
    conditional->OnApplied.Add([&](auto&&...) { ++applied; });

    // A composite goes by the order of adding, and passes over a child whose gate says no.
    const Ref<CompositeEffect<Target>> composite = New<CompositeEffect<Target>>("all");
    // The priorities 9 and 1 would put "b" first inside an affix; the composite ignores them and
    // applies "a" first.
    composite->AddEffect(New<Note>("a", 9));
    composite->AddEffect(conditional);
    composite->AddEffect(New<Note>("b", 1));
    composite->AddEffect(nullptr);
    composite->Apply(target);
    EXPECT_EQ(target->log, (Log{"a", "b"}));
    // A closed condition also suppresses the wrapper's own OnApplied, so listeners hear only of
    // applications that took place.
    EXPECT_EQ(applied, 0);
    allowed = true;
    composite->Apply(target);
    EXPECT_EQ(applied, 1);
    composite->Remove(target);
    // Three stretches in one log: "a", "b" with the gate closed, then "a", "inner", "b" with it
    // open, then the removals. Removal follows the order of adding too, not the reverse.
    EXPECT_EQ(target->log, (Log{"a", "b", "a", "inner", "b", "-a", "-inner", "-b"}));
    EXPECT_TRUE(composite->RemoveEffect(conditional));
    EXPECT_FALSE(composite->RemoveEffect(conditional));

    // Chance: the draw passes when it is at most the clamped probability.
    struct Case {
        float probability, draw;
        bool passes;
    };
    // 1.5 clamps to 1, so even the highest draw of 1.0 passes. -0.2 clamps to 0, so a draw of 0
    // still passes while 0.01 does not. 0.5 against 0.5 passes because the bound is inclusive;
    // 0.49 against 0.5 fails.
    for (const Case& each : {Case{1.5f, 1.0f, true}, Case{-0.2f, 0.0f, true}, Case{-0.2f, 0.01f, false},
                             Case{0.5f, 0.5f, true}, Case{0.49f, 0.5f, false}}) {
        target->log.clear();
        // The last argument supplies the draw, which makes the outcome exact instead of random. It
        // may be omitted, as in the check after the loop.
        const Ref<ProbabilisticEffect<Target>> chance =
            New<ProbabilisticEffect<Target>>("chance", each.probability, inner, [&] { return each.draw; });
        chance->Apply(target);
        EXPECT_EQ(!target->log.empty(), each.passes) << each.probability << " against " << each.draw;
    }
    EXPECT_FLOAT_EQ(New<ProbabilisticEffect<Target>>("p", 3.0f, inner)->Probability(), 1);
}

TEST_F(Affixes, ADelayedEffectAppliesWhenTheExecutorCallsBack) {
    // The executor given below only stores the callbacks, so the test decides when the delay is
    // over.
    std::vector<std::function<void()>> pending;
    float delayGiven = 0;
    const Ref<DelayedEffect<Target>> delayed =
        New<DelayedEffect<Target>>("later", 2.5f, New<Note>("inner"), [&](float delay, std::function<void()> callback) {
            delayGiven = delay;
            pending.push_back(std::move(callback));
        });
    int applied = 0;
    delayed->OnApplied.Add([&](auto&&...) { ++applied; });
    delayed->Apply(target);
    // OnApplied marks the scheduling, not the moment the inner effect runs: the target's log is
    // still empty.
    EXPECT_EQ(applied, 1);
    EXPECT_FLOAT_EQ(delayGiven, 2.5f);
    EXPECT_TRUE(target->log.empty());

    // Remove goes straight through to the inner effect, although that has not been applied yet.
    // The stored callback stays live and applies it afterwards, so "-inner" comes before "inner".
    delayed->Remove(target);
    // A fatal assertion, because the next line would index an empty vector if nothing had been
    // scheduled.
    ASSERT_EQ(pending.size(), 1u);
    pending[0]();
    EXPECT_EQ(target->log, (Log{"-inner", "inner"})) << "removal does not cancel what is pending";
}

TEST_F(Affixes, APropertyEffectCountsEachApplication) {
    const Ref<FloatProperty> attack = New<FloatProperty>("attack", 10);
    target->stats->RegisterProperty<float>(attack);
    const Ref<ModifyPropertyEffect<Target, float>> buff = New<ModifyPropertyEffect<Target, float>>(
        "buff", [](const Ref<Target>& target) { return target->stats; },
        New<FloatModifier>("rage", ModifierType::FlatAdd, "attack", 5.0f));
    // Each Apply stacks another +5 and each Remove takes one off: 10 becomes 20 after two
    // applications, 15 after one removal and 10 after the second.
    buff->Apply(target);
    buff->Apply(target);
    buff->Remove(target);
    EXPECT_FLOAT_EQ(attack->Value(), 15);
    buff->Remove(target);
    EXPECT_FLOAT_EQ(attack->Value(), 10);

    // A missing accessor is accepted at construction and turns Apply into a no-op. The modifier
    // would set the attack to 0, so an unchanged 10 shows that it never arrived.
    const Ref<ModifyPropertyEffect<Target, float>> blind = New<ModifyPropertyEffect<Target, float>>(
        "blind", nullptr, New<FloatModifier>("x", ModifierType::Set, "attack", 0.0f));
    blind->Apply(target);
    EXPECT_FLOAT_EQ(attack->Value(), 10);
}

TEST_F(Affixes, MissingRequiredPartsNameTheParameter) {
    // Runs a constructor call and returns the parameter named by the ArgumentError, or "none" if
    // nothing was thrown, so each case below is a single comparison.
    const auto parameter = [](const std::function<void()>& make) {
        try {
            make();
        } catch (const ArgumentError& error) {
            return error.Parameter();
        }
        return std::string("none");
    };
    const Ref<Note> inner = New<Note>("inner");
    const auto yes = [](const Ref<Target>&) { return true; };
    const auto later = [](float, std::function<void()>) {};
    EXPECT_EQ(parameter([] { New<ActionEffect<Target>>("a", nullptr); }), "action");
    // Both arguments are missing here, and the condition is the one reported, so it is checked
    // before the inner effect.
    EXPECT_EQ(parameter([] { New<ConditionalEffect<Target>>("c", nullptr, nullptr); }), "condition");
    EXPECT_EQ(parameter([&] { New<ConditionalEffect<Target>>("c", yes, nullptr); }), "innerEffect");
    EXPECT_EQ(parameter([&] { New<DelayedEffect<Target>>("d", 1.0f, nullptr, later); }), "innerEffect");
    EXPECT_EQ(parameter([&] { New<DelayedEffect<Target>>("d", 1.0f, inner, nullptr); }), "delayExecutor");
    EXPECT_EQ(parameter([] { New<ProbabilisticEffect<Target>>("p", 1.0f, nullptr); }), "innerEffect");
    EXPECT_EQ(parameter([] { New<ConditionalTrigger<Target>>("t", nullptr); }), "condition");
}

class AffixBus : public testing::Test {
protected:
    // The bus outlives the test. Handlers left on it would still be called by later tests, after
    // the locals they capture by reference are gone.
    void TearDown() override { AffixEventBus::Instance().Clear(); }
    AffixEventBus& bus = AffixEventBus::Instance();
    Ref<Target> target = New<Target>();
};

TEST_F(AffixBus, AnEventTriggerFiresOnceForTheEventsSinceItsLastTest) {
    // The trigger listens from construction on. Events are remembered until a test of the trigger
    // uses them up.
    const Ref<EventBasedTrigger<Target, int>> onHit = New<EventBasedTrigger<Target, int>>("hit");
    EXPECT_EQ(onHit->TriggerType(), "hit");
    EXPECT_FALSE(onHit->ShouldTrigger(target));
    bus.Publish<int>("hit", nullptr, 1);
    bus.Publish<int>("hit", nullptr, 2);
    bus.Publish<std::string>("hit", nullptr, "other data");
    // Two matching events give one positive answer, not two: the first test consumes whatever has
    // arrived so far.
    EXPECT_TRUE(onHit->ShouldTrigger(target));
    EXPECT_FALSE(onHit->ShouldTrigger(target));

    bus.Publish<int>("hit", nullptr, 3);
    // Dispose ends the listening but keeps what was already received. Event 3 thus lets the first
    // TryTrigger pass, and event 4 does not bring a second success.
    onHit->Dispose();
    bus.Publish<int>("hit", nullptr, 4);
    int fired = 0;
    onHit->OnTriggered().Add([&](auto&&...) { ++fired; });
    EXPECT_TRUE(onHit->TryTrigger(target)) << "received before it stopped listening";
    EXPECT_FALSE(onHit->TryTrigger(target));
    EXPECT_EQ(fired, 1);
}

TEST_F(AffixBus, AFilteredTriggerLooksAtTheLatestEventWithTheContext) {
    // The filter sees the event together with the context being tested, so it is evaluated when
    // the trigger is asked. With a limit of 10, the event carrying 3 is refused and the later one
    // carrying 12 passes once.
    const Ref<EventBasedTrigger<Target, int>> bigHit = New<EventBasedTrigger<Target, int>>(
        "hit", [](const Ref<AffixEventSystem<int>>& event, const Ref<Target>&) { return event->Data() >= 10; });
    bus.Publish<int>("hit", nullptr, 3);
    EXPECT_FALSE(bigHit->ShouldTrigger(target));
    bus.Publish<int>("hit", nullptr, 12);
    EXPECT_TRUE(bigHit->ShouldTrigger(target));
    EXPECT_FALSE(bigHit->ShouldTrigger(target));

    const Ref<AlwaysTrigger<Target>> always = New<AlwaysTrigger<Target>>();
    EXPECT_EQ(always->TriggerType(), "Always");
    EXPECT_TRUE(always->ShouldTrigger(nullptr));
}

TEST_F(AffixBus, DeliveryGoesByTypeAndDataInSubscriptionOrder) {
    Log heard;
    const Ref<Object> sender = New<Object>();
    // Declared before it is assigned, so that the lambda can refer to the handler itself when it
    // unsubscribes.
    AffixEventHandler<int> once;
    once = [&](const Ref<AffixEventSystem<int>>& event) {
        heard.push_back("once " + std::to_string(event->Data()));
        EXPECT_EQ(event->Sender(), sender.Get());
        // Leaving the bus in the middle of a delivery must not disturb the others: the next int
        // handler still hears event 7.
        bus.Unsubscribe<int>("hit", once);
    };
    bus.Subscribe<int>("hit", once);
    bus.Subscribe<int>("hit", [&](const Ref<AffixEventSystem<int>>& event) { heard.push_back("int"); });
    bus.Subscribe<std::string>("hit", [&](const Ref<AffixEventSystem<std::string>>&) { heard.push_back("text"); });
    bus.Subscribe<int>("hit", nullptr);

    bus.Publish<int>("hit", sender, 7);
    bus.Publish<int>("hit", sender, 8);
    // Event 7 reaches "once" and "int", event 8 only "int". The text handler shares the event name
    // but stays silent, because the data type is part of the match. The null handler is ignored.
    EXPECT_EQ(heard, (Log{"once 7", "int", "int"}));

    // Clearing a name drops its handlers but does not close it: event 9 goes unheard, and a new
    // subscription then works as usual.
    bus.Clear("hit");
    bus.Publish<int>("hit", sender, 9);
    EXPECT_EQ(heard.size(), 3u);
    bus.Subscribe<int>("hit", [&](const Ref<AffixEventSystem<int>>&) { heard.push_back("again"); });
    // A ready-made event carries its own name, so this form of Publish takes nothing else.
    bus.Publish(New<AffixEventSystem<int>>("hit", sender, 10));
    EXPECT_EQ(heard.back(), "again");
    // Unsubscribing from a name that nobody has subscribed to is harmless.
    bus.Unsubscribe<int>("never", once);
}

}  // namespace
}  // namespace game::AffixSystem::Core
