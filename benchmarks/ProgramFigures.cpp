// What the program costs to build.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "Figures.h"

// Building happens twice: once untimed to bring everything up to date, then again after the touch.
void Figures::Rebuild() {
    const auto build = [] {
        if (std::system(BUILD_COMMAND " > /dev/null") != 0) throw std::runtime_error("the build failed");
    };
    build();
    // Set after the first build, so that only the timed one is kept from the cache.
    setenv("CCACHE_DISABLE", "1", 1);
    std::filesystem::last_write_time(SOURCE_FOLDER "/src/race/flow/GameManager.cpp", std::chrono::file_clock::now());
    const auto began = std::chrono::steady_clock::now();
    build();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    AtMost("rebuild after touching GameManager.cpp, with no cache", took.count(), 10, "s");
}
