#include "apps/bench/Figure.h"

#include <algorithm>
#include <chrono>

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

double NanosecondsEach(int operations, const std::function<void()>& work) {
    constexpr double kBudgetSeconds = 0.3;
    constexpr size_t kLeastSamples = 5;
    std::vector<double> samples;
    for (double spent = 0; spent < kBudgetSeconds || samples.size() < kLeastSamples; spent += samples.back()) {
        samples.push_back(ElapsedSeconds(work));
    }
    std::ranges::sort(samples);
    return samples[samples.size() / 2] * 1e9 / operations;
}

}  // namespace bench
