/*
 * Owns the gyroscope reader and passes the player's settings on to it. `Init` has to run before
 * the setters, because it creates the object they call.
 */
#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/core/device/GameGyroscope.h"

namespace game {

/// The settings of aiming by gyroscope.
class DeviceInfo : public Singleton<DeviceInfo> {
public:
    void Init(const Ref<AsyncLoadProcess>& process) {
        m_gyroscope = New<GameGyroscope>();
        // Nothing here waits, so the loading step is complete at once.
        process->SetComplete();
    }

    void ChangeGyroscopeActive(bool station) { station ? m_gyroscope->StartGyroscope() : m_gyroscope->StopGyroscope(); }
    void ChangeGyroscopeValue(float value) { m_gyroscope->ChangeSensitivity(value); }
    void ChangeGyroscopeInertia(float value) { m_gyroscope->ChangeInertia(value); }

private:
    Ref<GameGyroscope> m_gyroscope;
};

}  // namespace game
