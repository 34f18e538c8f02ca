/*
 * Turns elapsed unscaled time into a picture number and decodes the file forward to it. `Play` and
 * `Pause` open a reader when none is held; `Update` then advances `time_`, handles the end of the
 * clip and calls `ShowFrame`, which pastes the picture into the texture. `decoded_` mirrors the
 * reader's position, so it has to change with every read, skip and rewind. An `Error` from the
 * reader ends in `Fail`, which stops the player.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/ui/Image.h"
#include "engine/video/VideoFile.h"

namespace engine {

REGISTER_CLASS(VideoPlayer);

namespace {

/// Keeps a time that lands on a frame's start from reading as the end of the one before.
constexpr double kFrameSlack = 1e-6;

Bitmap Black(int width, int height) {
    Bitmap black = Bitmap::Blank(width, height);
    for (size_t alpha = 3; alpha < black.pixels.size(); alpha += 4) black.pixels[alpha] = 255;
    return black;
}

}  // namespace

void VideoPlayer::Describe(Fields& fields) { FIELDS(url, isLooping, playOnAwake, targetImage); }

void VideoPlayer::OnCreate() {
    texture_ = New<Texture>(Black(2, 2));
    Bind();
}

void VideoPlayer::OnEnable() {
    Bind();
    if (playOnAwake && !playing_) Play();
}

void VideoPlayer::Bind() {
    if (!targetImage || targetImage->texture == texture_) return;
    targetImage->texture = texture_;
    targetImage->SetMeshDirty();
}

void VideoPlayer::Play() {
    if (!reader_ && !Open()) return;
    // Set before the first picture is shown, so that a failure in `ShowFrame`, which ends in
    // `Stop`, leaves it false.
    playing_ = true;
    startedInFrame_ = engine::Time::FrameCount();
    if (shown_ < 0) ShowFrame(0);
}

void VideoPlayer::Pause() {
    if (!reader_) {
        if (!Open()) return;
        ShowFrame(0);
    }
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    reader_.reset();
    time_ = 0;
    decoded_ = 0;
    shown_ = -1;
    frameCount_ = 0;
    ClearPicture();
}

void VideoPlayer::ClearPicture() {
    if (texture_) texture_->Paste(Black(texture_->Width(), texture_->Height()), 0, 0);
}

bool VideoPlayer::Open() {
    try {
        reader_ = std::make_shared<VideoReader>(url);
    } catch (const Error& error) {
        Fail(error.what());
        return false;
    }
    framesPerSecond_ = reader_->FramesPerSecond();
    frameCount_ = reader_->FrameCount();
    time_ = 0;
    decoded_ = 0;
    shown_ = -1;
    if (texture_->Width() != reader_->Width() || texture_->Height() != reader_->Height()) {
        texture_->SetPixels(Black(reader_->Width(), reader_->Height()));
    }
    Bind();
    return true;
}

void VideoPlayer::Fail(const std::string& cause) {
    Log::Warning("video {}: {}", url, cause);
    // Stopping comes first, so that a listener finds the player already closed.
    Stop();
    errorReceived(cause);
}

void VideoPlayer::Update() {
    if (!playing_) return;
    if (engine::Time::FrameCount() != startedInFrame_) time_ += engine::Time::UnscaledDelta();
    while (playing_) {
        const int frame = static_cast<int>(std::floor(time_ * framesPerSecond_ + kFrameSlack));
        // At 25 pictures a second and 50 in all, a time of 2.04 gives frame 51; looping takes off
        // the 2 seconds of the clip, and the next round shows frame 1.
        if (frameCount_ > 0 && frame >= frameCount_) {
            const double length = frameCount_ / static_cast<double>(framesPerSecond_);
            if (isLooping) {
                time_ = std::max(time_ - length, 0.0);
            } else {
                time_ = length;
                playing_ = false;
                ShowFrame(frameCount_ - 1);
            }
            // A listener may pause or stop the player here; the loop's condition then ends the
            // update.
            loopPointReached(this);
            continue;
        }
        // A clip that tells no length, or a wrong one, ends where its pictures do.
        const int before = frameCount_;
        ShowFrame(frame);
        if (frameCount_ == before || !reader_) return;
    }
}

void VideoPlayer::ShowFrame(int frame) {
    if (!reader_ || frame == shown_) return;
    try {
        // With picture 4 shown `decoded_` is 5, so asking for 8 skips 5, 6 and 7 and reads 8,
        // while asking for 2 has to rewind first.
        if (frame < decoded_) {
            reader_->Rewind();
            decoded_ = 0;
        }
        while (decoded_ < frame && reader_->Skip()) ++decoded_;
        if (decoded_ < frame || !reader_->Read(picture_)) {
            if (decoded_ == 0) return Fail("it holds no pictures");
            // The pictures ran out, so the number passed is the real length. The changed count
            // sends `Update` round again to handle the end.
            frameCount_ = decoded_;
            return;
        }
    } catch (const Error& error) {
        return Fail(error.what());
    }
    ++decoded_;
    shown_ = frame;
    texture_->Paste(picture_, 0, 0);
}

}  // namespace engine
