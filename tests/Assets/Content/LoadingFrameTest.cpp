/*
 * Boots the installed game on a render backend that puts nothing on a real screen, and compares
 * what is shown before and after the SDK finishes its init. While init is held back the preload
 * scene stays active, clearing to the sky colour. FinishInit then lets main take over within three
 * frames.
 */
#include "Assets/Content/GameContent.h"
#include "Assets/Content/Showcase.h"
#include "Assets/GameTestWorld.h"
#include "Platform/Render/NullRenderBackend.h"
#include "Platform/Render/RenderSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasRenderPass.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <memory>

TEST(LoadingFrame, TheFirstFrameShowsTheGamesNameOnItsBackgroundUntilMainLoads)
{
    GameTestWorld game;
    auto backend = std::make_unique<Platform::NullRenderBackend>(540, 960);
    // Taken before the move below: backend is null afterwards, while the object itself lives on in
    // the render system.
    Platform::NullRenderBackend& drawn = *backend;
    game.world->AddSystem<Platform::RenderSystem>(std::move(backend))
        .AddPass(std::make_unique<Platform::CanvasRenderPass>());
    GameContent::Install(*game.world);
    const Platform::Color background{Showcase::Palette::Sky[0], Showcase::Palette::Sky[1],
                                     Showcase::Palette::Sky[2], 1.f};
    // The SDK takes its time: the frame holds until configuration is ready.
    for (int frame = 0; frame < 30; ++frame)
    {
        game.Frame();
        ASSERT_EQ(game.world->ActiveScene(), "preload");
        EXPECT_EQ(drawn.ClearColor(), background) << "frame " << frame;
        EXPECT_FALSE(drawn.Items().empty()) << "frame " << frame;
    }
    // A text only counts when it sits under a Canvas; otherwise the pointer stays null and the
    // assert stops the test.
    const Platform::Text* name = nullptr;
    for (const Platform::Text* text : game.world->FindObjectsOfType<Platform::Text>())
        if (text->GetText() == "Racer" && text->GetGameObject().GetComponentInParent<Platform::Canvas>())
            name = text;
    ASSERT_NE(name, nullptr);

    game.sdk.FinishInit();
    game.Frames(3);
    EXPECT_EQ(game.world->ActiveScene(), "main");
    for (const Platform::Text* text : game.world->FindObjectsOfType<Platform::Text>())
        EXPECT_NE(text->GetText(), "Racer") << "the frame goes with its scene";
}
