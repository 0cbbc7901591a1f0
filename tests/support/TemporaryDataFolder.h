#pragma once

#include <filesystem>

/// An empty data folder for as long as it lives, so that no test ever touches a real profile.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    const std::filesystem::path path;
};
