#pragma once

#include "game/Prelude.h"

/// Text conversions and file access that throw on bad input, where those of Util would shrug it off.
namespace game::GameUtil {

/// Takes a member's exact name, or a number.
template <NamedEnum E>
E ToEnum(std::string_view text) {
    if (const auto number = TryParseInt(text)) return static_cast<E>(*number);
    const std::optional<E> member = TryParseEnum<E>(text);
    if (!member || ToString(*member) != text)
        throw Error(Format("{0} has no member \"{1}\"", InfoOf(E{}).Name(), text));
    return *member;
}

inline int64_t ToLong(std::string_view text) { return ParseInt64(text); }

/// The names of an enumeration's members, ordered by value.
template <NamedEnum E>
List<std::string> GetItem() {
    auto members = EnumValues<E>();
    std::ranges::sort(members);
    List<std::string> names;
    for (E member : members) names.Add(ToString(member));
    return names;
}

/// The last `count` parts of a text, with the separators between them.
std::string GetStr(std::string_view text, char separator, int count);
/// One ASCII byte per character, "?" standing for any other.
std::string ToBytes(std::string_view text);
/// Upper-case hexadecimal pairs joined by "-".
std::string ToStr(std::string_view bytes);

bool ExistsFile(const std::string& path);
inline bool IsExists(const std::string& path) { return ExistsFile(path); }
bool ExistsDic(const std::string& folder);
void CreateDic(const std::string& folder);
/// A missing file is no error.
void DeleteFile(const std::string& path);
/// Zero when there is no such file.
int64_t GetFileLength(const std::string& file);
/// Appends to the file. It never throws; false means that the bytes did not all get there.
bool WriteFile(const std::string& file, std::string_view bytes);
std::string ReadFileString(const std::string& file);
std::string ReadFileBytes(const std::string& file);
/// The lines, without their ends.
List<std::string> ReadFileStrings(const std::string& file);
/// 32 upper-case hexadecimal digits.
std::string GetFileMD5(const std::string& file);

}  // namespace game::GameUtil
