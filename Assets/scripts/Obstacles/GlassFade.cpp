/*
 * Fades a material frame by frame along a smooth curve and then deactivates the broken model. Run
 * counts the remaining time down and asks AlphaAt for the opacity at each step.
 */
#include "Assets/scripts/Obstacles/GlassFade.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Time.h"

namespace GlassFade
{
float AlphaAt(float _remaining)
{
    const float t = Platform::Math::Clamp01(_remaining / Duration);
    // Smoothstep eases both ends: with 0.375 s left t is 0.5, giving 0.6 * 0.25 * 2 = 0.3.
    return StartAlpha * t * t * (3.f - 2.f * t);
}

// Parameters are taken by value because the routine outlives the call that starts it.
Platform::Routine Run(std::shared_ptr<Platform::Material> _material,
                      Platform::Handle<Platform::GameObject> _brokenModel)
{
    for (float t = Duration; t > 0.f; t -= Platform::Time::DeltaTime())
    {
        if (_material)
            _material->SetFloat("_Alpha", AlphaAt(t));
        co_await Platform::NextFrame();
    }
    if (Platform::GameObject* broken = _brokenModel.Get())
        broken->SetActive(false);
}
} // namespace GlassFade
