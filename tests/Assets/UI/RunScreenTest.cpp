// The race-progress markers: 340 UI units from 25, the player taken one unit ahead and the
// opponent three units back, unclamped past the finish line.
#include "Assets/scripts/UI/Screen/RunScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/UI/CanvasGroup.h"

#include <gtest/gtest.h>

using Platform::GameObject;

TEST(RunScreen, TheMarkersFollowTheRacersAlongTheBar)
{
    Platform::World world(std::make_unique<Platform::VirtualClock>(0.05));
    GameObject& object = GameObject::Create("RunScreen");
    object.AddComponent<Platform::CanvasGroup>();
    RunScreen& run = object.AddComponent<RunScreen>();
    GameObject& playerMarker = GameObject::Create("Player", &object.GetTransform());
    GameObject& opponentMarker = GameObject::Create("Opponent", &object.GetTransform());
    run.m_playerPosRect =
        Platform::Handle<Platform::RectTransform>(&playerMarker.AddComponent<Platform::RectTransform>());
    run.m_opponentPosRect =
        Platform::Handle<Platform::RectTransform>(&opponentMarker.AddComponent<Platform::RectTransform>());
    Platform::Transform& player = GameObject::Create("PlayerRacer").GetTransform();
    Platform::Transform& opponent = GameObject::Create("OpponentRacer").GetTransform();
    run.SetFinishLine(99.f);

    struct Case
    {
        float playerZ, opponentZ, playerX, opponentX;
    };
    const Case cases[] = {
        {-1.f, 3.f, 25.f, 25.f},     // both at the start of the bar
        {49.f, 53.f, 195.f, 195.f},  // half way
        {99.f, 103.f, 365.f, 365.f}, // on the line: the bar's end
        {150.f, 0.f, 538.4f, 14.8f}, // past the line, and behind the start: not clamped
    };
    for (const Case& c : cases)
    {
        player.SetPosition(Platform::Vector3(0.f, 0.f, c.playerZ));
        opponent.SetPosition(Platform::Vector3(0.f, 0.f, c.opponentZ));
        run.UpdatePositionRect(player, opponent);
        EXPECT_NEAR(run.m_playerPosRect.Get()->AnchoredPosition().x, c.playerX, 1e-3f) << c.playerZ;
        EXPECT_NEAR(run.m_opponentPosRect.Get()->AnchoredPosition().x, c.opponentX, 1e-3f) << c.opponentZ;
        EXPECT_EQ(run.m_playerPosRect.Get()->AnchoredPosition().y, 0.f);
    }
}

TEST(RunScreen, TheNextLevelLabelIsOneMoreUpToTheLastLevel)
{
    struct Case
    {
        int32_t level;
        const char* next;
    };
    const Case cases[] = {
        {1, "2"}, {99999, "100000"}, {2147483646, "2147483647"}, {2147483647, "2147483647"}};
    for (const Case& c : cases)
        EXPECT_EQ(RunScreen::NextLevelText(c.level), c.next) << c.level;
}
