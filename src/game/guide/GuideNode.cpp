/*
 * Gives the steps their way to the overlay, which may be gone, and to storing their tutorial as
 * finished.
 */
#include "game/guide/GuideNode.h"

#include "game/guide/GuideSystem.h"
#include "game/guide/GuideUIController.h"

namespace game {

Ref<GuideUIController> GuideNode::Overlay() { return GuideSystem::Instance().uiController.Lock(); }

void GuideNode::StoreFinished() const { GuideSystem::StoreFinished(id); }

}  // namespace game
