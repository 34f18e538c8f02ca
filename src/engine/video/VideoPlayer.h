#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RawImage;
class VideoReader;

/// Plays a video file into its texture, which `targetImage` shows. It keeps to the frame loop's unscaled clock, so it
/// plays alike with or without a display: frame k shows from k / `FramesPerSecond()` seconds after the start, and
/// the frame in which it starts shows the first. Without a display the pictures are still decoded; they reach the
/// graphics device only when drawn. While stopped the picture is black.
class VideoPlayer : public Component {
public:
    /// The local file to play. A change takes effect at the next `Play` or `Pause` from a stop.
    std::string url;
    bool isLooping = true;
    /// Starts playing whenever it is enabled.
    bool playOnAwake = false;
    /// Gets the texture as its own.
    Weak<RawImage> targetImage;

    /// Raised each time the end is reached, looping or not.
    Chain<Ref<VideoPlayer>> loopPointReached;
    /// Raised with the cause when the file cannot be played; the player stops.
    Chain<std::string> errorReceived;

    /// From the start after a stop, else from where it was paused.
    void Play();
    /// Holds the picture; after a stop it opens the file and holds the first one.
    void Pause();
    /// Closes the file; the picture turns black.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return reader_ && !playing_; }
    /// Whether a file is open.
    bool IsPrepared() const { return static_cast<bool>(reader_); }

    /// Seconds into the clip.
    double Time() const { return time_; }
    /// The picture shown, from 0; -1 while none is.
    int Frame() const { return shown_; }
    /// 0 until the file has told it or its end has been reached.
    int FrameCount() const { return frameCount_; }
    float FramesPerSecond() const { return framesPerSecond_; }
    /// Black, of the clip's size once one is open.
    const Ref<Texture>& texture() const { return texture_; }
    /// Turns the picture black without stopping.
    void ClearPicture();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    bool Open();
    void Fail(const std::string& cause);
    /// Decodes on to `frame`, rewinding after the end when the clip loops.
    void ShowFrame(int frame);
    void Bind();

    std::shared_ptr<VideoReader> reader_;
    Ref<Texture> texture_;
    Bitmap picture_;
    bool playing_ = false;
    int64_t startedInFrame_ = -1;
    double time_ = 0;
    /// The next picture that the reader gives.
    int decoded_ = 0;
    int shown_ = -1;
    int frameCount_ = 0;
    float framesPerSecond_ = 0;
};

}  // namespace engine
