#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace game {

/// The collectible files.
class FileController : public Singleton<FileController> {
public:
    // TODO(select): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    /// Whether an unlocked file waits to be taken, in that list or in any.
    bool CheckChapterFileListUnGet(std::optional<int> list = {}) const { return false; }
};

}  // namespace game
