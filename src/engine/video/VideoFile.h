#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

/// Reads the pictures of a video file in order. Every failure throws an `Error` that names the file.
class VideoReader {
public:
    explicit VideoReader(const std::string& file);
    VideoReader(VideoReader&&) noexcept;
    VideoReader& operator=(VideoReader&&) noexcept;
    ~VideoReader();

    int Width() const;
    int Height() const;
    float FramesPerSecond() const;
    /// As the file tells it; 0 when it does not.
    int FrameCount() const;

    /// Puts the next picture into `frame` (four channels, bottom row first). False after the last one.
    bool Read(Bitmap& frame);
    /// Passes over the next picture without converting it. False after the last one.
    bool Skip();
    /// Back to the first picture.
    void Rewind();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

/// Writes pictures of one size to an MP4 file of MPEG-4 video, a key picture every second. The file appears whole,
/// once `Finish` has run; until then it grows beside it under a temporary name.
class VideoWriter {
public:
    /// Even sides. `quality` runs from 1 (best, largest) to 31.
    VideoWriter(std::string file, int width, int height, int framesPerSecond, int quality = 4);
    VideoWriter(VideoWriter&&) noexcept;
    VideoWriter& operator=(VideoWriter&&) noexcept;
    /// Without `Finish`, leaves no file.
    ~VideoWriter();

    /// Four channels, bottom row first, of the writer's size.
    void Write(const Bitmap& frame);
    void Finish();
    int FramesWritten() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace engine
