#pragma once

#include <string>

/// Words of praise.
class PerfectMessages {
public:
    // TODO: the rotating list, translated.
    static std::string GetPerfectMessage() { return "great"; }
};
