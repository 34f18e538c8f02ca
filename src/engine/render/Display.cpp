#include "engine/render/Display.h"

#include <limits>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/render/Screen.h"
#include "engine/render/pipeline/FrameDrawer.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 240;
constexpr int kDepthBits = 24;

SDL_Window* window = nullptr;
bool windowed = false;
/// The frame of the last `DrawFrame`, which a window or a host that draws as a window would calls in every frame.
int64_t lastDrawnFrame = std::numeric_limits<int64_t>::min();
/// Marks the end of the frame drawn last while it is not yet shown.
GLsync unshownFrame = nullptr;

/// Whoever watches the frames shown (`Display::WatchShownFrames`), and what was said of the frame not yet shown.
struct ShownFrameWatch {
    std::function<std::string()> describe;
    std::function<void(const std::string&)> shown;
    std::string unshown;
};
ShownFrameWatch watch;

[[noreturn]] void GiveUp(std::string_view problem) {
    const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error(message);
}

void StartVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Left to itself SDL falls back on drivers that show nothing, and probing for Wayland prints errors of its own.
    const char* windowDrivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : windowDrivers,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GiveUp("There is no display to open a window on");
}

void CreateWindowAndContext(const DisplayOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window || !SDL_GL_CreateContext(window)) GiveUp("OpenGL ES 3 is not available");
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    SDL_GL_SetSwapInterval(1);
}

void FollowWindowSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

/// When an unpaced run's window next draws, in unscaled seconds.
double nextUnpacedDraw = 0;

/// Whether the window draws this frame: every paced one, but of an unpaced run's frames only as many a second as the
/// cap, so that frames which follow each other sooner do not draw the picture again in between.
bool IsDrawDue() {
    const double now = Time::UnscaledNow();
    const int cap = Time::FrameRateCap();
    if (!Time::IsUnpaced() || cap <= 0) {
        nextUnpacedDraw = now;
        return true;
    }
    if (now < nextUnpacedDraw) return false;
    // A run behind the cap draws every frame, and one that catches up again does not make up for that.
    nextUnpacedDraw = std::max(nextUnpacedDraw + 1.0 / cap, now);
    return true;
}

FrameDrawer& Drawer() {
    static FrameDrawer drawer;
    return drawer;
}

const Ref<RenderTexture>& OffscreenFrame() {
    static const Ref<RenderTexture> frame = New<RenderTexture>();
    frame->Resize(Screen::Width(), Screen::Height());
    return frame;
}

void DrawWindow() {
    if (!windowed) return;
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) {
        // Between the frames that are shown, the one drawn last stays on screen.
        IsDrawDue() ? Display::DrawFrame() : Display::ShowDrawnFrame();
    }
    // After drawing, so that the next frame is laid out and drawn for one and the same size.
    FollowWindowSize();
}

/// Shows the frame drawn last, if it is not yet shown, waiting for the renderer to finish it.
void ShowFrame() {
    if (!unshownFrame) return;
    if (windowed) {
        SDL_GL_SwapWindow(window);
        if (watch.shown) watch.shown(watch.unshown);
    } else {
        glClientWaitSync(unshownFrame, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    }
    glDeleteSync(std::exchange(unshownFrame, nullptr));
}

/// Marks the end of a frame that has been handed over whole, and what was said of it as it was drawn.
void EndFrame(std::string description) {
    ShowFrame();
    unshownFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    watch.unshown = std::move(description);
    glFlush();
}

}  // namespace

FRAME_SYSTEM(Phase::Draw, DrawWindow);

void Display::Open(const DisplayOptions& options) {
    if (IsOpen()) throw Error("the display is already open");
    StartVideo(options.offscreen);
    CreateWindowAndContext(options);
    windowed = !options.offscreen;
    Screen::SetSize(options.width, options.height);
    if (!windowed) return;
    FollowWindowSize();
    float dpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0) Screen::dpi = dpi;
}

bool Display::IsOpen() { return window != nullptr; }

bool Display::HasWindow() { return windowed; }

bool Display::DrawsFrames() { return windowed || lastDrawnFrame >= Time::FrameCount() - 1; }

void Display::Resize(int width, int height) {
    if (windowed) SDL_SetWindowSize(window, width, height);
    Screen::SetSize(width, height);
}

void Display::SetKeepAwake(bool keepAwake) {
    if (windowed) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Display::OpenUrl(const std::string& url) {
    if (windowed) SDL_OpenURL(url.c_str());
}

void Display::DrawFrame() {
    if (!IsOpen()) return;
    lastDrawnFrame = Time::FrameCount();
    // A frame may be finished during the next one's drawing, so it carries what was said of it.
    std::string description = watch.describe ? watch.describe() : std::string();
    Drawer().Draw(windowed ? Ref<RenderTexture>() : OffscreenFrame(), ShowFrame,
                  [description = std::move(description)] { EndFrame(description); });
}

void Display::ShowDrawnFrame() {
    if (!IsOpen()) return;
    Drawer().FinishHeld();
    ShowFrame();
}

void Display::WatchShownFrames(std::function<std::string()> describe, std::function<void(const std::string&)> shown) {
    watch = {.describe = std::move(describe), .shown = std::move(shown)};
}

Bitmap Display::Capture() {
    if (!IsOpen()) throw Error("nothing can be captured without a display");
    Drawer().Draw(OffscreenFrame());
    Bitmap picture = OffscreenFrame()->Read();
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace engine

/// Tells the leak sanitizer to overlook a few empty blocks that Mesa's software driver loses.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
