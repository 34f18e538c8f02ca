#pragma once

#include "game/Prelude.h"

namespace game {

/// Developer log lines about a skill's attributes as they change, one coloured rich-text line each. Nothing is built
/// while the developer log is off.
class SkillLogger {
public:
    static constexpr std::string_view TitleColor = "#FFD700";
    static constexpr std::string_view LabelColor = "#87CEEB";
    static constexpr std::string_view PropNameColor = "#98FB98";
    static constexpr std::string_view ValueColor = "#FFA07A";
    static constexpr std::string_view OperatorColor = "#FFFFFF";
    static constexpr std::string_view ResultColor = "#00FF7F";

    /// The last argument is the result; operators among the others are set apart.
    static void Log(std::string_view skillName, int level, std::string_view propName,
                    const List<std::string>& args = {});
    /// Each value but the last is followed by the operator of its index; then comes the result.
    static void Log(std::string_view skillName, int level, std::string_view propName, const List<std::string>& values,
                    const List<std::string>& operators, std::string_view result);
    static bool IsOperator(std::string_view text);

    /// The line that `Log` writes.
    static std::string Line(std::string_view skillName, int level, std::string_view propName,
                            const List<std::string>& args);
    static std::string Line(std::string_view skillName, int level, std::string_view propName,
                            const List<std::string>& values, const List<std::string>& operators,
                            std::string_view result);
};

}  // namespace game
