/*
 * Each frame copies the renderer's override block, changes one value in it and writes it back.
 */
#pragma once
// Pulses "_Alpha" on its renderer through the per-renderer overrides (shared material untouched).
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Renderer.h"

#include <cmath>

class ShowcaseFade final : public Platform::Component
{
public:
    // Seconds for one full pulse; it divides the time, so it must not be zero.
    float period = 2.f;
    void Update() override
    {
        auto* r = GetGameObject().GetComponent<Platform::Renderer>();
        if (!r)
            return;
        Platform::MaterialPropertyBlock block;
        // Read first, so that other overrides already on the renderer survive the write below.
        r->GetPropertyBlock(block);
        const float t = static_cast<float>(Platform::Time::GameTime()) / period;
        // Swings between 0.05 and 0.65; with a period of 2 the peak comes at 0.5 s and the low at
        // 1.5 s.
        block.SetFloat("_Alpha", 0.35f + 0.3f * std::sin(t * 6.2831853f));
        r->SetPropertyBlock(block);
    }
};
