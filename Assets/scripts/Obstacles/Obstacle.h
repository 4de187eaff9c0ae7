#pragma once
// The base of every obstacle: its place in its track's sequence, its track, whether it blocks
// one track or both, its targets and the wiring from a target hit to the kind's reaction, the
// red/green colouring of its active state, and the stun and invulnerability a racer suffers
// when it knocks it down.
#include "Assets/scripts/Obstacles/AutorizeWalls.h"
#include "Assets/scripts/Obstacles/EObstacle.h"
#include "Assets/scripts/Obstacles/ObstacleType.h"
#include "Assets/scripts/Tuning/MovementData.h"
#include "Platform/Animation/AnimationCurve.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Object.h"
#include "Platform/Render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cible;
class HitInfo;
class Racer;

namespace Platform
{
class MeshRenderer;
}

class Obstacle : public Platform::Component
{
public:
    static constexpr Platform::Color ActivatedTargetColor{1.f, 0.f, 0.f, 1.f};
    static constexpr Platform::Color DeactivatedTargetColor{0.f, 1.f, 0.f, 1.f};

    /// Raised whenever a racer is stunned or held, with what did it (none: a ball or a brick) and
    /// the seconds it lasts.
    static inline Platform::Delegate<const Racer&, const Obstacle*, float> OnAnyStun;

    Obstacle();
    ~Obstacle() override;

    // --- Fields (scene data where noted) ---
    int32_t Index() const { return m_index; }
    void SetIndex(int32_t index) { m_index = index; }
    ::ObstacleType ObstacleType = ::ObstacleType::Solo;   // scene data
    ::AutorizeWalls AutorizeWalls = ::AutorizeWalls::Yes; // scene data
    EObstacle ObstacleIndex() const { return m_obstacleIndex; }
    bool ObstacleActivated = false;
    bool ObstacleBroken = false;
    /// Written by the level generator.
    bool playerTrack = false;
    std::vector<Platform::Handle<Platform::MeshRenderer>> cibleMR; // scene data
    std::vector<std::shared_ptr<Platform::Material>> cibleMat;     // scene data
    std::vector<Platform::Handle<Platform::MeshRenderer>> mR;      // scene data
    /// Element 0 while ObstacleActivated, element 1 otherwise; scene data.
    std::vector<std::shared_ptr<Platform::Material>> doorMat;
    bool isCurve = false;                  // scene data
    Platform::AnimationCurve xOffsetCurve; // scene data

    /// The template's kind; scene data, set by the template recipe.
    void SetObstacleIndex(EObstacle kind) { m_obstacleIndex = kind; }
    const std::vector<Platform::Handle<Cible>>& Targets() const { return m_Targets; }

    // --- Engine reactions and overridable operations, in slot order ---
    /// Links the targets; kinds call the base first.
    void Awake() override;
    /// Called once by the level generator after it placed the obstacle.
    virtual void Init() {}
    /// The level-3 tutorial highlight; kinds call the base first (walls replace it).
    void Start() override;
    virtual void SetCiblesColors();
    /// A target of this obstacle was hit, before the game-wide report.
    virtual void OnTargetHit(const HitInfo& /*_HitInfo*/) {}
    /// Whether a perfect hit on this obstacle's targets counts for the perfect rewards.
    virtual bool HasPerfectHit() const { return true; }
    virtual void SetColors();
    virtual float GetDizzyTime(const Game::Data::MovementData& _data) const;
    virtual float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const;

    void OnDestroy() override;

    /// A Shared obstacle spans both tracks: it is moved sideways onto the player track's X (Y and
    /// Z kept). A Solo one stays where it is. The level generator calls it before Init.
    void CentreOnPlayerTrack(float _playerTrackX);

    /// Whether the level-3 tutorial highlight applies to an obstacle of this index and track on
    /// the saved level, with the A/B flag as given.
    static bool ShowsTutorial(int32_t _index, bool _playerTrack, int32_t _savedLevel, bool _fixChurnLvl3and6);

protected:
    std::vector<Platform::Handle<Cible>> m_Targets;
    Platform::Handle<Racer> m_racerIn;

private:
    int32_t m_index = 0;
    EObstacle m_obstacleIndex = EObstacle::BRIDGE;
};
