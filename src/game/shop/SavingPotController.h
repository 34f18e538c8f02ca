#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class Mission;

class SavingPotInfo : public Object {
public:
    // TODO(shop): the whole class.
    void ConsumeOrderSuccess(const std::string& text) {}
};

/// The saving pots.
class SavingPotController : public Singleton<SavingPotController> {
public:
    // TODO(shop): the whole class.
    Ref<SavingPotInfo> goldPig = New<SavingPotInfo>();
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    void OnMissionResult(const Ref<Mission>& mission) {}
};

}  // namespace game
