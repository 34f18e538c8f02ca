#pragma once

#include <cstdlib>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/video/VideoFile.h"

namespace support {

/// The flat colour of picture `frame` of a `WriteClip` clip: the first 32 differ clearly from one another.
inline engine::Color ClipColor(int frame) {
    return {(frame % 4) / 3.0f, (frame / 4 % 4) / 3.0f, frame / 16 % 2 ? 0.9f : 0.1f, 1};
}

/// A clip of flat pictures in the test's data folder, with a white square that moves one step right each picture.
inline std::string WriteClip(const std::string& name, int frames, int framesPerSecond = 24, int width = 64,
                             int height = 36) {
    const std::string file = std::string(std::getenv("XDG_DATA_HOME")) + "/" + name;
    engine::VideoWriter writer(file, width, height, framesPerSecond);
    for (int frame = 0; frame < frames; ++frame) {
        engine::Bitmap picture = engine::Bitmap::Blank(width, height);
        const engine::Color color = ClipColor(frame);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const bool square = y >= height / 4 && y < height / 4 + 8 && x >= frame * 2 % (width - 8) &&
                                    x < frame * 2 % (width - 8) + 8;
                uint8_t* pixel = &picture.pixels[picture.Offset(x, y)];
                pixel[0] = square ? 255 : static_cast<uint8_t>(color.r * 255);
                pixel[1] = square ? 255 : static_cast<uint8_t>(color.g * 255);
                pixel[2] = square ? 255 : static_cast<uint8_t>(color.b * 255);
                pixel[3] = 255;
            }
        }
        writer.Write(picture);
    }
    writer.Finish();
    return file;
}

}  // namespace support
