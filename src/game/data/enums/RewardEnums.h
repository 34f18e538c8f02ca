#pragma once

#include "game/Prelude.h"

namespace game {

/// What a configured reward grants. Its value text is an amount, an id, or "id_count".
ENUM(CheakPassRewardType, none, diamond, pvpGold, chest, headFrame, gold, weapon, seal, talent, pvpRole);

ENUM(SignInItemType, Gold = 1, Diamond, Weapon);

ENUM(HolidayType, Null, Halloween, Christmas, Halloween_2020, ThanksgivingDay_2021, Christmas_2021, Halloween_2022,
     ThanksgivingDay_2022, Christmas_2022);

/// What a holiday's currency shop sells.
ENUM(GoodsType, headFrame, chest, GVEchest, diamond, gold, pvpGold);

/// Whether the gamble mode begins a run or resumes one.
ENUM(GambleState, Start, Continue);

/// A mail in the state Reward is read but not yet claimed.
ENUM(E_MailState, New, UnOpen, Open, Reward, Delete);

}  // namespace game
