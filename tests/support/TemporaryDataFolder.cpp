#include "support/TemporaryDataFolder.h"

#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"

TemporaryDataFolder::TemporaryDataFolder() : path(folder.Path()) {
    Files::UseDataFolder(path);
    Preferences::Unload();
}

// A save still on its way would find its folder gone.
TemporaryDataFolder::~TemporaryDataFolder() { Files::Flush(); }
