#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/BattleStatic.h"

namespace game {

/// The player's settings. Vibration is stored at once, the others by `UpdatePlayerSetting`. What `Init` read from one
/// save lasts for its run: a run that starts after it, on another save or none, begins with the first values.
class PlayerSetting {
public:
    static inline Chain<> OnAudioSetChanged;

    static void Init(const Ref<AsyncLoadProcess>& process);
    static void UpdatePlayerSetting();

    /// Music, and sound effects.
    static bool openAudio() { return music; }
    static bool openEffect() { return effects; }
    static void SetOpenAudio(bool isOn);
    static void SetOpenEffect(bool isOn);
    static bool OpenVibrate();
    static void SetOpenVibrate(bool isOn);
    /// How far a drag turns the aim, from 0 to 1.
    static double sensitivity() { return turning; }
    static void SetSensitivity(double value) { turning = value; }
    /// The name of a `LanguageEnum`.
    static const std::string& language() { return languageName; }
    static void SetLanguage(std::string name);

private:
    static inline RunStatic<bool> music{true};
    static inline RunStatic<bool> effects{true};
    static inline RunStatic<double> turning{0.5};
    static inline RunStatic<std::string> languageName;
};

}  // namespace game
