/*
 * Records the stack as an `Error` is built, but turns addresses into names only when `Trace` is
 * called. `Report` and `ReportCaught` format one text each and hand it to `Record`, which logs it
 * and stores it in a single list shared by all threads under one mutex. `Any`, `Kept` and `Take`
 * read that list under the same lock, and `Take` also empties it.
 */
#include "engine/base/Error.h"

#include <cstdlib>
#include <mutex>
#include <utility>

#include <cxxabi.h>
#include <dlfcn.h>
#include <unwind.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

// An error that repeats every frame must not fill the memory.
constexpr size_t kMostKeptReports = 100;
constexpr size_t kMostTraceLines = 10;

std::mutex reportsMutex;
std::vector<std::string> reports;

std::string Demangle(const char* symbol) {
    // The result is allocated with malloc, hence the free below, or null when the symbol is no
    // mangled name, which is then used unchanged.
    char* readable = abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr);
    std::string name = readable ? readable : symbol;
    std::free(readable);
    return name;
}

void Record(std::string report) {
    Log::Error("{}", report);
    const std::lock_guard lock(reportsMutex);
    // Once the list is full, further reports are still logged but no longer kept.
    if (reports.size() < kMostKeptReports) reports.push_back(std::move(report));
}

}  // namespace

Error::Error(const std::string& message) : std::runtime_error(message) {
    const auto record = [](_Unwind_Context* context, void* self) {
        auto& error = *static_cast<Error*>(self);
        if (error.frameCount_ == error.frames_.size()) return _URC_END_OF_STACK;
        // A return address points past its call and may already belong to the next function; one
        // less falls inside the call.
        error.frames_[error.frameCount_++] = reinterpret_cast<void*>(_Unwind_GetIP(context) - 1);
        return _URC_NO_REASON;
    };
    _Unwind_Backtrace(record, this);
}

std::string Error::Trace() const {
    std::string trace;
    size_t lines = 0;
    // Frame 0 is the constructor of `Error` itself. Frames without a symbol are skipped and don't
    // count towards the limit.
    for (size_t frame = 1; frame < frameCount_ && lines < kMostTraceLines; ++frame) {
        Dl_info info;
        if (!dladdr(frames_[frame], &info) || !info.dli_sname) continue;
        const std::string function = Demangle(info.dli_sname);
        trace += "\n    in " + function.substr(0, function.find('('));
        ++lines;
    }
    return trace;
}

void Errors::Report(std::string_view message, std::source_location place) {
    const std::string_view file = place.file_name();
    Record(fmt::format("{} ({}:{})", message, file.substr(file.rfind('/') + 1), place.line()));
}

void Errors::ReportCaught(std::string_view during) {
    try {
        // Rethrows the current exception to sort it by type, so this must run inside a catch
        // block; elsewhere it would terminate the program.
        throw;
    } catch (const Error& error) {
        Record(fmt::format("{}: {}{}", during, error.what(), error.Trace()));
    } catch (const std::exception& error) {
        Record(fmt::format("{}: {}", during, error.what()));
    } catch (...) {
        Record(fmt::format("{}: unknown exception", during));
    }
}

bool Errors::Any() {
    const std::lock_guard lock(reportsMutex);
    return !reports.empty();
}

std::vector<std::string> Errors::Kept() {
    const std::lock_guard lock(reportsMutex);
    return reports;
}

std::vector<std::string> Errors::Take() {
    const std::lock_guard lock(reportsMutex);
    return std::exchange(reports, {});
}

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

}  // namespace engine
