#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

class Mission;

ENUM(SavingPotTipType, Full = 2, LastChance);

class SavingPotInfo : public Object {
public:
    // TODO(shop): the whole class.
    int currentValue = 0;
    bool showFull = false;
    bool IsFull() const { return false; }
    /// Its time limit has run out.
    bool IsLastChance() const { return false; }
    void ConsumeOrderSuccess(const std::string& text) {}
};

/// The saving pots.
class SavingPotController : public Singleton<SavingPotController> {
public:
    // TODO(shop): the whole class.
    Ref<SavingPotInfo> goldPig = New<SavingPotInfo>();
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    bool ShowTip() const { return false; }
    void OnMissionResult(const Ref<Mission>& mission) {}
};

}  // namespace game
