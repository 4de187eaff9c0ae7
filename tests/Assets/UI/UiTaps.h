#pragma once
// Taps through the UI event system, as a finger would: down and up on the middle of an object's
// rectangle, so what is drawn on top there gets it.
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

class UiTaps
{
public:
    /// Adds the event system to a world that has none (tests run without a host).
    explicit UiTaps(Platform::World& world)
        : m_world(world), m_events(world.AddSystem<Platform::EventSystem>())
    {
    }

    void Tap(const Platform::GameObject& object)
    {
        const Platform::Vector2 at = object.GetComponent<Platform::RectTransform>()->ScreenRect().Center();
        m_events.PointerDown(1, at);
        m_events.PointerUp(1, at);
    }
    /// Taps the first active object of that name; fails the test when there is none.
    void Tap(const char* name)
    {
        Platform::GameObject* object = m_world.Find(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }

private:
    Platform::World& m_world;
    Platform::EventSystem& m_events;
};
