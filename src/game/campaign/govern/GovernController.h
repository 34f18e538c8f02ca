#pragma once

#include "game/campaign/govern/GovernInfo.h"
#include "game/core/Singleton.h"

namespace game {

/// Chapters of which only one at a time may slide towards rebellion.
struct GovernGroup {
    List<Ref<GovernInfo>> governInfos;

    bool GroupHavePreRebellion() const;
    /// Plays out the periods that have passed, oldest first, and saves.
    void Refresh();
    void SaveData() const;
};

/// Groups the chapters' govern states and brings them up to date at start-up.
class GovernController : public Singleton<GovernController> {
public:
    void Init();

    /// No period passes before the player has collected a first tax.
    bool PassedFirstGovern() const { return m_PassedFirstGovern; }
    void SetPassedFirstGovern(bool passed);
    const GovernGroup& GetGovernGroup(const Ref<GovernInfo>& governInfo) const;
    void Refresh();
    void SaveData() const;

private:
    static constexpr int groupChapterCount = 1;

    bool m_PassedFirstGovern = false;
    List<GovernGroup> governGroups;
};

}  // namespace game
