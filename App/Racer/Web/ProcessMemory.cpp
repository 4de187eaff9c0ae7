#include "App/Racer/ProcessMemory.h"

#include <malloc.h>

namespace ProcessMemory
{
// A page has no resident size to read.
long ResidentKiB()
{
    return 0;
}

long HeapInUseKiB()
{
    const struct mallinfo info = mallinfo();
    return static_cast<long>(info.uordblks / 1024);
}
} // namespace ProcessMemory
