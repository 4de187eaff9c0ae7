#include "Platform/Storage/DataFolderSync.h"

#include <emscripten/emscripten.h>

namespace Platform::DataFolderSync
{
namespace
{
// The page's script keeps one copy to IndexedDB running at a time (DataFolder.js).
EM_JS(void, SyncDataFolderOut, (), {
    if (Module['syncDataFolder'])
        Module['syncDataFolder']();
});
} // namespace

void AfterRename(const std::string&)
{
    SyncDataFolderOut();
}
} // namespace Platform::DataFolderSync
