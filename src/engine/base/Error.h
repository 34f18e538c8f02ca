#pragma once

#include <array>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// A fault of logic or input. It remembers the calls it was thrown from, for the report.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    /// The named functions on the stack at the throw, innermost first, one to a line.
    std::string Trace() const;

private:
    std::array<void*, 24> frames_{};
    size_t frameCount_ = 0;
};

/// The record of errors that the run survived. Tests and scripted play fail when it is not empty.
namespace Errors {

/// Logs an error and keeps it.
void Report(std::string_view message, std::source_location place = std::source_location::current());
/// Reports the exception being handled; `during` says what was running.
void ReportCaught(std::string_view during);
bool Any();
std::vector<std::string> Kept();
/// Hands over the kept reports and forgets them.
std::vector<std::string> Take();

}  // namespace Errors

/// Runs `work` as a boundary: an exception is reported and goes no further. Returns whether the work finished.
template <class Work>
bool Guard(std::string_view during, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        Errors::ReportCaught(during);
        return false;
    }
}

/// A type's name as written in source, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
