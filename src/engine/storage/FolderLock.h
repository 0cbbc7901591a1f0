#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <sys/types.h>

/// One process's hold on a folder, for as long as this lives: every other process that asks for the same folder is
/// turned away. The kernel lets go of it when the process ends, so a kill never leaves a folder held.
class FolderLock {
public:
    /// The file in the folder that the lock is taken on. It holds the id of the process that took it last.
    static constexpr std::string_view FileName = "folder.lock";

    /// Another process holds the folder.
    struct InUse : std::runtime_error {
        InUse(std::filesystem::path folder, std::optional<pid_t> holder);

        std::filesystem::path folder;
        /// None where it can't be told.
        std::optional<pid_t> holder;
    };

    /// The folder may be written, but no lock can be taken on it: a link or a folder in the lock file's place, a file
    /// system that has no locks. Going on would let a second copy save over this one's progress.
    struct Unlockable : std::runtime_error {
        Unlockable(std::filesystem::path folder, int error);

        std::filesystem::path folder;
        int error;
    };

    /// Takes the folder, and makes it, durably, where it is missing. Throws `InUse`, or `Unlockable`. Where no lock
    /// file can be made because the folder may not be written, as a read-only one, it holds nothing and the process
    /// goes on: it can write nothing there either.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool Held() const { return file >= 0; }

private:
    /// One try at the lock file. Throws `InUse`. False where the file was replaced or removed meanwhile, and is to be
    /// tried again.
    bool TryFile(const std::filesystem::path& folder, const std::filesystem::path& path);

    int file = -1;
};
