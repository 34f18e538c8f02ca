/*
 * Keeps the enabled listeners in the order they were enabled, so that disabling the newest hands
 * hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

List<Weak<AudioListener>> runningListeners;

}  // namespace

REGISTER_CLASS(AudioListener);

Ref<AudioListener> AudioListener::Current() {
    return runningListeners.IsEmpty() ? nullptr : runningListeners.Last().Lock();
}

void AudioListener::OnEnable() { runningListeners.Add(this); }

void AudioListener::OnDisable() { runningListeners.Remove(this); }

}  // namespace engine
