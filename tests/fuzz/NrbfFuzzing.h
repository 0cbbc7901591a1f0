#pragma once

#include <random>
#include <string>
#include <vector>

#include "framework/save/Nrbf.h"

/// What the fuzzer and the suite's short mutation test share.
namespace NrbfFuzzing {

enum class Outcome { Refused, Accepted, Unstable };

/// The reader must refuse the bytes, or give a value that survives being written and read again.
inline Outcome Try(std::string_view bytes) {
    Nrbf::Root root;
    try {
        root = Nrbf::Read(bytes);
    } catch (const Nrbf::Error&) {
        return Outcome::Refused;
    }
    // Compared as bytes, since a NaN is not equal to itself.
    const std::string written = Nrbf::Write(root, "Library");
    return Nrbf::Write(Nrbf::Read(written), "Library") == written ? Outcome::Accepted : Outcome::Unstable;
}

inline std::vector<std::string> Seeds() {
    const Nrbf::Record record{"Some.Class", {{"i", 7}, {"b", true}, {"f", 1.5f}, {"d", 2.5}, {"s", "text"}, {"n", {}}}};
    std::vector<std::string> seeds{Nrbf::Write(record, "Library")};
    for (const Nrbf::Member& member : record.members) seeds.push_back(Nrbf::Write(member.value, "Library"));
    seeds.push_back(Nrbf::Write(std::string(200, 'x'), "Library"));
    return seeds;
}

/// One of the seeds after a few flips, cuts, splices and hostile lengths.
inline std::string Mutate(const std::vector<std::string>& seeds, std::mt19937& random) {
    const auto below = [&random](std::size_t limit) { return random() % limit; };
    const std::string hostile[] = {"\xff\xff\xff\x7f", "\xff\xff\xff\xff\x07", "\x80\x80\x80\x80\x80\x80"};

    std::string bytes = seeds[below(seeds.size())];
    for (std::size_t edits = 1 + below(4); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = below(bytes.size());
        const std::string& other = seeds[below(seeds.size())];
        switch (below(6)) {
            case 0: bytes[at] = static_cast<char>(bytes[at] ^ 1 << below(8)); break;
            case 1: bytes[at] = static_cast<char>(below(24)); break;  // the range of the record and type codes
            case 2: bytes.erase(at, 1 + below(8)); break;
            case 3: bytes.resize(at); break;
            case 4: bytes.replace(at, below(6), hostile[below(std::size(hostile))]); break;
            default: bytes.insert(at, other, below(other.size()), below(64)); break;
        }
    }
    return bytes;
}

}  // namespace NrbfFuzzing
