/*
 * Searches a queue from its newest end, so a move is absorbed only by the same finger's last
 * event.
 */
#include "Platform/Input/MoveMerge.h"

namespace Platform
{
bool MergeMove(std::vector<PointerEvent>& queue, const PointerEvent& event)
{
    if (event.phase != PointerPhase::Move)
        return false;
    for (auto it = queue.rbegin(); it != queue.rend(); ++it)
        if (it->pointerId == event.pointerId)
        {
            // Stopping here keeps presses and releases between the moves around them.
            if (it->phase != PointerPhase::Move)
                return false;
            it->position = event.position;
            return true;
        }
    return false;
}
} // namespace Platform
