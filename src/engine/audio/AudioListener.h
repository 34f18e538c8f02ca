#pragma once

#include "engine/Engine.h"

namespace engine {

/// The ears. Of those that are running, the one enabled last hears; with none, every source sounds as if it were flat.
class AudioListener : public Component {
public:
    /// Scales every sound.
    static inline float volume = 1;

    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
