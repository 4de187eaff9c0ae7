#pragma once
// Within one frame only the last position of a run of moves matters: a queue of pointer events
// keeps one move per run, whoever keeps the queue (Input, a recording).
#include "Platform/Input/PointerEvent.h"

#include <vector>

namespace Platform
{
/// When the last event of `event`'s finger in `queue` is a move, takes `event`'s position into it
/// and returns true; false (nothing changed) for any other event or queue.
bool MergeMove(std::vector<PointerEvent>& queue, const PointerEvent& event);
} // namespace Platform
