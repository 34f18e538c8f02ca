#pragma once

#include "game/Prelude.h"

namespace game {

/// The done flag of one start-up step. A manager's step is `void Init(const Ref<AsyncLoadProcess>& process)`: it resets
/// the flag, works for as many frames as it needs and sets it. Start-up awaits the process.
class AsyncLoadProcess : public Operation {
public:
    /// The load that the step is waiting for, if it reports progress.
    Ref<Operation> operation;

    bool IsDone() override { return m_IsDone; }
    float Progress() override { return operation ? operation->Progress() : Operation::Progress(); }
    void SetComplete() { m_IsDone = true; }
    void Reset() { m_IsDone = false; }

private:
    bool m_IsDone = false;
};

}  // namespace game
