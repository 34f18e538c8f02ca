#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"
#include "game/data/enums/RewardEnums.h"

namespace game {

enum class HolidayType : int;

/// Holiday events.
class HolidaySystem : public Singleton<HolidaySystem> {
public:
    // TODO(events): the whole class.
    void Init(const Ref<AsyncLoadProcess>& process) { process->SetComplete(); }
    void CheckSendMial() {}
    bool isHoliday = false;
    List<HolidayType> runingDay = {};
    bool IsRunning(HolidayType holiday) const { return isHoliday && runingDay.Contains(holiday); }
};

}  // namespace game
