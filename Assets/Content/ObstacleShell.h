#pragma once
// What every obstacle template starts from: the root with its obstacle component, the floor box
// the level generator measures, the team-coloured posts and the target on its plate.
#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/TargetTemplate.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Presentation/CameraClearance.h"

#include <string>

namespace ObstacleShell
{
inline constexpr float TrackWidth = 2.f;
// Shared obstacles stand at the player track's X and reach over the bot's track on its left.
inline constexpr float SharedCenterX = -1.2f;
inline constexpr float SharedWidth = 4.4f;
// Water, belts and pads lie this much over the floor's top so the two never share a depth.
inline constexpr float OverFloor = 0.03f;

template <class Kind = Obstacle> struct Shell
{
    Platform::GameObject& root;
    Kind& obstacle;
    bool player;
};

/// The root with its obstacle and the floor box the generator measures ("Track", `length` long).
template <class Kind = Obstacle>
Shell<Kind> MakeShell(const std::string& name, EObstacle kind, float length, bool player,
                      ObstacleType type = ObstacleType::Solo, AutorizeWalls walls = AutorizeWalls::Yes)
{
    Platform::GameObject& root = Platform::GameObject::Create(name);
    const bool shared = type == ObstacleType::Shared;
    Platform::GameObject& floor = ContentKit::Child(
        root.GetTransform(), "Track", Platform::Vector3(shared ? SharedCenterX : 0.f, -0.15f, 0.f));
    ContentKit::Box(floor, Platform::Vector3(shared ? SharedWidth : TrackWidth, 0.3f, length));
    Kind& obstacle = root.AddComponent<Kind>();
    obstacle.SetObstacleIndex(kind);
    obstacle.ObstacleType = type;
    obstacle.AutorizeWalls = walls;
    obstacle.doorMat = {LevelMaterials::Get("Closed"), LevelMaterials::Get("Open")};
    return Shell<Kind>{root, obstacle, player};
}

/// The renderer takes the obstacle's red or green.
template <class Kind> void Recolour(Shell<Kind>& shell, Platform::MeshRenderer& renderer)
{
    shell.obstacle.mR.push_back(Platform::Handle<Platform::MeshRenderer>(&renderer));
}

/// Two posts in the team colour.
template <class Kind> void Posts(Shell<Kind>& s, float z, float height, float halfWidth)
{
    for (float x : {-halfWidth, halfWidth})
        ContentKit::SolidBlock(s.root.GetTransform(), "Post", Platform::Vector3(x, height * 0.5f, z),
                               Platform::Vector3(0.25f, height, 0.25f), LevelMaterials::Team(s.player));
}

/// A target on a small plate so it reads against the sky; the plate goes where the target goes.
template <class Kind> void PlateTarget(Shell<Kind>& s, const Platform::Vector3& position)
{
    Cible& target = TargetTemplate::Add(s.root.GetTransform(), position);
    ContentKit::Block(target.GetTransform(), "TargetPlate", Platform::Vector3(0.f, 0.f, 0.06f),
                      Platform::Vector3(1.3f, 1.3f, 0.08f), LevelMaterials::Team(s.player));
    // On its post beside the runner's path, the camera passes close by it.
    target.GetGameObject().AddComponent<CameraClearance>();
}
} // namespace ObstacleShell
