#pragma once
// The finite-state holder: writing a different state notifies the subscribers in subscription
// order with (new, previous) before the new state is stored, so `State()` still reads the
// previous state inside a notification. Subscribing is safe from any thread.
#include "Platform/Core/Delegate.h"

template <class T> class Fsm
{
public:
    /// Invoke(_NewState, _PreviousState).
    using StateChanged = typename Platform::Delegate<T, T>::Entry;

    explicit Fsm(T defaultState) : m_State(defaultState) {}

    T State() const { return m_State; }
    void SetState(T value)
    {
        if (!(m_State == value) && !OnStateChanged.Empty())
            OnStateChanged.Invoke(value, m_State);
        m_State = value;
    }

    void Subscribe(StateChanged callback) { OnStateChanged.Add(std::move(callback)); }
    void Unsubscribe(const StateChanged& callback) { OnStateChanged.Remove(callback); }
    template <class C> void Subscribe(C* listener, void (C::*method)(T, T)) { OnStateChanged.Add(listener, method); }
    template <class C> void Unsubscribe(C* listener, void (C::*method)(T, T)) { OnStateChanged.Remove(listener, method); }

    Platform::Delegate<T, T> OnStateChanged;
    T m_State;
};
