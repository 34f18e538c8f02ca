#pragma once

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
};

bool Register(const Command& command);
/// Every command with its arguments, one to a line.
std::string CommandList();
/// Throws the first of the errors that the game has survived so far, if there are any.
void ThrowReportedErrors();

/// Commands, one to a line. Blank lines and those that begin with # are skipped.
class Script {
public:
    /// Throws at an unknown command, so that a misspelling does not cost a whole run.
    Script(const std::string& name, std::string_view text);

    /// Stops at the first command that fails or during which the game reports an error, and throws its place and cause.
    void Run(Driver& driver) const;

private:
    struct Line {
        std::string place;
        Command command;
        std::string arguments;
    };

    engine::List<Line> lines_;
};

}  // namespace drive

#define DRIVE_COMMAND(name, arguments, function) AT_STARTUP(::drive::Register({name, arguments, function}))
