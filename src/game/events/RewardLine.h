#pragma once

#include "game/shop/RewardTipController.h"

namespace game {

/// One good with its amount, as a mail, a sign-in or a task pays it and as its tip shows it.
using RewardLine = RewardTipController::RewardTipInfo;
using RewardType = RewardTipController::RewardType;

namespace RewardLines {

/// Of gold, diamonds, PVP gold, stamina or card packs.
RewardLine Amount(RewardType type, int64_t count);
/// Its good is empty for an unknown id.
RewardLine OfWeapon(int id);

/// Grants the line, unless it is a weapon that the player has. True when it did.
bool Grant(const RewardLine& line);
/// The same, and queues the tip.
void GrantWithTip(const RewardLine& line);

/// The path of its picture, and the amount or name to write under that.
std::string IconOf(const RewardLine& line);
std::string CaptionOf(const RewardLine& line);

}  // namespace RewardLines

}  // namespace game
