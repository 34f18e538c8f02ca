#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The player's mail.
class MailManager : public Singleton<MailManager> {
public:
    // TODO(events): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    bool HasNewMail() const { return false; }
};

}  // namespace game
