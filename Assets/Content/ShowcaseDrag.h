#pragma once
// Turns its object about Y as a finger drags across the scene (not over the UI), and logs each
// drag's start and its displacement in screen pixels, so a run driven from outside can follow it.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"

#include <cmath>
#include <string>

class ShowcaseDrag final : public Platform::Component
{
public:
    float degreesPerPixel = 0.5f;

    void Update() override
    {
        for (const Platform::Touch& t : Platform::Input::Touches())
        {
            if (t.phase == Platform::TouchPhase::Began)
            {
                if (m_finger < 0 && !Platform::Input::IsPointerOverUI(t.fingerId))
                {
                    m_finger = t.fingerId;
                    m_start = t.position;
                    Platform::Log::Info("Showcase: drag began");
                }
                continue;
            }
            if (t.fingerId != m_finger)
                continue;
            Platform::Transform& transform = GetGameObject().GetTransform();
            Platform::Vector3 euler = transform.LocalEulerAngles();
            euler.y -= t.deltaPosition.x * degreesPerPixel;
            transform.SetLocalEulerAngles(euler);
            if (t.phase == Platform::TouchPhase::Ended)
            {
                const Platform::Vector2 d = t.position - m_start;
                Platform::Log::Info("Showcase: dragged " + std::to_string(std::lround(d.x)) + " " +
                                    std::to_string(std::lround(d.y)));
                m_finger = -1;
            }
        }
    }
    void OnDisable() override { m_finger = -1; }

private:
    int m_finger = -1;
    Platform::Vector2 m_start{0.f, 0.f};
};
