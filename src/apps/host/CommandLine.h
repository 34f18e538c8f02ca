#pragma once

#include <functional>
#include <memory>
#include <string>

#include "apps/host/Host.h"

namespace CLI {
class App;
}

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
    /// Before the arguments are read, so that an unknown option is not taken for the value of another.
    void RefuseUnknownOptions(int argc, char** argv) const;

    std::unique_ptr<CLI::App> app_;
};

}  // namespace host
