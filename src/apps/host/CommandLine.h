#pragma once

#include <functional>
#include <memory>
#include <string>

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

/// Reads the arguments of a program's command line and runs the program, which returns the exit code. A misused option
/// or argument ends the program with 2 and a failure with 1, each told in one line without a stack trace.
int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program);

}  // namespace host
