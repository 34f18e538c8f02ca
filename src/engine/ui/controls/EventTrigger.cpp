/*
 * Accepts a press or a drag only while at least one listener for that kind is present.
 */
#include "engine/ui/controls/EventTrigger.h"

namespace engine {

REGISTER_CLASS(EventTrigger);

bool EventTrigger::TakesPresses() const { return !onDown.IsEmpty() || !onUp.IsEmpty() || !onClick.IsEmpty(); }

bool EventTrigger::TakesDrag(Vec2) const { return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty(); }

}  // namespace engine
