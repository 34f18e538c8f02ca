/*
 * Copies the bytes straight into 16-bit samples, rounding down to whole ones, so that 5 bytes give
 * 2 samples.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

REGISTER_CLASS(AudioClip);

bool AudioClip::ReadBytes(std::string_view bytes) {
    samples.resize(bytes.size() / sizeof(int16_t));
    bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
    return true;
}

}  // namespace engine
