/*
 * Pushes hand-made events into SDL's own queue and checks the pointers, keys, focus changes and
 * waits that result. Send takes one event the whole way: into the queue, through the pump, then
 * through a frame, so Input can be read as soon as it returns. The wait test pushes its events
 * itself, because they must still be queued when the wait looks at them. Positions depend on the
 * screen size, so the tests that check them set it first.
 */
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/input/EventPump.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "support/Frames.h"

namespace {

using namespace engine;

struct FocusLog : Component {
    List<bool> changes;
    void OnFocus(bool hasFocus) override { changes.Add(hasFocus); }
};

class WindowEvents : public testing::Test {
protected:
    // A display that an earlier test opened stays open and keeps its driver: only this test's share of the video is
    // let go, and the driver it chose is forgotten.
    WindowEvents() {
        // SDL reads this hint when video starts, so it must be set before the next line. Override
        // priority makes it win over an environment variable.
        if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
    }
    ~WindowEvents() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        pump.Pump();
        support::RunFrames();
    }
    void Send(Uint8 windowEvent) { Send({.window = {.type = SDL_WINDOWEVENT, .event = windowEvent}}); }

    EventPump pump;
};

TEST_F(WindowEvents, MinimisingIsGoingToTheBackgroundAndLosingTheKeyboardOnlyLetsGo) {
    const auto log = Entity::Create("Game")->AddComponent<FocusLog>();
    // The back key of a phone must arrive as Escape.
    Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_AC_BACK}}});
    EXPECT_TRUE(Input::KeyHeld(Key::Escape));

    Send(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
    EXPECT_FALSE(pump.IsInBackground());
    // Losing the keyboard adds nothing to the log, and shown and restored together count as one
    // return, so the four window events leave just two entries.
    for (Uint8 event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) Send(event);
    EXPECT_EQ(log->changes, (List<bool>{false, true}));
}

TEST_F(WindowEvents, EachFingerIsAPointerAndItsMouseEchoIsNot) {
    Screen::SetSize(1000, 400);
    // The ids are negative here and wider than 32 bits below, so neither may be cut short or taken
    // for a special value. Touch runs from 0 to 1 downwards while Input counts pixels upwards: x
    // is 0.25 * 1000 = 250 and y is 400 - 0.25 * 400 = 300.
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -7, .x = 0.25f, .y = 0.25f}});
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 1LL << 40, .x = 0.5f, .y = 1}});
    Send({.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID}});
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = -7, .x = 0.25f, .y = 0.25f}});

    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_TRUE(Input::Pointers()[0].wentUp);
    EXPECT_EQ(Input::Pointers()[0].position, Vec2(250, 300));
    EXPECT_TRUE(Input::Pointers()[1].held);
}

TEST_F(WindowEvents, AWaitEndsAtAPressAndLeavesWhatCameForThePump) {
    using namespace std::chrono;
    using namespace std::chrono_literals;
    Screen::SetSize(1024, 512);
    // A moving mouse lets the wait run to its end.
    SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}};
    SDL_PushEvent(&motion);
    const auto start = steady_clock::now();
    EXPECT_FALSE(pump.WaitUntil(start + 100ms));
    EXPECT_GE(steady_clock::now() - start, 100ms);

    // A press from elsewhere ends it at once, and the pump then takes the motion and the press in their order.
    std::thread presser([] {
        std::this_thread::sleep_for(50ms);
        SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 700, .y = 300}};
        SDL_Event press{
            .button = {
                .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 500, .y = 100}};
        SDL_PushEvent(&motion);
        SDL_PushEvent(&press);
    });
    // This must not be an ASSERT: returning early would destroy a thread that has not been joined,
    // which ends the process.
    EXPECT_TRUE(pump.WaitUntil(steady_clock::now() + 20s));
    presser.join();
    // The bound is far below the 20 s deadline, so a wait that slept through the press fails here.
    EXPECT_LT(steady_clock::now() - start, 10s);
    pump.Pump();
    support::RunFrames();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].held);
    // The press came after the motion to (700, 300), so its place wins. It is the middle of the
    // pixel, counted from the bottom: 500 + 0.5 and 512 - 100 - 0.5.
    EXPECT_EQ(Input::Pointers()[0].position, Vec2(500.5f, 411.5f));
}

}  // namespace
