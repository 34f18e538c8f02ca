#pragma once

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
    static void Resize(int width, int height);
    /// Whether the device's screen saver is held off.
    static void SetKeepAwake(bool keepAwake);
    /// In the player's browser. Does nothing without a window.
    static void OpenUrl(const std::string& url);

    /// Draws the scene and the overlay as they stand and waits for the result. The frame loop does so for a window.
    static void DrawFrame();
    /// Draws a frame and returns it.
    static Bitmap Capture();
};

}  // namespace engine
