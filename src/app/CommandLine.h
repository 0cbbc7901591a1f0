#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/core/Math.h"

/// An unknown option or a bad value.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A program's arguments, read from left to right.
class CommandLine {
public:
    CommandLine(int argc, char** argv) : rest(argv + 1, argv + argc) {}

    /// Steps to the next option; false when there is none.
    bool Next();
    std::string_view Option() const { return option; }
    /// Takes the option's value. Throws `UsageError` when it has none.
    std::string_view Value();

    [[noreturn]] void RejectOption() const;
    [[noreturn]] void RejectValue(std::string_view expected) const;

    /// Runs a program's body and returns its exit status: 2 with the usage for a `UsageError`, 1 with one line for any
    /// other exception. Asked for `--help`, it prints the usage instead.
    int Run(std::string_view program, std::string_view usage, const std::function<int()>& body) const;

private:
    std::span<char*> rest;
    std::string_view option, value;
};

/// The options that the game and the playtest driver share.
struct GameOptions {
    std::filesystem::path dataFolder;    ///< empty for the usual one
    std::filesystem::path settingsFile;  ///< overrides keys of the shipped settings
    std::optional<glm::ivec2> size;

    /// Takes the current option, if it is one of these.
    bool Take(CommandLine& line);
};
