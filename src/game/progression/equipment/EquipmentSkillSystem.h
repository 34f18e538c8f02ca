#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The skills that equipment brings.
class EquipmentSkillSystem : public Singleton<EquipmentSkillSystem> {
public:
    // TODO(progression): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
};

}  // namespace game
