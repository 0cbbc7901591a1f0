#pragma once

#include <deque>
#include <string>

/// Words of praise, taken in turn.
class PerfectMessages {
public:
    static std::string GetPerfectMessage();

private:
    static std::deque<std::string> perfectMessages;
};
