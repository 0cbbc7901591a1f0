// Fuzzes the reader of save files.
//
// With any compiler, on its own mutations:   nrbf_fuzzer [INPUTS [SEED]]
// With libFuzzer:   clang++ -std=c++20 -DLIBFUZZER -fsanitize=fuzzer,address,undefined -Isrc -Itests
//                           tests/fuzz/NrbfFuzzer.cpp src/framework/save/Nrbf.cpp

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/NrbfFuzzing.h"

namespace {
long accepted = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const NrbfFuzzing::Outcome outcome = NrbfFuzzing::Try({reinterpret_cast<const char*>(data), size});
    if (outcome == NrbfFuzzing::Outcome::Unstable) std::abort();
    accepted += outcome == NrbfFuzzing::Outcome::Accepted;
    return 0;
}

#ifndef LIBFUZZER
int main(int argc, char** argv) {
    const long inputs = argc > 1 ? std::atol(argv[1]) : 1'000'000;
    std::mt19937 random(argc > 2 ? std::atol(argv[2]) : 1);
    const std::vector<std::string> seeds = NrbfFuzzing::Seeds();
    for (long i = 0; i < inputs; ++i) {
        const std::string bytes = NrbfFuzzing::Mutate(seeds, random);
        // In a block of exactly its size, so that the sanitizer sees a read one byte too far.
        const std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(exact.data(), exact.size());
    }
    std::printf("%ld inputs, %ld accepted, no fault\n", inputs, accepted);
}
#endif
