#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "game/core/save/SaveSystem.h"
#include "playtest/Driver.h"

namespace {

/// From building the scene to the menu, on a first start and without drawing.
void StartUp(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) Playtest::Driver().RunToMenu();
}

void MenuFrame(benchmark::State& state) {
    Playtest::Driver driver;
    driver.RunToMenu();
    driver.Run(1.0f);
    const std::uint64_t before = Bench::Allocations();
    for ([[maybe_unused]] auto frame : state) driver.Step();
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

/// Outside a frame, so each save replaces its file.
void SaveStatistics(benchmark::State& state) {
    Playtest::Driver driver;
    driver.RunToMenu();
    for ([[maybe_unused]] auto save : state) MyScript::SaveSystem::Save<MyScript::StatisticData>();
}

BENCHMARK(StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SaveStatistics)->Unit(benchmark::kMicrosecond);

} // namespace
