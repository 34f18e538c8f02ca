#pragma once

#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

struct DisplayOptions {
    std::string title;
    int width = 1280;
    int height = 640;
    /// Without a window nothing is drawn until a picture is captured.
    bool offscreen = false;
};

/// The window, or its offscreen stand-in, and the OpenGL context. While it is closed, drawing costs nothing.
class Display {
public:
    /// Opens the display for the rest of the process. Throws a one-line `Error` without a display or OpenGL ES 3.
    static void Open(const DisplayOptions& options);
    static bool IsOpen();
    static bool HasWindow();
    /// Whether frames are drawn as the game runs: in a window, or offscreen while a host draws each frame with
    /// `DrawFrame` (one was drawn in this frame or the last). A run that only captures pictures draws none.
    static bool DrawsFrames();
    static void Resize(int width, int height);
    /// Whether the device's screen saver is held off.
    static void SetKeepAwake(bool keepAwake);
    /// In the player's browser. Does nothing without a window.
    static void OpenUrl(const std::string& url);

    /// Hands the scene and the overlay as they stand to the renderer. Where the world is drawn at another size, its
    /// scale-up and the overlay follow as the next frame has gathered what it draws, since the renderer must first
    /// fill the world: the game's next step runs meanwhile. The frame is shown once the next frame is about to draw
    /// over the screen, so that the next world is handed over while the renderer fills this frame's pixels, or
    /// sooner through `ShowDrawnFrame`. The frame loop draws for a window.
    static void DrawFrame();
    /// Shows the frame drawn last, if it is not yet shown, handing over what it held back and waiting for the
    /// renderer to finish it: a window swaps it in, and offscreen it is only waited for, as a swap waits.
    static void ShowDrawnFrame();
    /// Draws a frame and returns it.
    static Bitmap Capture();

    /// Has a window tell of each frame as it is swapped in, with what `describe` said of the game as the frame was
    /// drawn, so that one can time what a player waits for. Empty functions stop it.
    static void WatchShownFrames(std::function<std::string()> describe,
                                 std::function<void(const std::string& drawn)> shown);
};

}  // namespace engine
