#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace host {
class Host;
}

namespace bench {

/// What a measurement returns: one value for each of its names.
struct Readings {
    Readings(double value) : values{value} {}
    Readings(std::initializer_list<double> several) : values(several) {}
    Readings(std::vector<double> several) : values(std::move(several)) {}

    std::vector<double> values;
};

/// One run that yields one or more named figures. Declare it with FIGURE.
struct Measurement {
    std::vector<std::string> names;
    Readings (*run)();

    /// In order of name.
    static const std::vector<Measurement>& All();
    static bool Register(std::string_view commaSeparatedNames, Readings (*run)());
};

/// What `InTurns` gives: the median over the rounds of each value of either run, and of the rounds' ratios of the
/// measured run's first value to the reference's.
struct InTurnsMedians {
    std::vector<double> reference;
    std::vector<double> measured;
    double ratio = 0;
};

/// Where the run keeps its measurements' folders: a folder of its own in the temporary folder, which goes with
/// everything in it when the run ends or is stopped. Set once, before the first measurement.
void SetScratchRoot(std::string folder);
/// Makes an empty folder named after `prefix` under the run's folder, and returns its path.
std::string NewScratchFolder(std::string_view prefix);
/// Forks; a stop of the run by a signal ends the child and waits for it before the run's folder is removed.
pid_t ForkChild();
/// Waits for a child of `ForkChild`, and returns its status as waitpid tells it, or -1 where waiting failed.
int WaitForChild(pid_t child);
/// The text of a figure's value: to the thousandth, and to four significant digits where those are finer.
std::string FigureText(double value);
/// Whether `name` is one of the figures that `filter`, a regular expression found anywhere in the name, asks for.
bool IsAskedFor(const std::string& name, const std::string& filter);

/// How long one call of `work` takes. Never inlined, so that a profiler can count what it times by its name.
[[gnu::noinline]] double ElapsedSeconds(const std::function<void()>& work);
/// The processor time that one call of `work` takes on this thread, which other programs' load mostly leaves alone.
double ThreadSeconds(const std::function<void()>& work);
/// Runs `work` in a child process with an empty data folder of its own, and returns its values.
std::vector<double> InChildProcess(const std::function<std::vector<double>()>& work);
/// Runs `work` in a child process, which ends without the parent's clean-up, and returns the bytes that it returned;
/// nothing where it failed. `what` names the work in its errors.
std::optional<std::string> ChildOutput(const std::string& what, const std::function<std::string()>& work);
/// The median over many calls of `work`, divided by the number of operations that each call performs.
double NanosecondsEach(int operations, const std::function<void()>& work);
/// Runs `reference` and then `measured` in each of `rounds`, each in a child process of its own, so that a change in
/// the machine's load falls on both alike.
InTurnsMedians InTurns(int rounds, const std::function<std::vector<double>()>& reference,
                       const std::function<std::vector<double>()>& measured);
/// How many frames a frame figure times once its warm-up is over, the same in every mode, so that the figures and
/// their ratios compare like with like.
inline constexpr int kMeasuredFrames = 300;
/// Steps `host` through `seconds` of game time; `afterEachStep`, when given, runs after every step.
void StepFor(host::Host& host, float seconds, const std::function<void()>& afterEachStep = {});
/// Steps `host` until `condition` holds; throws, naming `what` was awaited, once `limitSeconds` of game time have
/// passed without it.
void StepUntil(host::Host& host, const std::function<bool()>& condition, float limitSeconds, const char* what);
/// The processor time on this thread of each of `kMeasuredFrames` calls of `frame`, in milliseconds; `between`, when
/// given, runs untimed after each.
std::vector<double> TimedFrames(const std::function<void()>& frame, const std::function<void()>& between = {});
/// The mean of `values`, added up in their order.
double Mean(const std::vector<double>& values);
/// The middle one of `samples`; of an even count, the higher of the two in the middle.
double Median(std::vector<double> samples);
/// The mean of the times of `frames` and the 99th percentile of them, in that order.
std::vector<double> MeanAndWorst(std::vector<double> frames);

}  // namespace bench

/// Defines a measurement. It runs in a process of its own with an empty data folder, so it may boot the game.
///
///     FIGURE(boot_ms) { return ElapsedSeconds(Boot) * 1000; }
///     FIGURE(frame_mean_ms, frame_worst_ms) { ...; return {mean, worst}; }
#define FIGURE(first, ...)                                                                                           \
    static ::bench::Readings Measure_##first();                                                                      \
    static const bool first##_registered = ::bench::Measurement::Register(#first "," #__VA_ARGS__, Measure_##first); \
    static ::bench::Readings Measure_##first()
