#pragma once

#include <filesystem>

#include "playtest/TemporaryFolder.h"

/// An empty data folder for as long as it lives, so that no test ever touches a real profile.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

private:
    Playtest::TemporaryFolder folder;

public:
    const std::filesystem::path path;
};
