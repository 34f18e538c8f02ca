/*
 * Writes small generated clips, reads them back and plays them, identifying pictures by the colour
 * each frame was given. The reader and writer are tested directly, for order, orientation,
 * rewinding and refusals. The player tests step the engine loop and compare both the frame number
 * it reports and the pixels in its texture with the clock.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/video/VideoFile.h"
#include "engine/video/VideoPlayer.h"
#include "support/Clips.h"
#include "support/Frames.h"

namespace engine {
namespace {

using namespace support;
using testing::HasSubstr;

constexpr int kWidth = 64, kHeight = 36;

// Sets every fourth byte, the alpha, so the picture is opaque black rather than transparent.
Bitmap Black(int width, int height) {
    Bitmap black = Bitmap::Blank(width, height);
    for (size_t alpha = 3; alpha < black.pixels.size(); alpha += 4) black.pixels[alpha] = 255;
    return black;
}

/// Whether the pixel is within a small step of the colour, as lossy coding leaves it.
testing::AssertionResult Near(const Bitmap& picture, int x, int y, Color expected) {
    const Color got = picture.Pixel(x, y);
    constexpr float kTolerance = 0.08f;
    if (std::abs(got.r - expected.r) < kTolerance && std::abs(got.g - expected.g) < kTolerance &&
        std::abs(got.b - expected.b) < kTolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}) is {} {} {}, not {} {} {}", x, y, got.r, got.g, got.b,
                                                      expected.r, expected.g, expected.b);
}

/// The frame of a `WriteClip` clip that the picture shows, by its colour away from the square; -1 for none.
int FrameOf(const Bitmap& picture, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (Near(picture, 1, kHeight - 2, ClipColor(frame))) return frame;
    }
    return -1;
}

TEST(VideoFile, ReadsBackWhatWasWrittenInOrderAndFromTheStartAgain) {
    const std::string file = WriteClip("clip.mp4", 30, 24, kWidth, kHeight);
    // No partial file may be left beside the clip once it is written.
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
    VideoReader reader(file);
    EXPECT_EQ(reader.Width(), kWidth);
    EXPECT_EQ(reader.Height(), kHeight);
    EXPECT_FLOAT_EQ(reader.FramesPerSecond(), 24);
    EXPECT_EQ(reader.FrameCount(), 30);

    Bitmap picture;
    int count = 0;
    while (reader.Read(picture)) {
        ASSERT_EQ(picture.width, kWidth);
        EXPECT_TRUE(Near(picture, 1, kHeight - 2, ClipColor(count))) << "frame " << count;
        // The square lies a quarter up from the bottom row, which comes first.
        EXPECT_TRUE(Near(picture, count * 2 % (kWidth - 8) + 4, kHeight / 4 + 4, Color::kWhite)) << "frame " << count;
        // The mirrored height must show the background. For 36 rows the square is sampled at y =
        // 13 and its mirror at y = 23, so a picture read upside down fails here.
        EXPECT_TRUE(Near(picture, count * 2 % (kWidth - 8) + 4, kHeight - kHeight / 4 - 4, ClipColor(count)));
        ++count;
    }
    EXPECT_EQ(count, 30);
    // Reading past the end keeps returning false rather than starting over.
    EXPECT_FALSE(reader.Read(picture));

    reader.Rewind();
    // Skipping passes over frame 0, so the next read gives frame 1.
    ASSERT_TRUE(reader.Skip());
    ASSERT_TRUE(reader.Read(picture));
    EXPECT_EQ(FrameOf(picture, 30), 1);
}

TEST(VideoFile, RefusesWhatItCannotWriteOrRead) {
    // The variable must be set, as a string cannot be made from a null pointer.
    const std::string folder = std::getenv("XDG_DATA_HOME");
    EXPECT_THROW(VideoWriter(folder + "/odd.mp4", 63, 36, 24), Error);
    {
        // The writer goes out of scope after a good frame and a refused one of the wrong size.
        // Neither the clip nor its partial file may remain.
        VideoWriter writer(folder + "/unfinished.mp4", kWidth, kHeight, 24);
        writer.Write(Black(kWidth, kHeight));
        EXPECT_THAT([&] { writer.Write(Bitmap::Blank(8, 8)); }, testing::Throws<Error>());
    }
    EXPECT_FALSE(std::filesystem::exists(folder + "/unfinished.mp4"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/unfinished.mp4.part"));

    // Caught by hand so that the message can be checked for the file's name.
    try {
        VideoReader missing(folder + "/missing.mp4");
        ADD_FAILURE() << "a missing file opened";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("missing.mp4"));
    }
    const std::string text = folder + "/text.mp4";
    Files::Write(text, "not a video at all");
    // Braces are needed: with parentheses the statement would declare a new variable called text.
    EXPECT_THROW(VideoReader{text}, Error);
}

class VideoPlayerTest : public testing::Test {
protected:
    // Twelve frames at 10 per second last 1.2 seconds, or 36 steps of the engine loop.
    static constexpr int kFrames = 12;
    static constexpr int kRate = 10;

    void SetUp() override {
        player = Entity::Create("Screen")->AddComponent<VideoPlayer>();
        player->url = WriteClip("player.mp4", kFrames, kRate, kWidth, kHeight);
        player->loopPointReached += {player, [this](const Ref<VideoPlayer>&) { ++ends; }};
    }

    // Reads the texture itself, so a test sees what is displayed and not only the frame number the
    // player claims.
    int Shown() { return FrameOf(player->texture()->Pixels(), kFrames); }

    Ref<VideoPlayer> player;
    int ends = 0;
};

TEST_F(VideoPlayerTest, ShowsFrameKAtKOverTheRateOnTheUnscaledClockAndHoldsWhilePaused) {
    // Playback must ignore this slower game clock. It is global, so the test sets it back to 1 at
    // the end.
    Time::SetScale(0.25f);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Frame(), 0);
    EXPECT_EQ(Shown(), 0);
    // Three frames of the loop make a tenth of a second, one picture.
    for (int step = 1; step <= 9; ++step) {
        RunFrames();
        // Integer division gives the expected frame: steps 1 and 2 still show frame 0, step 3
        // shows frame 1 and step 9 frame 3.
        EXPECT_EQ(player->Frame(), step / 3) << "step " << step;
        EXPECT_EQ(Shown(), step / 3) << "step " << step;
    }
    player->Pause();
    RunSeconds(1);
    EXPECT_EQ(player->Frame(), 3);
    EXPECT_NEAR(player->Time(), 0.3, 1e-4);
    // Playing again goes on from frame 3, so three more steps reach frame 4; the paused time is
    // not caught up.
    player->Play();
    RunFrames(3);
    EXPECT_EQ(Shown(), 4);
    Time::SetScale(1);
}

TEST_F(VideoPlayerTest, WrapsAtTheEndWhenLoopingAndElseHoldsTheLastPicture) {
    player->Play();
    // After 35 steps the last picture, 35 / 3 = 11, is still up. The 36th wraps to frame 0 and
    // reports the end once.
    RunFrames(kFrames * 3 - 1);
    EXPECT_EQ(Shown(), kFrames - 1);
    EXPECT_EQ(ends, 0);
    RunFrames();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(ends, 1);
    RunFrames(4);
    EXPECT_EQ(Shown(), 1);

    player->Stop();
    player->isLooping = false;
    player->Play();
    // Five steps beyond the end must not report it again: the count rises by one, from 1 to 2.
    RunFrames(kFrames * 3 + 5);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(Shown(), kFrames - 1);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, IsBlackWhenStoppedAndPausingFromAStopHoldsTheFirstPicture) {
    EXPECT_EQ(player->texture()->Pixels().Pixel(0, 0), Color::kBlack);
    player->Play();
    RunFrames(7);
    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->Frame(), -1);
    // Stopping blackens the picture but keeps the texture at the clip's size.
    EXPECT_EQ(player->texture()->Width(), kWidth);
    EXPECT_EQ(player->texture()->Pixels().pixels, Black(kWidth, kHeight).pixels);
    // Pausing a stopped player loads the clip and shows frame 0 without letting it advance.
    player->Pause();
    RunFrames(5);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(Shown(), 0);
}

TEST_F(VideoPlayerTest, AFileThatCannotPlayStopsItWithACause) {
    std::string cause;
    player->errorReceived += {player, [&cause](std::string text) { cause = std::move(text); }};
    player->url = std::string(std::getenv("XDG_DATA_HOME")) + "/gone.mp4";
    player->Play();
    RunFrames();
    // A failure to open does not throw to the caller: the player stops, stays black and passes on
    // a message that names the file.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(cause, HasSubstr("gone.mp4"));
    EXPECT_EQ(player->texture()->Pixels().Pixel(0, 0), Color::kBlack);
}

}  // namespace
}  // namespace engine
