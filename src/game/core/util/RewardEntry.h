#pragma once

#include "game/data/enums/RewardEnums.h"

namespace game {

/// One reward as the tables name it.
struct RewardEntry {
    CheakPassRewardType kind = CheakPassRewardType::none;
    /// An amount, an id or "id_count".
    std::string value;
};

namespace Util {

/// Turns a talent reward's "role_count_amount" into one "role_amount" entry for each role that gets a share.
/// Gives nothing for the other kinds, which are granted as they are.
std::optional<List<RewardEntry>> CheckRewareIsTalent(CheakPassRewardType kind, std::string_view configuration);

}  // namespace Util
}  // namespace game
