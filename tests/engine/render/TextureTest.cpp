/*
 * Checks that a texture can decode its PNG bytes on another thread before the pixels are needed,
 * with the same outcome as decoding on first use. Tests pack encoded bytes into a texture, start
 * the decoding, then wait for it or interfere: by setting other pixels, cutting the bytes short or
 * forking. The result, or the error, comes out of Pixels().
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/Texture.h"
#include "support/Throws.h"

namespace engine {
namespace {

std::string Picture() {
    Bitmap picture = Bitmap::Blank(5, 3);
    for (size_t at = 0; at < picture.pixels.size(); ++at) picture.pixels[at] = static_cast<uint8_t>(at * 7);
    return picture.EncodePng();
}

Ref<Texture> Packed(const std::string& png) {
    const Ref<Texture> texture = New<Texture>();
    texture->ReadBytes(png);
    return texture;
}

void AwaitDecoding(const Ref<Texture>& texture) {
    while (texture->IsDecodingAhead()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Textures, APictureDecodedAheadIsTheOneThatItsFirstUseWouldHaveDecoded) {
    const std::string png = Picture();
    const Ref<Texture> texture = Packed(png);
    EXPECT_FALSE(texture->ArePixelsReady());
    // The second call may come while the first is still decoding, and must do no harm.
    texture->DecodeAhead();
    texture->DecodeAhead();
    AwaitDecoding(texture);
    EXPECT_TRUE(texture->ArePixelsReady());
    EXPECT_EQ(texture->Width(), 5);
    const Bitmap expected = Bitmap::Decode(png);
    EXPECT_EQ(texture->Pixels().pixels, expected.pixels);
    EXPECT_EQ(texture->Pixels().height, 3);
    // Once decoded there is nothing left to decode.
    texture->DecodeAhead();
    EXPECT_FALSE(texture->IsDecodingAhead());
    EXPECT_EQ(texture->Pixels().pixels, expected.pixels);
}

TEST(Textures, PixelsSetWhileAPictureIsDecodedAheadStandAndADamagedOneFailsWhereItIsNeeded) {
    const std::string png = Picture();
    const Ref<Texture> replaced = Packed(png);
    replaced->DecodeAhead();
    replaced->SetPixels(Bitmap::Blank(1, 2));
    EXPECT_TRUE(replaced->ArePixelsReady());
    EXPECT_EQ(replaced->Pixels().width, 1);
    EXPECT_EQ(replaced->Height(), 2);

    // A PNG ends in a 12-byte IEND chunk, so cutting 20 bytes also takes 8 from the chunk before
    // it.
    const Ref<Texture> damaged = Packed(png.substr(0, png.size() - 20));
    damaged->DecodeAhead();
    AwaitDecoding(damaged);
    EXPECT_THROWS(damaged->Pixels(), "cannot read a picture");
}

// A forked process has none of its parent's threads, and the first thread that it starts may take the place of the one
// that decoded: the picture must come without waiting for that thread.
TEST(Textures, AProcessForkedOnceAPictureIsDecodedAheadTakesItWithoutWaiting) {
    const std::string png = Picture();
    const Ref<Texture> texture = Packed(png);
    texture->DecodeAhead();
    AwaitDecoding(texture);
    const size_t expected = Bitmap::Decode(png).pixels.size();

    const pid_t child = fork();
    if (child == 0) {
        int never[2];
        if (pipe(never) != 0) std::_Exit(2);
        // Keeps a new thread alive in the child: the child itself holds the pipe's write end open,
        // so the read gets neither data nor end of file.
        std::thread([&] {
            char byte = 0;
            if (read(never[0], &byte, 1) < 0) std::_Exit(2);
        }).detach();
        // _Exit ends the child here, blocked thread included, so it never goes on to run the
        // remaining tests.
        std::_Exit(texture->Pixels().pixels.size() == expected ? 0 : 1);
    }
    int status = -1;
    // Polls for about 10 seconds (1000 times 10 ms), so a child that hangs fails the test instead
    // of blocking it.
    for (int waited = 0; waited < 1000 && waitpid(child, &status, WNOHANG) == 0; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child waited or failed: " << status;
}

}  // namespace
}  // namespace engine
