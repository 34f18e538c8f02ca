#include "apps/drive/Script.h"

#include <iomanip>
#include <map>

namespace drive {

using namespace engine;

namespace {

std::map<std::string_view, Command>& Commands() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

}  // namespace

bool Arguments::IsEmpty() { return (text_ >> std::ws).eof(); }

std::string Arguments::Word() {
    std::string word;
    if (!(text_ >> std::quoted(word))) throw Error("an argument is missing or lacks its closing quote");
    return word;
}

float Arguments::Number() { return ParseFloat(Word()); }

std::string Arguments::Rest() {
    if (IsEmpty() || text_.peek() == '"') return Word();
    std::string rest;
    std::getline(text_, rest);
    return rest;
}

bool Register(const Command& command) { return Commands().emplace(command.name, command).second; }

std::string CommandList() {
    std::string list;
    for (const auto& [name, command] : Commands()) list += fmt::format("  {} {}\n", name, command.arguments);
    return list;
}

void ThrowReportedErrors() {
    if (Errors::Any()) throw Error("the game reported an error: " + Errors::Take().front());
}

Script::Script(const std::string& name, std::string_view text) {
    int number = 0;
    for (const std::string& written : Split(text, '\n')) {
        ++number;
        const std::string line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}: {}", name, number, line);
        const std::string word = line.substr(0, line.find_first_of(kWhiteSpace));
        if (!Commands().contains(word)) throw Error(place + ": unknown command");
        lines_.Add({place, Commands().at(word), line.substr(word.size())});
    }
}

void Script::Run(Driver& driver) const {
    for (const Line& line : lines_) {
        try {
            Arguments arguments(line.arguments);
            line.command.run(driver, arguments);
            if (!arguments.IsEmpty()) throw Error("too many arguments");
            ThrowReportedErrors();
        } catch (const std::exception& failure) {
            throw Error(fmt::format("{}: {}", line.place, failure.what()));
        }
    }
}

}  // namespace drive
