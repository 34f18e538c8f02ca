#pragma once

#include "game/Prelude.h"

namespace game {

/// Of those that are enabled, the one with the highest `sortIndex` has the ears.
class AudioLinsenerMgr : public Component {
public:
    int sortIndex = 0;

    void Describe(Fields& fields) override { FIELDS(sortIndex); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetListening(bool listening);
    static void MakeCurrent(const Ref<AudioLinsenerMgr>& next);

    static inline List<Weak<AudioLinsenerMgr>> ListenerList;
    static inline Weak<AudioLinsenerMgr> currentAudio;
};

}  // namespace game
