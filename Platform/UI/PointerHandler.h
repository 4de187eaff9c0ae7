#pragma once
// Implemented by components that react to pointers on the UI. The event system sends each event
// to the first object, from the hit graphic upwards, that has a handler.
#include "Platform/UI/PointerEventData.h"

namespace Platform
{
class PointerHandler
{
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Up on the same object that received the down.
    virtual void OnPointerClick(const PointerEventData&) {}
};
} // namespace Platform
