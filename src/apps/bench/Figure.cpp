#include "apps/bench/Figure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace bench {
namespace {

std::vector<Measurement>& Registry() {
    static std::vector<Measurement> registry;
    return registry;
}

}  // namespace

const std::vector<Measurement>& Measurement::All() { return Registry(); }

bool Measurement::Register(std::string_view commaSeparatedNames, Readings (*run)()) {
    Measurement measurement{.run = run};
    for (const std::string& name : engine::SplitNonEmpty(commaSeparatedNames, ','))
        measurement.names.push_back(engine::Trim(name));
    Registry().insert(std::ranges::upper_bound(Registry(), measurement.names, {}, &Measurement::names), measurement);
    return true;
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
    std::string dataFolder = std::filesystem::temp_directory_path() / "bowshot-bench-XXXXXX";
    if (!mkdtemp(dataFolder.data())) throw engine::Error("cannot create " + dataFolder);
    int channel[2];
    if (pipe(channel) != 0) throw engine::Error("cannot open a pipe to a measurement");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        setenv("XDG_DATA_HOME", dataFolder.c_str(), 1);
        std::vector<double> values;
        engine::Guard("a measurement", [&] { values = work(); });
        const auto bytes = static_cast<ssize_t>(values.size() * sizeof(double));
        const bool written = write(channel[1], values.data(), bytes) == bytes;
        std::_Exit(written && !engine::Errors::Any() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    close(channel[1]);
    std::vector<double> values;
    double value = 0;
    while (read(channel[0], &value, sizeof value) == sizeof value) values.push_back(value);
    close(channel[0]);
    int status = 0;
    const bool succeeded = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    std::filesystem::remove_all(dataFolder);
    if (!succeeded || values.empty()) throw engine::Error("a measurement in a child process failed");
    return values;
}

double NanosecondsEach(int operations, const std::function<void()>& work) {
    constexpr double kBudgetSeconds = 0.3;
    constexpr size_t kLeastSamples = 5;
    std::vector<double> samples;
    for (double spent = 0; spent < kBudgetSeconds || samples.size() < kLeastSamples; spent += samples.back()) {
        samples.push_back(ElapsedSeconds(work));
    }
    return Median(std::move(samples)) * 1e9 / operations;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

std::vector<double> MeanAndWorst(std::vector<double> frames) {
    std::ranges::sort(frames);
    double total = 0;
    for (const double frame : frames) total += frame;
    const auto percentile99 = static_cast<size_t>(static_cast<double>(frames.size()) * 0.99);
    return {total / static_cast<double>(frames.size()), frames[std::min(percentile99, frames.size() - 1)]};
}

}  // namespace bench
