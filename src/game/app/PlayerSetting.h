#pragma once

#include "game/Prelude.h"

namespace game {

/// The player's settings.
struct PlayerSetting {
    // TODO(app): the whole class.
    static inline Chain<> OnAudioSetChanged;
    static inline bool m_OpenAudio = true;
    static inline bool m_OpenEffect = true;

    static bool openAudio() { return m_OpenAudio; }
    static bool openEffect() { return m_OpenEffect; }
    static bool OpenVibrate() { return true; }
};

}  // namespace game
