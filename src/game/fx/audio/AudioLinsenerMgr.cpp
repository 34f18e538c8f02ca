/*
 * Enabled components share a static list, and `currentAudio` points to the one whose listener is
 * on. Enabling takes over only with a higher `sortIndex`, and disabling the current one hands over
 * to the highest that remains.
 */
#include "game/fx/audio/AudioLinsenerMgr.h"

#include "engine/audio/AudioListener.h"

namespace game {

REGISTER_CLASS(AudioLinsenerMgr);

void AudioLinsenerMgr::OnEnable() {
    ListenerList.Add(this);
    // A tie keeps the present one: against a current 5, a new 5 stays off and a 6 takes over.
    if (currentAudio && currentAudio->sortIndex >= sortIndex) return SetListening(false);
    MakeCurrent(this);
}

void AudioLinsenerMgr::OnDisable() {
    // Dead entries must go before the sort, which reads `sortIndex` through each reference.
    ListenerList.RemoveIf([this](const Weak<AudioLinsenerMgr>& each) { return !each || each == this; });
    ListenerList.SortBy([](const Weak<AudioLinsenerMgr>& each) { return each->sortIndex; });
    if (currentAudio == this) MakeCurrent(ListenerList.IsEmpty() ? nullptr : ListenerList.Last().Lock());
}

void AudioLinsenerMgr::SetListening(bool listening) { entity->GetOrAdd<AudioListener>()->SetEnabled(listening); }

void AudioLinsenerMgr::MakeCurrent(const Ref<AudioLinsenerMgr>& next) {
    if (currentAudio) currentAudio->SetListening(false);
    currentAudio = next;
    if (currentAudio) currentAudio->SetListening(true);
}

}  // namespace game
