#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "apps/host/Host.h"

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace host {

/// The command line of a program that hosts the game. It knows the options that fill `HostOptions`.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description, HostOptions& options);
    ~CommandLine();

    void AddFlag(const std::string& name, bool& flag, const std::string& description);
    void AddRequiredFile(const std::string& name, std::string& file, const std::string& description);

    /// Reads the arguments and runs the program. Returns the exit code; a failure is told without a stack trace.
    int Run(int argc, char** argv, const std::function<void()>& program);

private:
    std::unique_ptr<CLI::App> app_;
};

/// A check of an option that names a folder of packed content, which says in plain words what is wrong with it.
CLI::Validator PackedContentCheck();

/// A check of an option or argument that names a folder to write into, made if it is missing: it may be neither a
/// file nor lie under one. `wanted` says what to give it.
CLI::Validator FolderToWrite(const std::string& wanted);

/// What is wrong with a text given for a whole number from `low` to `high`, in plain words, or nothing when it is one.
/// Without an upper bound a number too large says that bound, rather than only that a whole number was wanted.
std::string WholeNumberProblem(std::string_view text, int64_t low, int64_t high = std::numeric_limits<int>::max());
/// Checks of an option's number, which say in plain words what they want: a whole number from `low` to `high`;
/// a number (`what`: "degrees", "seconds") of `low` or more; above `low`; above `low` and below `high`.
CLI::Validator WholeNumber(int low, int high = std::numeric_limits<int>::max());
CLI::Validator NumberFrom(float low, const std::string& what);
CLI::Validator NumberAbove(float low, const std::string& what);
CLI::Validator NumberBetween(float low, float high, const std::string& what);

/// Reads the arguments of a program's command line and runs the program, which returns the exit code. A misused option
/// or argument ends the program with 2 and a failure with 1, each told in one line without a stack trace. An option or
/// argument given an empty value, as "--option=" gives one, is refused unless its own check takes it.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program);

}  // namespace host
