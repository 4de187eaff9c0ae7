#pragma once
// The app files a run starts from, as a recording keeps them: every regular file of the data
// folder but the SDK's event log (a log the game never reads, growing with every run) and the
// folder's lock.
#include "Platform/Host/Session.h"
#include "Platform/Storage/Result.h"

#include <string>
#include <vector>

namespace SavedFiles
{
/// The files of `directory`, by name; the reason when one cannot be read.
Platform::Result<std::vector<Platform::Session::File>> Capture(const std::string& directory);
/// Whether `directory` is missing or holds nothing: what a replay writes its files into.
bool IsEmptyOrMissing(const std::string& directory);
/// Writes each file into `directory` (each replaced whole); a lock or log among them is left out.
Platform::Result<void> Restore(const std::vector<Platform::Session::File>& files,
                               const std::string& directory);
} // namespace SavedFiles
