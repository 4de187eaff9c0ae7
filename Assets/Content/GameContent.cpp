#include "Assets/Content/GameContent.h"

#include "Assets/scripts/Race/Master.h"
#include "Platform/Core/World.h"

namespace GameContent
{
void Install(Platform::World& world) { world.LoadScene("preload"); }

std::string StateName()
{
    const Master* master = Master::Instance();
    if (!master)
        return "none";
    switch (master->GameState())
    {
    case GameState::OffGame:
        return "OffGame";
    case GameState::GameInit:
        return "GameInit";
    case GameState::GameMode:
        return "GameMode";
    case GameState::FinishMode:
        return "FinishMode";
    }
    return "unknown";
}
} // namespace GameContent
