#pragma once
// Lays out the whole level for the saved level number on the game master's fields: both tracks
// with their obstacles and floor pieces, the racers' path keys, the middle walls, both finish
// lines and, from level 2 on, the bonus stretch. What it laid out is kept as a LevelLayout.
#include "Assets/scripts/Race/LevelLayout.h"
#include "Platform/Core/Math.h"
#include "Platform/Physics/Bounds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Master;

namespace Platform
{
class Collider;
class GameObject;
class Material;
class Transform;
} // namespace Platform

class LevelGenerator
{
public:
    explicit LevelGenerator(Master& master) : m_master(master) {}

    /// Every step for `level`; the master's level root must be gone (Init destroys it first).
    LevelLayout GenerateLevel(int32_t level);

    /// Places one obstacle so that its floor box starts at the running Z, on one track, and keeps
    /// both floors and both paths in step with it: floor pieces under both tracks (none for a
    /// bend, which carries its own and shifts both tracks), a path key at its end on both runners.
    /// `placed`, when given, receives its name, kind and floor box.
    void GenerateObstacle(float& lastObstaclePositionZ, const std::string& obstaclePrefab,
                          bool isPlayerTracks, int32_t _ObstacleIndex, float& playerTrackX,
                          float& opponentTrackX, LevelLayout::PlacedObstacle* placed = nullptr);

    /// A zero box for none; else the first collider's world box grown by every further solid one.
    static Platform::Bounds GetBounds(const std::vector<Platform::Collider*>& colliders);

    /// The union of the active box colliders below `object` whose object's name contains "Track".
    static Platform::Bounds FloorBox(const Platform::GameObject& object);

    /// "x\n" and the multiplier with one decimal.
    static std::string MultiplierText(float multiplier);

private:
    /// A copy of the floor piece centred at `center`, its Z scale set to `length`.
    Platform::GameObject* Floor(float length, const Platform::Vector3& center, Platform::Transform* parent);
    /// A finish-mode floor piece: its whole scale given, and a material.
    void FinalFloor(const Platform::Vector3& scale, const Platform::Vector3& center,
                    const std::shared_ptr<Platform::Material>& material);
    /// A multiplier text at `position` with the template's own rotation, coloured by `colorIndex`.
    void PlaceText(const std::string& text, const Platform::Vector3& position, size_t colorIndex);
    void PlaceMiddleWalls(LevelLayout& layout);
    void PlaceBonusStretch(LevelLayout& layout, float playerX, float opponentX);
    void AddKeys(float z, float playerX, float opponentX);

    Master& m_master;
};
