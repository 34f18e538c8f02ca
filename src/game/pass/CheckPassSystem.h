#pragma once

#include "game/core/Singleton.h"
#include "game/data/enums/RewardEnums.h"

namespace game {

struct PlayerCheckPassData;
struct Rate;

/// The rank pass: every rung of the season's cup road pays a free reward once the player's best cup has reached it,
/// and a premium one as well with the arena pass. It keeps which were taken.
class CheckPassSystem : public Singleton<CheckPassSystem> {
public:
    bool inited = false;

    /// The season's rungs, or those of the table's last season when it has none.
    List<Ref<Rate>> GetRateList() const;
    /// The season's rungs at the player's cup, or all of the table's last season.
    List<Ref<Rate>> GetRateList1() const;
    Ref<PlayerCheckPassData> GetSqlDB(int ID) const;
    /// Records a claim of the free reward, or else of the premium one; `dropAll` forgets every claim.
    void SetSqlDB(int ID, bool isBaselReward, bool dropAll);
    /// Whether some rung has a reward to take.
    bool IsHaveReward() const;

    /// An empty or unknown name is `none`.
    static CheakPassRewardType TypeOf(const std::string& name);
    /// The player has come up to the rung: past its cup, or on it without a series to play.
    static bool IsReached(const Rate& rung);
    /// A pass's gold reward, which doubles with every chapter opened.
    static int64_t ChapterGold(int64_t count);
};

}  // namespace game
