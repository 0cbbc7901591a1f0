#pragma once

#include <string_view>

#include "engine/storage/Table.h"

/// The tables of `assets/data/`. Content reads them through here, so that the start can tell a file that no section
/// read: one added with no section for it, or whose section the start no longer builds.
namespace DataFiles {

/// `DataFiles::Load("levels.json")`.
Table Load(std::string_view name);

/// Throws `TableError` for the first file of the folder that nothing has read.
void CheckAllRead();

}  // namespace DataFiles
