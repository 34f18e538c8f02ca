/*
 * Keeps the list of measurements that FIGURE fills while the program starts, and supplies what
 * they measure with: clocks, medians, stepping of a host and child processes. A comparison goes
 * down through layers: InTurns calls InChildProcess for each run, which calls ChildOutput, and the
 * doubles come back through a pipe as raw bytes. ForkChild and WaitForChild work as a pair, since
 * the first registers the child to be stopped with the run and the second takes it off again.
 */
#include "apps/bench/Figure.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <regex>

#include <sys/wait.h>
#include <unistd.h>

#include "apps/host/Host.h"
#include "apps/host/TemporaryFolder.h"
#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace bench {
namespace {

std::string& ScratchRoot() {
    static std::string root;
    return root;
}

// A static inside the function, since FIGURE registers from the initializers of other source
// files, whose order against this one's is not fixed; the first call builds the vector.
std::vector<Measurement>& Registry() {
    static std::vector<Measurement> registry;
    return registry;
}

}  // namespace

const std::vector<Measurement>& Measurement::All() { return Registry(); }

bool Measurement::Register(std::string_view commaSeparatedNames, Readings (*run)()) {
    Measurement measurement{.run = run};
    // FIGURE puts a comma after the first name even when it is the only one, so `boot_ms` arrives
    // as `boot_ms,` and the empty piece has to be dropped.
    for (const std::string& name : engine::SplitNonEmpty(commaSeparatedNames, ','))
        measurement.names.push_back(engine::Trim(name));
    // Inserting at the upper bound keeps the list sorted by name, whatever order the initializers
    // run in.
    Registry().insert(std::ranges::upper_bound(Registry(), measurement.names, {}, &Measurement::names), measurement);
    return true;
}

void SetScratchRoot(std::string folder) { ScratchRoot() = std::move(folder); }

std::string NewScratchFolder(std::string_view prefix) {
    const std::filesystem::path under =
        ScratchRoot().empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(ScratchRoot());
    std::string folder = (under / prefix).string() + "-XXXXXX";
    if (!mkdtemp(folder.data())) throw engine::Error("cannot create " + folder);
    return folder;
}

pid_t ForkChild() {
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0) {
        host::LeaveCleanUpToParent();
    } else if (child > 0) {
        host::StopOnSignal(child);
    }
    return child;
}

int WaitForChild(pid_t child) {
    int status = 0;
    pid_t ended = -1;
    do {
        ended = waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // Only after the wait, for the number of a child that has been waited for may be given to
    // another process.
    host::NoLongerStop(child);
    return ended == child ? status : -1;
}

std::string FigureText(double value) {
    constexpr int kSignificant = 4;
    constexpr int kLeastDecimals = 3;
    int decimals = kLeastDecimals;
    if (value != 0 && std::isfinite(value)) {
        const int leadingDigit = static_cast<int>(std::floor(std::log10(std::abs(value))));
        // 0.0123456 has its leading digit at -2, which gives 5 decimals and 0.01235; 1234.5 would
        // need none but keeps the least 3, and the zeros are cut below.
        decimals = std::max(kLeastDecimals, kSignificant - 1 - leadingDigit);
    }
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // Negative zero is printed as -0.000 and has been trimmed to -0 by now.
    if (text == "-0") text = "0";
    return text;
}

bool IsAskedFor(const std::string& name, const std::string& filter) {
    return std::regex_search(name, std::regex(filter, std::regex::ECMAScript));
}

double ElapsedSeconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ThreadSeconds(const std::function<void()>& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

std::vector<double> InChildProcess(const std::function<std::vector<double>()>& work) {
    const std::string dataFolder = NewScratchFolder("data");
    const std::optional<std::string> told = ChildOutput("a measurement", [&] {
        setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        const std::vector<double> values = work();
        return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double));
    });
    std::filesystem::remove_all(dataFolder);
    // Two doubles come as 16 bytes. No values at all count as a failure, whether the child failed
    // or `work` returned none.
    std::vector<double> values(told ? told->size() / sizeof(double) : 0);
    if (values.empty()) throw engine::Error("a measurement in a child process failed");
    std::memcpy(values.data(), told->data(), values.size() * sizeof(double));
    return values;
}

std::optional<std::string> ChildOutput(const std::string& what, const std::function<std::string()>& work) {
    int channel[2];
    if (pipe(channel) != 0) throw engine::Error("cannot open a pipe to " + what);
    const pid_t child = ForkChild();
    if (child == 0) {
        close(channel[0]);
        std::string told;
        engine::Guard(what, [&] { told = work(); });
        const bool written = write(channel[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        // `_Exit` skips the destructors and exit handlers that the child inherited. A recorded
        // error fails the child even when all its bytes were written.
        std::_Exit(written && !engine::Errors::Any() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // The parent's copy of the writing end has to go, or the read below would never see the end of
    // the data.
    close(channel[1]);
    std::string text;
    char bytes[4096];
    // Read to the end before waiting: a child with more to tell than the pipe holds blocks until
    // it is read, and waiting first would hang both.
    for (ssize_t count; (count = read(channel[0], bytes, sizeof bytes)) > 0;) text.append(bytes, count);
    close(channel[0]);
    if (child <= 0 || WaitForChild(child) != 0) return std::nullopt;
    return text;
}

InTurnsMedians InTurns(int rounds, const std::function<std::vector<double>()>& reference,
                       const std::function<std::vector<double>()>& measured) {
    std::vector<std::vector<double>> referenceRuns, measuredRuns;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        referenceRuns.push_back(InChildProcess(reference));
        measuredRuns.push_back(InChildProcess(measured));
        // Paired within the round, so a slowdown that doubles both times leaves the ratio alone:
        // 12 over 10 and 24 over 20 are both 1.2.
        ratios.push_back(measuredRuns.back()[0] / referenceRuns.back()[0]);
    }
    const auto medians = [](const std::vector<std::vector<double>>& runs) {
        std::vector<double> each;
        for (size_t value = 0; value < runs.front().size(); ++value) {
            std::vector<double> samples;
            for (const std::vector<double>& run : runs) samples.push_back(run.at(value));
            each.push_back(Median(std::move(samples)));
        }
        return each;
    };
    return {medians(referenceRuns), medians(measuredRuns), Median(std::move(ratios))};
}

double NanosecondsEach(int operations, const std::function<void()>& work) {
    constexpr double kBudgetSeconds = 0.3;
    constexpr size_t kLeastSamples = 5;
    std::vector<double> samples;
    // Both conditions must be met: work of 0.1 s is run five times though the budget is gone
    // sooner, work of 1 ms about 300 times.
    for (double spent = 0; spent < kBudgetSeconds || samples.size() < kLeastSamples; spent += samples.back()) {
        samples.push_back(ElapsedSeconds(work));
    }
    return Median(std::move(samples)) * 1e9 / operations;
}

void StepFor(host::Host& host, float seconds, const std::function<void()>& afterEachStep) {
    for (float now = 0; now < seconds; now += host::Host::kStepSeconds) {
        host.Step();
        if (afterEachStep) afterEachStep();
    }
}

void StepUntil(host::Host& host, const std::function<bool()>& condition, float limitSeconds, const char* what) {
    // The condition is looked at before the first step, and each time before the limit, so one met
    // on the last step still counts.
    for (float waited = 0; !condition(); waited += host::Host::kStepSeconds) {
        if (waited > limitSeconds) throw engine::Error(fmt::format("the game never reached {}", what));
        host.Step();
    }
}

std::vector<double> TimedFrames(const std::function<void()>& frame, const std::function<void()>& between) {
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    for (int count = 0; count < kMeasuredFrames; ++count) {
        frames.push_back(ThreadSeconds(frame) * 1000);
        if (between) between();
    }
    return frames;
}

double Mean(const std::vector<double>& values) {
    double total = 0;
    for (const double value : values) total += value;
    return total / static_cast<double>(values.size());
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

std::vector<double> MeanAndWorst(std::vector<double> frames) {
    std::ranges::sort(frames);
    // Of 300 sorted frames this is index 297, which leaves two above it.
    const auto percentile99 = static_cast<size_t>(static_cast<double>(frames.size()) * 0.99);
    return {Mean(frames), frames[std::min(percentile99, frames.size() - 1)]};
}

}  // namespace bench
