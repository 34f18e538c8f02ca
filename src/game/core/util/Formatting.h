#pragma once

#include "game/Prelude.h"

/// Turns numbers and names into the texts that screens show.
namespace game::Util {

/// A balance: in full below a million, then "1000K", "1000M" and so on, so that four digits always remain.
std::string SpiteDot(int64_t value);
/// A count, with its thousands grouped.
std::string SpiteDot(int value);
/// A number to one decimal place, as "{:.1f}" writes it (an exact half to the even tenth, and the sign of a negative
/// that rounds to nothing kept), at a small part of the formatter's cost: a cool-down's counter writes one ten times
/// a second.
std::string Tenths(float value);
/// Roman numerals up to X.
std::string GetLevelName(int level);
/// The digits of the app's version as one number.
int VersionToInt();

/// Puts `name` in place of the "{0}" of `path`.
inline std::string FormatIconPath(std::string_view name, std::string_view path) { return Format(path, name); }
/// Cuts a text to less than `width`, where a character beyond ASCII counts twice.
std::string CutStringByte(std::string_view text, int width);
/// The text of a JSON object with these members, in this order. Throws when a key comes twice.
std::string GetPairJson(const List<std::pair<std::string, Json>>& members);
/// Tells the player why signing in failed.
void ShowNetLoginErrorTip(std::string_view error);

}  // namespace game::Util
