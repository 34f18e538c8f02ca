// The start and the click as a player waits for them: the game's own program in a real window, timed from its exec
// and from a click of the display's pointer to the frame that the window swaps in (`host::ReportShownFrames`).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apps/bench/Figure.h"
#include "apps/bench/WindowPlay.h"
#include "apps/host/ShownFrames.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace bench {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
/// Longer than any start or window takes on a loaded machine; a figure that waits this long has failed.
constexpr auto kPatience = std::chrono::seconds(60);
/// How long the hub is left alone before a click, as a player looks before choosing: longer than what flies over it
/// as it comes back.
constexpr auto kSettle = std::chrono::milliseconds(2500);
/// How long the button is held down: a quick click, over more than one frame.
constexpr auto kPress = std::chrono::milliseconds(60);
constexpr double kMillisecondsPerSecond = 1000;
constexpr int kMostBackSteps = 5;
/// The window that asks whether a player means to leave.
constexpr char kLeavePrompt[] = "CommonSelectPop";

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count() * kMillisecondsPerSecond;
}

/// The display that DISPLAY names, where it holds the window whole; else a virtual screen of the window's size for as
/// long as this lives.
class Screen {
public:
    Screen() {
        const char* named = std::getenv("DISPLAY");
        std::string tooSmall;
        if (named && *named) {
            const std::optional<std::pair<int, int>> size = SizeOf(named);
            if (size && size->first >= kWidth && size->second >= kHeight) {
                name_ = named;
                return;
            }
            tooSmall = size ? fmt::format("{} is {}x{}", named, size->first, size->second)
                            : fmt::format("{} cannot be opened", named);
            fmt::print(stderr,
                       "the window figures need a screen of {}x{} at least, and {}: they use a virtual screen\n",
                       kWidth, kHeight, tooSmall);
        }
        int channel[2];
        if (pipe(channel) != 0) throw Error("cannot open a pipe to the virtual screen");
        server_ = ForkChild();
        if (server_ == 0) {
            close(channel[0]);
            // It tries the display numbers that are taken aloud.
            freopen("/dev/null", "w", stderr);
            const std::string size = fmt::format("{}x{}x24", kWidth, kHeight);
            const std::string descriptor = std::to_string(channel[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", size.c_str(), "-nocursor",
                   "-noreset", nullptr);
            std::_Exit(EXIT_FAILURE);
        }
        close(channel[1]);
        std::string number;
        char digit = 0;
        while (read(channel[0], &digit, 1) == 1 && digit != '\n') number += digit;
        close(channel[0]);
        if (number.empty()) {
            throw Error(fmt::format("Xvfb did not start; the window figures need it or a DISPLAY of {}x{} at least{}",
                                    kWidth, kHeight, tooSmall.empty() ? "" : " (" + tooSmall + ")"));
        }
        name_ = ":" + number;
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        WaitForChild(server_);
    }

    const std::string& Name() const { return name_; }

private:
    /// The size of the display's first screen, if it opens.
    static std::optional<std::pair<int, int>> SizeOf(const char* display) {
        Display* opened = XOpenDisplay(display);
        if (!opened) return std::nullopt;
        const int screen = DefaultScreen(opened);
        const std::pair<int, int> size{DisplayWidth(opened, screen), DisplayHeight(opened, screen)};
        XCloseDisplay(opened);
        return size;
    }

    std::string name_;
    pid_t server_ = 0;
};

/// A frame that the game's window swapped in, and what it showed.
struct ShownFrame {
    Clock::time_point at;
    List<std::string> shows;

    bool Shows(std::string_view word) const { return shows.Contains(std::string(word)); }
};

/// The game's own program, started on the screen with the data folder of this process, and ended with it.
class Game {
public:
    Game(const Screen& screen, const List<std::string>& options) {
        int channel[2];
        if (pipe(channel) != 0) throw Error("cannot open a pipe to the game");
        const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bowshot");
        std::vector<std::string> arguments{program, "--size", fmt::format("{}x{}", kWidth, kHeight)};
        arguments.insert(arguments.end(), options.begin(), options.end());
        start_ = Clock::now();
        process_ = ForkChild();
        if (process_ == 0) {
            close(channel[0]);
            setenv("DISPLAY", screen.Name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            setenv(host::kShownFramesVariable, std::to_string(channel[1]).c_str(), 1);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            std::_Exit(EXIT_FAILURE);
        }
        close(channel[1]);
        frames_ = channel[0];
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    /// As a player closes the window, so that the game saves what it keeps.
    ~Game() {
        kill(process_, SIGTERM);
        const Clock::time_point deadline = Clock::now() + kPatience;
        while (waitpid(process_, nullptr, WNOHANG) == 0) {
            if (Clock::now() > deadline) {
                kill(process_, SIGKILL);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        WaitForChild(process_);
        close(frames_);
    }

    /// When the program was started.
    Clock::time_point Start() const { return start_; }

    /// Reads the frames shown until one is `wanted`, and returns it. Throws when none is in time.
    ShownFrame WaitFor(const std::function<bool(const ShownFrame&)>& wanted, const std::string& what,
                       Clock::duration patience = kPatience) {
        const Clock::time_point deadline = Clock::now() + patience;
        while (true) {
            for (size_t end; (end = unread_.find('\n')) != std::string::npos;) {
                last_ = Parse(unread_.substr(0, end));
                unread_.erase(0, end + 1);
                if (wanted(last_)) return last_;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd waiting{.fd = frames_, .events = POLLIN};
            if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
                throw Error(
                    fmt::format("the game showed no frame of {}; the last showed{}", what, Join(last_.shows, " ")));
            char bytes[4096];
            const ssize_t count = read(frames_, bytes, sizeof bytes);
            if (count <= 0) throw Error("the game ended before it showed " + what);
            unread_.append(bytes, static_cast<size_t>(count));
        }
    }
    /// Until a frame shows each of `words`.
    ShownFrame WaitFor(const List<std::string>& words) {
        return WaitFor(
            [&](const ShownFrame& frame) {
                return std::ranges::all_of(words, [&](const std::string& word) { return frame.Shows(word); });
            },
            Join(words, " "));
    }

    /// Drops the frames shown so far.
    void Forget() {
        pollfd waiting{.fd = frames_, .events = POLLIN};
        char bytes[4096];
        while (poll(&waiting, 1, 0) > 0 && read(frames_, bytes, sizeof bytes) > 0) {
        }
        unread_.clear();
    }

private:
    static ShownFrame Parse(const std::string& line) {
        List<std::string> words = SplitNonEmpty(line, ' ');
        const std::optional<int64_t> nanoseconds = words.IsEmpty() ? std::nullopt : TryParseInt64(words.First());
        if (!nanoseconds) throw Error("the game told of a frame in words that make no sense: " + line);
        words.RemoveAt(0);
        return {Clock::time_point(std::chrono::nanoseconds(*nanoseconds)), std::move(words)};
    }

    pid_t process_ = 0;
    int frames_ = -1;
    Clock::time_point start_;
    std::string unread_;
    ShownFrame last_;
};

/// The display's own pointer, as a mouse moves and clicks it.
class Pointer {
public:
    explicit Pointer(const Screen& screen) : display_(XOpenDisplay(screen.Name().c_str())) {
        int ignored = 0;
        if (!display_ || !XTestQueryExtension(display_, &ignored, &ignored, &ignored, &ignored))
            throw Error("cannot move the pointer of " + screen.Name());
    }
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;
    ~Pointer() { XCloseDisplay(display_); }

    /// The back key, a phone's and the desktop's Escape.
    void PressBack() {
        const KeyCode escape = XKeysymToKeycode(display_, XK_Escape);
        XTestFakeKeyEvent(display_, escape, True, CurrentTime);
        XSync(display_, False);
        std::this_thread::sleep_for(kPress);
        XTestFakeKeyEvent(display_, escape, False, CurrentTime);
        XSync(display_, False);
    }

    /// Clicks at a place of the game's screen, from its bottom left, and returns when the display had the release.
    Clock::time_point Click(Vec2 place) {
        const Vec2 origin = WindowOrigin();
        const int x = static_cast<int>(origin.x + place.x);
        const int y = static_cast<int>(origin.y + kHeight - place.y);
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XSync(display_, False);
        std::this_thread::sleep_for(kPress);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XSync(display_, False);
        return Clock::now();
    }

private:
    /// Where the game's window lies on the screen.
    Vec2 WindowOrigin() {
        const Window window = Find(DefaultRootWindow(display_));
        if (!window) throw Error("the game's window is not on the screen");
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return Vec2(static_cast<float>(x), static_cast<float>(y));
    }

    Window Find(Window under) {
        char* name = nullptr;
        if (XFetchName(display_, under, &name) && name) {
            const bool isGame = std::string_view(name) == "Bowshot";
            XFree(name);
            if (isGame) return under;
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, under, &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned index = 0; index < count && !found; ++index) found = Find(children[index]);
        if (children) XFree(children);
        return found;
    }

    Display* display_;
};

/// Waits for the first frame that shows all of `words`, and tells on the way when the window showed its first frame
/// and the hub its first, for whoever looks into the start.
Clock::time_point TimeStart(Game& game, const char* figure, const List<std::string>& words) {
    std::optional<Clock::time_point> first, hub;
    const ShownFrame done = game.WaitFor(
        [&](const ShownFrame& frame) {
            if (!first) first = frame.at;
            if (!hub && frame.Shows("SubpageUI")) hub = frame.at;
            return std::ranges::all_of(words, [&](const std::string& word) { return frame.Shows(word); });
        },
        Join(words, " "));
    const auto since = [&](std::optional<Clock::time_point> at) { return at ? Milliseconds(*at - game.Start()) : 0.0; };
    fmt::print(stderr, "{}: first frame {:.1f}, the hub's first {:.1f}\n", figure, since(first), since(hub));
    return done.at;
}

}  // namespace

/// From the game's exec to the first frame on screen of the hub taking input, for a newcomer (whose welcome must stand
/// complete) and on the save that an earlier start left; then from the release of a click on each of the hub's
/// entries, and on the entries of the windows most opened from it, to the first frame on screen of the window that it
/// opens, the median and the longest.
FIGURE(click_to_window_ms, click_to_window_max_ms, window_boot_ms, window_boot_new_ms) {
    const Screen screen;
    double bootNew = 0;
    {
        Game newcomer(screen, {});
        bootNew = Milliseconds(TimeStart(newcomer, "window_boot_new_ms", {"hub", "welcome"}) - newcomer.Start());
    }
    const ReturningPlayer player = PrepareReturningPlayer(kWidth, kHeight);
    Game game(screen, {"--settings", player.settingsFile});
    const double boot = Milliseconds(TimeStart(game, "window_boot_ms", {"hub"}) - game.Start());

    Pointer pointer(screen);
    const auto isAtHub = [](const ShownFrame& frame) { return frame.shows == List<std::string>{"hub", "SubpageUI"}; };
    // Back as a player goes: the back key, and the confirmation where a window asks whether to leave it.
    const auto backToHub = [&] {
        for (int step = 0; step <= kMostBackSteps; ++step) {
            // A window on its way out, or what comes to greet a returning player, is given time to settle.
            std::this_thread::sleep_for(kSettle);
            game.Forget();
            const ShownFrame now = game.WaitFor([](const ShownFrame&) { return true; }, "a frame");
            if (isAtHub(now)) return;
            if (now.Shows(kLeavePrompt) && player.confirmPlace) {
                pointer.Click(*player.confirmPlace);
            } else {
                pointer.PressBack();
            }
        }
        throw Error("going back does not lead to the hub");
    };
    std::vector<double> waits;
    for (const WindowClick& click : player.clicks) {
        backToHub();
        for (const WindowStep& step : click.steps) {
            if (&step != &click.steps.front()) std::this_thread::sleep_for(kSettle);
            game.Forget();
            const Clock::time_point released = pointer.Click(step.place);
            const List<std::string> windows = Split(step.opens, '|');
            const auto opened = [&](const ShownFrame& frame) {
                return windows.Any([&](const std::string& window) { return frame.Shows(window); });
            };
            waits.push_back(Milliseconds(game.WaitFor(opened, step.opens).at - released));
            // Which window waits how long, for whoever looks into the median.
            fmt::print(stderr, "click_to_window {} {:.1f}\n", step.opens, waits.back());
        }
    }
    return {Median(waits), *std::ranges::max_element(waits), boot, bootNew};
}

}  // namespace bench
