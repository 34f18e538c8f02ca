#pragma once

#include "game/Prelude.h"

namespace game {

/// A menu's entry to the holiday shop, with its clock.
class HolidayUIItem : public Component {
public:
    // TODO(events): the clock, the effect and the button.
    void StartHoliday(const std::string& clockName, bool withEffect) { entity->SetActive(true); }
    void EndHoliday(const std::string& name) { entity->SetActive(false); }
};

}  // namespace game
