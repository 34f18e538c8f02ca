/*
 * Drives events through registering, clearing, plain, sticky and nested raises, gates and lookup
 * by name. The listeners append their name and the value they heard to one shared string, so a
 * single comparison pins who heard what and in which order.
 */
#include <gtest/gtest.h>

#include "game/core/events/Events.h"

namespace game {
namespace {

struct Listener : Object {
    std::string name;
    std::string& heard;
    Listener(std::string name, std::string& heard) : name(std::move(name)), heard(heard) {}
    void Hear(int value) { heard += name + std::to_string(value) + " "; }
};

struct EventBus : testing::Test {
    // Declared before the listeners because they are built with a reference to it, and members are
    // initialised in the order of their declaration.
    std::string heard;
    const Ref<Listener> a = New<Listener>("a", heard);
    const Ref<Listener> b = New<Listener>("b", heard);
    const Event<int> event = Events::Event_BattleStart;
};

TEST_F(EventBus, RegisteringAgainMovesTheListenerToTheEnd) {
    // The second registration of a replaces its first instead of adding to it, so a hears 1 once,
    // after b, and a single Unregister is enough to silence it.
    for (const Ref<Listener>& listener : {a, b, a}) event.Register({listener, &Listener::Hear});
    event.Dispatch(1);
    event.Unregister({a, &Listener::Hear});
    event.Dispatch(2);
    EXPECT_EQ(heard, "b1 a1 b2 ");
}

TEST_F(EventBus, AStickyRaiseReachesLateListenersUntilAPlainOne) {
    // Nobody listens yet, so the 1 waits and a hears it on registering. Clear drops a but keeps
    // the waiting 1, which b then hears. The plain raise of 2 ends the waiting, so the last
    // registration of a adds nothing to the text.
    event.WaitDispatch(1);
    event.Register({a, &Listener::Hear});
    event.Clear();
    event.Register({b, &Listener::Hear});
    event.Dispatch(2);
    event.Register({a, &Listener::Hear});
    EXPECT_EQ(heard, "a1 b1 b2 ");
}

TEST_F(EventBus, ANestedRaiseLeavesTheOuterOneItsListenersAndArguments) {
    event.Register([&](int value) {
        if (value != 1) return;
        // The list is emptied and refilled while the raise of 1 is still going through it. The
        // nested raise finds b alone and passes it 2; the outer one then goes on to a with 1,
        // although a is no longer registered, and leaves out b, which came too late for it.
        event.Clear();
        event.Register({b, &Listener::Hear});
        event.Dispatch(2);
    });
    event.Register({a, &Listener::Hear});
    event.Dispatch(1);
    EXPECT_EQ(heard, "b2 a1 ");
}

// Counts the calls of both gates and is not reset, so the check for 3 holds as long as no other
// test has used these gates before it: three raises, one gate asked once in each.
int gatesAsked = 0;
bool IsOdd(const int& value) { return ++gatesAsked, value % 2 != 0; }
bool IsSmall(const int& value) { return ++gatesAsked, value < 3; }

// Listeners behind a gate hear in their own places, among the others, only the raises that pass it; a raise asks a
// gate once however many listeners wait on it, and a sticky raise reaches a late listener only through its gate.
TEST_F(EventBus, ListenersBehindAGateHearOnlyWhatPassesItInTheirPlaces) {
    const Ref<Listener> c = New<Listener>("c", heard);
    event.Register({a, &Listener::Hear}, &IsOdd);
    event.Register({b, &Listener::Hear});
    event.Register({c, &Listener::Hear}, &IsOdd);
    for (const int value : {1, 2, 3}) event.Dispatch(value);
    EXPECT_EQ(heard, "a1 b1 c1 b2 a3 b3 c3 ");
    EXPECT_EQ(gatesAsked, 3);

    heard.clear();
    event.WaitDispatch(4);
    // This replaces c's registration behind IsOdd. The waiting 4 is not below 3, so c hears
    // nothing now; the raise of 1 passes both gates and reaches a, b and c, and a's new
    // registration then hears the waiting 1 once more.
    event.Register({c, &Listener::Hear}, &IsSmall);
    event.WaitDispatch(1);
    event.Register({a, &Listener::Hear}, &IsSmall);
    EXPECT_EQ(heard, "b4 a1 b1 c1 a1 ");
}

TEST_F(EventBus, ANameFromContentReachesOnlyListenersOfTheSameTypes) {
    event.Register({a, &Listener::Hear});
    const std::string name = "Event_BattleStart";
    // The name is the same but the argument type is int64_t, so a, which takes an int, must not
    // hear this 1. The untyped listener below likewise misses the int raise of 2.
    Event<int64_t>{name}.Dispatch(1);
    Event<>{name}.Register([&] { heard += "untyped "; });
    Event<int>{name}.Dispatch(2);
    EXPECT_EQ(heard, "a2 ");
}

TEST_F(EventBus, NamesThatTakeTurnsInOnePlaceReachTheirOwnEvents) {
    // Both names have 12 characters, so the same string object changes its text but not its
    // length; a lookup remembered by place and length alone would reach the wrong event. The raise
    // through the literal shows that equal text from another place finds the same event.
    std::string name = "OnFirstOfTwo";
    Event<int>{name}.Register({a, &Listener::Hear});
    name = "OnOtherOfTwo";
    Event<int>{name}.Register({b, &Listener::Hear});
    for (const std::string_view each : {"OnFirstOfTwo", "OnOtherOfTwo"}) {
        name = each;
        Event<int>{name}.Dispatch(static_cast<int>(name.size()));
        Event<int>{each}.Dispatch(0);
    }
    EXPECT_EQ(heard, "a12 a0 b12 b0 ");
}

}  // namespace
}  // namespace game
