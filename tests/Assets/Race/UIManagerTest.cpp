/*
 * Checks which of two reward layouts UIManager switches on, for the four combinations of its two
 * test flags.
 */
#include "Assets/scripts/Race/UIManager.h"
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"

#include <gtest/gtest.h>

TEST(UIManager, PicksTheImprovedLayoutWhenEitherFlagIsSet)
{
    // Each row holds improveVisual, uiFinal and whether the improved layout is expected, which is
    // the two flags joined by "or".
    const bool cases[][3] = {
        {true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    for (const auto& c : cases)
    {
        GameTestWorld game;
        RemoteConfigLoader::ABTestingConfig.improveVisual = c[0];
        RemoteConfigLoader::ABTestingConfig.uiFinal = c[1];
        Platform::GameObject& classic = Platform::GameObject::Create("Classic");
        Platform::GameObject& improved = Platform::GameObject::Create("Improved");
        // Both layouts start hidden, so the one found active after the frame was switched on by
        // UIManager.
        classic.SetActive(false);
        improved.SetActive(false);
        UIManager& ui = Platform::GameObject::Create("UI").AddComponent<UIManager>();
        ui.m_classicRewardUi = Platform::Handle<Platform::GameObject>(&classic);
        ui.m_improveRewardUi = Platform::Handle<Platform::GameObject>(&improved);
        game.Frame();
        EXPECT_EQ(improved.ActiveSelf(), c[2]);
        EXPECT_EQ(classic.ActiveSelf(), !c[2]);
    }
}
