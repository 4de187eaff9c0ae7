#include "App/Racer/ProcessMemory.h"

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace ProcessMemory
{
long ResidentKiB()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    const bool read = std::fscanf(statm, "%ld %ld", &pages, &resident) == 2;
    std::fclose(statm);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return read && pageSize > 0 ? resident * (pageSize / 1024) : 0;
}

long HeapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}
} // namespace ProcessMemory
