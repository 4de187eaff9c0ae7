#pragma once
// Scrolls the "_MainTex" offset of its renderer's material every physics step: a moving belt.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Renderer.h"

class ShowcaseConveyor final : public Platform::Component
{
public:
    float speed = 0.6f;
    void FixedUpdate() override
    {
        auto* r = GetGameObject().GetComponent<Platform::Renderer>();
        if (!r)
            return;
        Platform::Material& m = r->GetMaterial();
        const Platform::Vector2 o = m.GetTextureOffset("_MainTex");
        m.SetTextureOffset("_MainTex",
                           Platform::Vector2(o.x, o.y - speed * Platform::Time::FixedDeltaTime()));
    }
};
