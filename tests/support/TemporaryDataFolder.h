#pragma once

#include <filesystem>

#include "playtest/TemporaryFolder.h"

/// An empty data folder for as long as it lives, so that no test ever touches a real profile.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();

private:
    Playtest::TemporaryFolder folder;

public:
    const std::filesystem::path path;
};
