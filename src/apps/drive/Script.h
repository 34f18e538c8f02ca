#pragma once

#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace drive {

class Driver;

/// What follows a command's name, taken from the left. Double quotes keep a word with spaces together.
class Arguments {
public:
    explicit Arguments(const std::string& text) : text_(text) {}

    bool IsEmpty();
    /// These throw when the argument is missing or malformed.
    std::string Word();
    float Number();
    /// A time, which cannot go back: 0 or more.
    float Seconds();
    /// How many times: a whole number, 0 or more.
    int Count();
    /// All that is left of the line.
    std::string Rest();

private:
    std::istringstream text_;
};

/// A command of the script language. Register one, in any file of this folder, with `DRIVE_COMMAND`.
struct Command {
    std::string_view name;
    /// For the help text: "NAME [SECONDS]".
    std::string_view arguments;
    /// Throws to fail the script.
    void (*run)(Driver& driver, Arguments& arguments);
    /// A conditional step: its first argument is the condition's, and the rest of the line is a command that it runs
    /// or skips (`RunLine`).
    bool isConditional = false;
};

bool Register(const Command& command);
/// Runs one command line, as a step of a script would.
void RunLine(Driver& driver, const std::string& line);
/// Every command with its arguments, one to a line.
std::string CommandList();
/// Throws the first of the errors that the game has survived so far, if there are any.
void ThrowReportedErrors();

/// Commands, one to a line. Blank lines and those that begin with # are skipped. The lines between `define NAME` and
/// `end` are a procedure, which `call NAME` runs where it stands, as often as the script likes.
class Script {
public:
    /// Throws at an unknown command, so that a misspelling does not cost a whole run.
    Script(const std::string& name, std::string_view text);

    /// Stops at the first command that fails or during which the game reports an error, and throws its place and cause.
    void Run(Driver& driver) const;
    /// The command `call PROCEDURE`.
    static void Call(Driver& driver, Arguments& arguments);

private:
    struct Line {
        std::string place;
        Command command;
        std::string arguments;
    };

    static void RunLines(Driver& driver, const engine::List<Line>& lines);

    engine::List<Line> lines_;
    /// Of the script being run; a program runs one.
    static std::map<std::string, engine::List<Line>> procedures_;
};

}  // namespace drive

#define DRIVE_COMMAND(name, arguments, function) AT_STARTUP(::drive::Register({name, arguments, function}))
#define DRIVE_CONDITIONAL(name, arguments, function) AT_STARTUP(::drive::Register({name, arguments, function, true}))
