#pragma once
// Event channels: shared data assets carrying one multicast callback list. Raising invokes every
// listener synchronously in subscription order; raising an empty channel does nothing.
// GeneralEvent<> carries no payload; GeneralEvent<T> carries one T.
#include "Platform/Core/Delegate.h"

template <class T = void> class GeneralEvent
{
public:
    virtual ~GeneralEvent() = default;
    Platform::Delegate<T> EventGeneral;
};

template <> class GeneralEvent<void>
{
public:
    virtual ~GeneralEvent() = default;
    Platform::Delegate<> EventGeneral;
};
