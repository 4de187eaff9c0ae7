/*
 * Moves a belt texture by accumulating one vertical offset per physics step and writing it to the
 * belt's materials. The offset lives in the component, so the materials receive the same value and
 * stay in step.
 */
#include "Assets/scripts/Obstacles/Tapis_Roulant_TextureOffset.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"

#include <algorithm>

void Tapis_Roulant_TextureOffset::Start()
{
    PLATFORM_CHECK_DATA(tapisRoulantMats.size() >= 2,
                        "Belt " + GetGameObject().Name() + " lacks its two scrolled materials");
}

void Tapis_Roulant_TextureOffset::FixedUpdate()
{
    // With offsetYSpeed 0.5 and a step of 0.02 s, y drops by 0.01 each step; x keeps its value.
    textureOffset =
        Platform::Vector2(textureOffset.x, textureOffset.y - offsetYSpeed * Platform::Time::FixedDeltaTime());
    // Entries beyond the second are left alone, a shorter list is tolerated and null entries are
    // skipped.
    for (size_t i = 0; i < std::min<size_t>(2, tapisRoulantMats.size()); ++i)
        if (tapisRoulantMats[i])
            tapisRoulantMats[i]->SetTextureOffset(TextureProperty, textureOffset);
}
