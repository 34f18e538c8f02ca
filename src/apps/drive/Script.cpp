/*
 * Turns a script's text into a list of bound commands and plays them in order against a `Driver`.
 * Commands enter one shared table through `Register`; `Parse` looks each line up there while the
 * `Script` is constructed, so an unknown name fails before anything has run. Lines between
 * `define` and `end` go into a static table of procedures that `call` reads at run time; the
 * others form the script's own list. `Arguments` hands out the text after a command's name piece
 * by piece, and text left unread once the command returns is an error.
 */
#include "apps/drive/Script.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <optional>

#include "apps/host/CommandLine.h"

namespace drive {

using namespace engine;

namespace {

// Built on first use, so a registration during static initialisation finds it ready. The keys are
// views: the text of a name must outlive the table.
std::map<std::string_view, Command>& Commands() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

constexpr std::string_view kCall = "call";
constexpr std::string_view kDefine = "define";
constexpr std::string_view kEnd = "end";

/// The command that a line begins with, and what follows its name. A conditional's own command is looked up too, so
/// that a misspelling fails when the script is read.
std::pair<Command, std::string> Parse(const std::string& line,
                                      const std::function<bool(const std::string&)>& isDefined) {
    const std::string word = line.substr(0, line.find_first_of(kWhiteSpace));
    const auto found = Commands().find(word);
    if (found == Commands().end()) throw Error(fmt::format("unknown command \"{}\"", word));
    std::string rest = line.substr(word.size());
    if (found->second.isConditional) {
        Arguments arguments(rest);
        arguments.Word();
        if (arguments.IsEmpty()) throw Error(fmt::format("{} names no command to run", word));
        const std::string then = Trim(arguments.Rest());
        // Only the check matters here: the result is dropped, and the conditional still receives
        // its whole text. The recursion also covers a conditional inside a conditional.
        Parse(then, isDefined);
    }
    if (word == kCall) {
        const std::string procedure = Trim(rest);
        if (!isDefined(procedure)) throw Error(fmt::format("no procedure \"{}\" is defined above", procedure));
    }
    return {found->second, rest};
}

}  // namespace

// Skips blanks first, so trailing ones do not count as an argument.
bool Arguments::IsEmpty() { return (text_ >> std::ws).eof(); }

std::string Arguments::Word() {
    std::string word;
    if (!(text_ >> std::quoted(word))) throw Error("an argument is missing or lacks its closing quote");
    return word;
}

float Arguments::Number() { return ParseFloat(Word()); }

float Arguments::Seconds() {
    const std::string word = Word();
    const float seconds = ParseFloat(word);
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw Error(fmt::format("expected seconds, 0 or more, not {}", word));
    return seconds;
}

int Arguments::Count() {
    const std::string word = Word();
    if (const std::string problem = host::WholeNumberProblem(word, 0); !problem.empty()) throw Error(problem);
    return ParseInt(word);
}

// Unquoted text comes whole, inner blanks included; a quoted text ends at its closing quote, and
// anything after it stays unread. With nothing left, `Word` throws.
std::string Arguments::Rest() {
    if (IsEmpty() || text_.peek() == '"') return Word();
    std::string rest;
    std::getline(text_, rest);
    return rest;
}

// False when the name is taken; the earlier command then stays.
bool Register(const Command& command) { return Commands().emplace(command.name, command).second; }

// Accepts any procedure name here, as `Call` looks it up itself.
void RunLine(Driver& driver, const std::string& line) {
    const auto [command, rest] = Parse(Trim(line), [](const std::string&) { return true; });
    Arguments arguments(rest);
    command.run(driver, arguments);
    if (!arguments.IsEmpty()) throw Error("too many arguments");
}

std::string CommandList() {
    std::string list;
    for (const auto& [name, command] : Commands()) list += fmt::format("  {} {}\n", name, command.arguments);
    return list;
}

void ThrowReportedErrors() {
    if (Errors::Any()) throw Error("the game reported an error: " + Errors::Take().front());
}

// Shared by all scripts and emptied by each construction, so a script with calls must finish
// running before another is read.
std::map<std::string, List<Script::Line>> Script::procedures_;

Script::Script(const std::string& name, std::string_view text) {
    procedures_.clear();
    std::optional<std::string> defining;
    // Excluding the procedure still being defined rules out recursion: a script line can call only
    // what was closed above it.
    const auto isDefined = [&](const std::string& procedure) {
        return procedures_.contains(procedure) && procedure != defining;
    };
    int number = 0;
    for (const std::string& written : Split(text, '\n')) {
        // Blank lines and remarks count too, so that places match the text.
        ++number;
        const std::string line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string place = fmt::format("{}:{}: {}", name, number, line);
        try {
            const std::string word = line.substr(0, line.find_first_of(kWhiteSpace));
            if (word == kDefine) {
                if (defining) throw Error("a procedure cannot be defined inside another");
                Arguments arguments(line.substr(word.size()));
                defining = arguments.Word();
                if (!arguments.IsEmpty()) throw Error("too many arguments");
                if (!procedures_.emplace(*defining, List<Line>{}).second)
                    throw Error("that procedure is defined already");
                continue;
            }
            if (word == kEnd) {
                if (!defining || line != kEnd) throw Error("end closes no procedure");
                defining.reset();
                continue;
            }
            const auto [command, rest] = Parse(line, isDefined);
            (defining ? procedures_.at(*defining) : lines_).Add({place, command, rest});
        } catch (const std::exception& failure) {
            throw Error(fmt::format("{}: {}", place, failure.what()));
        }
    }
    if (defining) throw Error(fmt::format("{}: the procedure {} lacks its end", name, *defining));
}

void Script::Run(Driver& driver) const { RunLines(driver, lines_); }

void Script::RunLines(Driver& driver, const List<Line>& lines) {
    for (const Line& line : lines) {
        try {
            Arguments arguments(line.arguments);
            line.command.run(driver, arguments);
            if (!arguments.IsEmpty()) throw Error("too many arguments");
            ThrowReportedErrors();
        } catch (const std::exception& failure) {
            // Each level of call adds its place, as in `s:9: call aim: s:3: ...`.
            throw Error(fmt::format("{}: {}", line.place, failure.what()));
        }
    }
}

void Script::Call(Driver& driver, Arguments& arguments) {
    const std::string procedure = arguments.Word();
    const auto found = procedures_.find(procedure);
    if (found == procedures_.end()) throw Error(fmt::format("no procedure \"{}\" is defined", procedure));
    RunLines(driver, found->second);
}

DRIVE_COMMAND(kCall, "PROCEDURE", &Script::Call);

}  // namespace drive
