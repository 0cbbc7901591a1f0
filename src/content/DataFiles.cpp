/*
 * Loads tables from the data folder and keeps a record of the names asked for. `CheckAllRead`
 * compares that record with the files on disk, so it must run after every section has loaded its
 * tables.
 */
#include "content/DataFiles.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/Files.h"

namespace DataFiles {
namespace {

constexpr std::string_view Folder = "data";

struct Record {
    std::mutex lock;
    std::set<std::string, std::less<>> read;
};

Record& Reads() {
    static Record record;
    return record;
}

}  // namespace

Table Load(std::string_view name) {
    {
        Record& record = Reads();
        const std::lock_guard guard(record.lock);
        // Noted before loading, with its extension, as `CheckAllRead` looks for file names. The
        // lock is let go before the file is parsed, so loads don't wait for one another.
        record.read.emplace(name);
    }
    return Table::Load(fmt::format("{}/{}", Folder, name));
}

void CheckAllRead() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(Files::AssetsFolder() / Folder)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
    }
    // A directory is listed in no set order; sorting makes the same file be reported each time.
    std::ranges::sort(files);
    Record& record = Reads();
    const std::lock_guard guard(record.lock);
    for (const std::string& file : files) {
        if (!record.read.contains(file)) {
            throw TableError(fmt::format("{}/{}: expected a section that the start builds to read it", Folder, file));
        }
    }
}

}  // namespace DataFiles
