#pragma once
// The player's runner: the finish-mode speed profile (a ramp from the finish line up to the top
// speed, then braking after the last multiplier wall), the speed boost of a perfect hit, the
// rival's balls and the hazards that stun it, and the fever look while it has the fever ball.
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Assets/scripts/Racers/Racer.h"

#include <memory>
#include <vector>

class HitInfo;

namespace Platform
{
class GameObject;
}

class Player : public Racer
{
public:
    /// A rival ball or a hazard moving at this speed or slower does not stun the player.
    static constexpr float StunningSpeed = 2.f;

    // --- Fields (scene data where noted) ---
    /// Length of the finish-mode acceleration stretch; written by the level generator.
    std::shared_ptr<GlobalFloat> m_finalLength; // scene data
    /// Z of the last multiplier wall; written by the level generator.
    std::shared_ptr<GlobalFloat> m_lastWallZ; // scene data
    bool m_isFinalMode = false;
    /// The player's z at the last state change: where the finish-mode run started.
    float playerFinishLineZ = 0.f;
    /// Shown while the player has the fever ball; scene data.
    std::vector<Platform::Handle<Platform::GameObject>> m_feverGameObject;

    /// The fever ball is in use (set by the player manager).
    bool HasFever() const { return m_hasFever; }
    void SetHasFever(bool _hasFever) { m_hasFever = _hasFever; }

    // --- Engine reactions and overrides ---
    void Awake() override;
    void OnDestroy() override;
    void OnStateChanged(GameState _newState, GameState _previousState) override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCrossLine(bool _playerWin) override;
    void ComputeSpeed() override;
    void SetIsRagdoll(bool _active) override;

    // --- Operations ---
    /// The finish-mode speed at the player's z.
    void ComputeFinalSpeed();
    void SetFeverVisual(bool _active);
    void SetFever(bool _isFever);
    /// A perfect hit of the player's ball on an obstacle that counts perfect hits starts the boost.
    void AnyTargetHit(const HitInfo& _hitInfo);

private:
    bool m_hasFever = false;
    bool m_hitSubscribed = false;
};
