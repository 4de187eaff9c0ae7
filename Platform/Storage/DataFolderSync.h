#pragma once
// Makes a save that was just renamed into place outlive the program. On a desktop the rename
// reaches the disk (the folder is flushed); in a browser the data folder lives in memory and is
// copied out to the page's IndexedDB.
#include <string>

namespace Platform::DataFolderSync
{
/// After `path` was renamed over the old file; best effort: a failure does not undo the save.
void AfterRename(const std::string& path);
} // namespace Platform::DataFolderSync
