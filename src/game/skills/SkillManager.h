#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The player's active skills.
class SkillManager : public Singleton<SkillManager> {
public:
    // TODO(skills): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    void AddCardPack(int count) {}
};

}  // namespace game
