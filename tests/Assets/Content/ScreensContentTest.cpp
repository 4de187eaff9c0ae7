// The screens' layout over the real main scene, as a player sees it: the race's top bar leaves
// the targets ahead visible, the end cards hold their rows, and the win and menu labels stay apart.
#include "Assets/GameTestWorld.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/BumperTrack.h"
#include "Assets/scripts/Obstacles/CanonBlast.h"
#include "Assets/scripts/Obstacles/Crane.h"
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Assets/scripts/Obstacles/Hammer.h"
#include "Assets/scripts/Obstacles/Jumper.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/UI/Screen/LoseScreen.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Assets/scripts/UI/Screen/WinScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{
bool Overlap(const Platform::UiRect& a, const Platform::UiRect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool Inside(const Platform::UiRect& inner, const Platform::UiRect& outer)
{
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Platform::UiRect RectOf(const Platform::Component& screen, const std::string& path)
{
    const Platform::Transform* object = screen.GetTransform().Find(path);
    EXPECT_NE(object, nullptr) << path;
    const Platform::RectTransform* rect =
        object ? object->GetGameObject().GetComponent<Platform::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect() : Platform::UiRect{};
}

// Each row inside the card and below the one before, apart from it.
void ExpectStacked(const Platform::Component& screen, std::initializer_list<const char*> rows)
{
    const Platform::UiRect card = RectOf(screen, "Card");
    bool first = true;
    Platform::UiRect above;
    for (const char* row : rows)
    {
        const Platform::UiRect rect = RectOf(screen, std::string("Card/") + row);
        EXPECT_TRUE(Inside(rect, card)) << row;
        EXPECT_TRUE(first || !Overlap(rect, above)) << row;
        first = false;
        above = rect;
    }
}

// The obstacles of the player's own track that the player opens with a hit; a hit on one of its
// own hazards (they sit high) switches the hazard on against the player, so it is left alone.
bool ToOpen(const Obstacle* obstacle)
{
    return obstacle && obstacle->playerTrack && !dynamic_cast<const Hammer*>(obstacle) &&
           !dynamic_cast<const Crane*>(obstacle) && !dynamic_cast<const CanonBlast*>(obstacle) &&
           !dynamic_cast<const Jumper*>(obstacle) && !dynamic_cast<const GlassReservoir*>(obstacle) &&
           !dynamic_cast<const BumperTrack*>(obstacle);
}

void LayOut(Platform::World& world)
{
    for (const Platform::Canvas* canvas : world.FindObjectsOfType<Platform::Canvas>())
        canvas->ApplyLayouts();
}
} // namespace

TEST(ScreensContent, TheTopBarLeavesThePlayersTargetsAheadInSight)
{
    struct Case
    {
        int width, height, level;
    };
    // Levels with doors, bridges, glass walls, belts and sliding doors, and a taller screen.
    for (const Case& c : {Case{540, 960, 2}, Case{540, 960, 3}, Case{540, 960, 4}, Case{540, 960, 6},
                          Case{540, 960, 8}, Case{540, 960, 10}, Case{540, 960, 11}, Case{540, 960, 12},
                          Case{540, 960, 20}, Case{540, 960, 40}, Case{540, 1260, 3}})
    {
        Platform::Screen::SetSize(c.width, c.height);
        GameTestWorld game;
        ASSERT_TRUE(game.StartGame());
        Master& master = *Master::Instance();
        PlayDataSP::control->level = c.level;
        master.Retry();
        game.Frames(2);
        MenuScreen::Instance()->TapToStart();
        game.Frames(2);
        const Platform::GameObject* bar = game.world->Find("TopBar");
        ASSERT_TRUE(bar && bar->ActiveInHierarchy());
        const Platform::UiRect barRect = bar->GetComponent<Platform::RectTransform>()->ScreenRect();
        const Platform::Transform& runner = master.m_player.Get()->GetTransform();
        int seen = 0;
        // Nothing opens the obstacles: the runner comes up to the first closed one and waits there.
        for (int frame = 0; frame < 600 && master.GameState() == GameState::GameMode; ++frame)
        {
            game.Frame();
            const Platform::Camera* camera = Platform::Camera::Main();
            ASSERT_NE(camera, nullptr);
            for (const Cible* target : game.world->FindObjectsOfType<Cible>())
            {
                const Obstacle* obstacle = target->Obstacle();
                const float ahead = target->PerfectPoint().z - runner.Position().z;
                // The targets the player throws at, as near and as far as a finger aims.
                if (target->isInactive || !ToOpen(obstacle) || ahead < 3.f || ahead > 35.f)
                    continue;
                const Platform::Vector3 at = camera->WorldToScreenPoint(target->PerfectPoint());
                ++seen;
                EXPECT_FALSE(barRect.Contains(Platform::Vector2(at)))
                    << c.width << "x" << c.height << " level " << c.level << ": "
                    << obstacle->GetGameObject().Name() << " " << ahead << " ahead";
            }
        }
        EXPECT_GT(seen, 0) << c.level;
    }
}

TEST(ScreensContent, TheEndCardsHoldTheirRowsAndTheLabelsStayApart)
{
    Platform::Screen::SetSize(540, 960);
    GameTestWorld game;
    ASSERT_TRUE(game.StartGame());
    LayOut(*game.world);
    Platform::World& world = *game.world;

    const auto* reward = world.FindObjectOfType<RewardScreen>(true);
    const auto* lose = world.FindObjectOfType<LoseScreen>(true);
    const auto* menu = world.FindObjectOfType<MenuScreen>(true);
    const auto* win = world.FindObjectOfType<WinScreen>(true);
    ASSERT_TRUE(reward && lose && menu && win);
    ExpectStacked(*reward, {"Title", "Amount", "RvMultiplierSlot", "CollectButton"});
    EXPECT_FALSE(Overlap(RectOf(*reward, "BackgroundProgress"), RectOf(*reward, "Card")));
    ExpectStacked(*lose, {"Message", "RvSkipSlot", "ReplayButton"});

    // The win screen's "1st" stands over its title, off the middle of the picture where the
    // bonus stretch's first wall shows its target.
    const Platform::UiRect first = RectOf(*win, "First");
    const Platform::UiRect title = RectOf(*win, "Title");
    EXPECT_FALSE(Overlap(first, title));
    EXPECT_GT(first.min.y, title.max.y);

    const Platform::UiRect you = RectOf(*menu, "YouIndicator");
    for (const char* other : {"RvStartBoostSlot", "TapToStart", "LevelPanel"})
        EXPECT_FALSE(Overlap(you, RectOf(*menu, other))) << other;
}
