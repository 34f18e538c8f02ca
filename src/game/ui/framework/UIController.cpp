#include "game/ui/framework/UIController.h"

namespace game {

// TODO(windows): the rest of the class.
void UIController::Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }

}  // namespace game
