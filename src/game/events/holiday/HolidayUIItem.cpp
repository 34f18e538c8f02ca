#include "game/events/holiday/HolidayUIItem.h"

namespace game {

REGISTER_CLASS(HolidayUIItem);

}  // namespace game
