/*
 * Turns a change of a skill's attribute into one coloured line: a heading with the skill, its
 * level and the attribute, then the calculation piece by piece. The two Line methods differ in how
 * they tell operators from values: one recognises them by their text, the other takes them as a
 * list. Each Log passes its arguments to the Line of the same shape.
 */
#include "game/skills/SkillLogger.h"

#include "game/core/GameDebug.h"

namespace game {
namespace {

std::string Heading(std::string_view skillName, int level, std::string_view propName) {
    return fmt::format("<b><color={}>[{} Level{}]</color></b> <color={}>技能属性变化：</color> <color={}>{}</color>",
                       SkillLogger::TitleColor, skillName, level, SkillLogger::LabelColor, SkillLogger::PropNameColor,
                       propName);
}

std::string Coloured(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

}  // namespace

bool SkillLogger::IsOperator(std::string_view text) {
    static constexpr std::string_view kOperators[] = {"+", "-", "×", "x", "*", "/", "÷", "%", "^"};
    // The whole text has to match, so "-" is an operator and "-5" a value.
    return std::ranges::find(kOperators, text) != std::end(kOperators);
}

std::string SkillLogger::Line(std::string_view skillName, int level, std::string_view propName,
                              const List<std::string>& args) {
    std::string line = Heading(skillName, level, propName);
    for (int index = 0; index < args.Count(); ++index) {
        // Tested first, so the last argument is the result even if it looks like an operator. The
        // list "20", "*", "0.75", "15" reads 20 * 0.75 = 15.
        if (index == args.Count() - 1) {
            line += Coloured(OperatorColor, " = ") + Coloured(ResultColor, args[index]);
        } else if (IsOperator(args[index])) {
            line += Coloured(OperatorColor, " " + args[index] + " ");
        } else {
            line += Coloured(ValueColor, args[index]);
        }
    }
    return line;
}

std::string SkillLogger::Line(std::string_view skillName, int level, std::string_view propName,
                              const List<std::string>& values, const List<std::string>& operators,
                              std::string_view result) {
    std::string line = Heading(skillName, level, propName);
    for (int index = 0; index < values.Count(); ++index) {
        line += Coloured(ValueColor, values[index]);
        // Values 2 and 3 with the one operator + and result 5 read 2 + 3 = 5.
        if (operators.HasIndex(index)) line += Coloured(OperatorColor, " " + operators[index] + " ");
    }
    return line + " = " + Coloured(ResultColor, result);
}

void SkillLogger::Log(std::string_view skillName, int level, std::string_view propName, const List<std::string>& args) {
    // The line goes in as an argument of "{}", so braces in it are not taken for placeholders.
    if (GameDebug::activeLog) GameDebug::Log("{}", Line(skillName, level, propName, args));
}

void SkillLogger::Log(std::string_view skillName, int level, std::string_view propName, const List<std::string>& values,
                      const List<std::string>& operators, std::string_view result) {
    if (GameDebug::activeLog) GameDebug::Log("{}", Line(skillName, level, propName, values, operators, result));
}

}  // namespace game
