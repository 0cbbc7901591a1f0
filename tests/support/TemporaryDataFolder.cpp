#include "support/TemporaryDataFolder.h"

#include "engine/storage/Files.h"
#include "engine/storage/Guid.h"
#include "engine/storage/Preferences.h"
#include "framework/save/BinaryPrefs.h"

TemporaryDataFolder::TemporaryDataFolder()
    : path(std::filesystem::temp_directory_path() / ("tarnhollow-test-" + Guid::New().ToString())) {
    Files::UseDataFolder(path);
    Preferences::Unload();
    MorvekPackages::Tech::BinaryPrefs::SetDataToSave(std::nullopt);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}
