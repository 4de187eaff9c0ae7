/*
 * Checks that a conveyor's texture offset falls by the same amount in each physics step and that
 * both belt materials receive it, before and after a target hit reverses the belt.
 */
#include "Assets/scripts/Obstacles/Tapis_Roulant_TextureOffset.h"
#include "ObstacleFixture.h"

#include "Assets/scripts/Obstacles/Tapis_Roulant.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"

TEST_F(ObstacleFixture, TheBeltTextureScrollsEveryPhysicsStepOnBothMaterialsWhateverTheBeltsState)
{
    Tapis_Roulant& belt = Place<Tapis_Roulant>("Conveyor_Player");
    auto* scroll = belt.tapisTrans.Get()->GetGameObject().GetComponent<Tapis_Roulant_TextureOffset>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->tapisRoulantMats.size(), 2u);
    ASSERT_GT(scroll->offsetYSpeed, 0.f);
    // 0.02 is the physics step in seconds, so a speed of 0.5 would move the offset by 0.01 per
    // step.
    const float perStep = scroll->offsetYSpeed * 0.02f;
    // Measures from the offset found on entry, so it can run again mid-scroll.
    auto check = [&](int steps)
    {
        const float y0 = scroll->TextureOffset().y;
        Frames(steps);
        EXPECT_NEAR(scroll->TextureOffset().y, y0 - perStep * float(steps), 1e-4f);
        EXPECT_FLOAT_EQ(scroll->TextureOffset().x, 0.f);
        for (const auto& material : scroll->tapisRoulantMats)
            EXPECT_EQ(material->GetTextureOffset(Tapis_Roulant_TextureOffset::TextureProperty),
                      scroll->TextureOffset());
    };
    check(10);
    HitTarget(belt); // reversed: the mirrored visual, not the scroll, turns the texture round
    check(10);
}
