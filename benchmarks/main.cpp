/*
 * Runs the program's own measurements and then the registered benchmarks. With no argument, the
 * program starts itself again once for each measurement, passing its name, and the child takes the
 * path that runs just that one. Exit statuses carry the outcome back to the parent.
 */
#include <array>
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Figures.h"

namespace {

struct Measurement {
    const char* name;
    const char* heading;
    void (*run)();
};

constexpr std::array Measurements{
    Measurement{"strokes", "The longest stroke, from the lifted finger to arms", Figures::Strokes},
    Measurement{"campaign", "Every level, undrawn, in processor time", Figures::Campaign},
    Measurement{"drawn", "Drawn at 540x960, in wall time", Figures::Drawn},
    Measurement{"window", "In a window, with sound", Figures::InAWindow},
    Measurement{"rebuild", "The build", Figures::Rebuild},
};

void PrintUsage() {
    fmt::print("usage: benchmarks [NAME | --benchmark_filter=PATTERN]\n\n");
    for (const Measurement& each : Measurements) fmt::print("  {:10}{}\n", each.name, each.heading);
    fmt::print(
        "\nWith no argument it measures all of these, and then the engine's parts, which a filter chooses among.\n");
}

// True only if the child was started and ended normally with status 0. If the fork fails, `status`
// keeps its -1, which counts as a failure.
bool RunApart(const Measurement& measurement) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const pid_t child = fork();
    if (child == 0) {
        execl(self.c_str(), self.c_str(), measurement.name, nullptr);
        // Reached only if `execl` fails. `_Exit` skips the exit handlers and the output buffers
        // that were copied from the parent.
        std::_Exit(1);
    }
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    return status == 0;
}

// An exception becomes a line of text and status 1, so that the parent can go on with the next
// measurement.
int RunHere(const Measurement& measurement) try {
    fmt::print("{}\n", measurement.heading);
    measurement.run();
    return 0;
} catch (const std::exception& error) {
    fmt::print("  not measured: {}\n", error.what());
    return 1;
}

}  // namespace

void Figures::AtMost(std::string_view name, double measured, double budget, std::string_view unit) {
    // A missed budget is only printed; it doesn't change the exit status.
    fmt::print("  {:56}{:8.2f} {:7}at most {}{}\n", name, measured, unit, budget, measured > budget ? "  MISSED" : "");
}

void Figures::Note(std::string_view name, double measured, std::string_view unit) {
    fmt::print("  {:56}{:8.2f} {}\n", name, measured, unit);
}

int main(int argc, char** argv) {
    // Lines go out as they end, even into a pipe, so that the output of parent and children stays
    // in order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    bool allRan = true;
    for (const Measurement& measurement : Measurements) {
        // `&=` doesn't short-circuit, so a failure doesn't keep the later measurements from
        // running.
        if (argc == 1) allRan &= RunApart(measurement);
        if (argc == 2 && std::string_view(argv[1]) == measurement.name) return RunHere(measurement);
    }

    benchmark::Initialize(&argc, argv, PrintUsage);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return allRan ? 0 : 1;
}
