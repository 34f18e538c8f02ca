#pragma once

#include "engine/Engine.h"

namespace engine {

/// A recorded sound of one channel. See docs/content/sounds.md.
class AudioClip : public Asset {
public:
    int sampleRate = 24'000;
    std::vector<int16_t> samples;

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    void Describe(Fields& fields) override { FIELDS(sampleRate); }
    /// A packed clip is its samples as they lie in memory.
    bool ReadBytes(std::string_view bytes) override;
};

}  // namespace engine
