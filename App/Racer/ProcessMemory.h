#pragma once
// The memory of this process, for the autoplay's per-level line; 0 where the platform cannot tell.
namespace ProcessMemory
{
/// Resident memory in KiB.
long ResidentKiB();
/// Bytes the allocator hands out now, in KiB: unlike the resident size it does not keep what a
/// fragmented heap cannot give back, so a real build-up shows here first.
long HeapInUseKiB();
} // namespace ProcessMemory
