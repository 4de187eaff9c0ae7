#pragma once
// A pane of glass across the track. A target hit or a ball thrown hard against it shatters it;
// a racer running into it shatters it too, but is stopped, pushed back and held for the glass
// wall's stun time. The intact pane is swapped for loose pieces that fly apart and fade.
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Platform/Core/Routine.h"

namespace Platform
{
class GameObject;
}

class GlassWall : public Obstacle
{
public:
    /// How far back a racer that ran into the glass is pushed.
    static constexpr float PushBackDistance = 6.f;

    Platform::Handle<Platform::GameObject> unbrokenWall; // scene data
    /// Each direct child is a piece with a renderer and a physics body; scene data.
    Platform::Handle<Platform::GameObject> brokenWall;
    std::shared_ptr<Platform::Material> pieceRefMaterial; // scene data

    void Awake() override;
    void Start() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    bool HasPerfectHit() const override { return false; }
    float GetDizzyTime(const Game::Data::MovementData& _data) const override;
    float GetInvulnerabilityTime(const Game::Data::MovementData& _data) const override;

    /// Shatters the glass; later calls do nothing.
    void Break();
    /// Told by the trigger zone in front of the glass.
    void OnRacerEnter(Racer* _racer);

    /// This wall's own copy of the pieces' material, so that walls fade independently.
    const std::shared_ptr<Platform::Material>& InstancedMaterial() const { return instancedMaterial; }

private:
    Platform::Routine Crash(Platform::Handle<Racer> _racer);

    std::shared_ptr<Platform::Material> instancedMaterial;
};
