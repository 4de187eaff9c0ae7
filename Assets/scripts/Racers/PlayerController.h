#pragma once
// The player's throwing controller: wires the touch input to aiming and throwing in every
// control scheme (drag along a previewed arc, tap a point to hit, the finish-mode autoshoot),
// and runs the aim pass of drag control: the dotted arc cut at its first obstacle with the
// ghost ball there, the lock on the target the arc hits, the slower aim while the finger drifts
// away from the target's sweet spot and, under aim compensation, the arc bent onto the locked
// target. The aim pass is in PlayerControllerAim.cpp.
#include "Assets/scripts/Ball/Trajectory.h"
#include "Assets/scripts/Racers/Controller.h"
#include "Assets/scripts/Tuning/InputData.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Physics/RaycastHit.h"

#include <memory>
#include <optional>
#include <vector>

class Cible;
class InputDeltaSensitivity;
class InputManager;
class InputType;

namespace Platform
{
class GameObject;
class Transform;
} // namespace Platform

class PlayerController : public Controller
{
public:
    /// Turns the aim arctangents into degrees (not quite pi, as the throws were tuned with it).
    static constexpr float c_PI = 3.1415f;
    /// A tap farther than this off the hand's heading keeps the previous velocity.
    static constexpr float TapMaxAngle = 45.f;
    /// Delay between entering FinishMode and the start of the autoshoot, real seconds.
    static constexpr float FinishModeStartDelay = 2.f;
    /// Sensitivity factors over a target: towards its sweet spot, and the floor moving away.
    static constexpr float TowardsSweetSpotFactor = 1.2f;
    static constexpr float AwayFromSweetSpotFactor = 0.2f;
    /// Under compensation: how far the ghost ball follows the finger, and when the lock lets go.
    static constexpr float CompensationGhostMove = 5.f;
    static constexpr float CompensationMinHeadingDot = 0.4f;
    static constexpr float CompensationMaxGhostDistance = 1.3f;
    /// Points of the arc a drag throw follows, and the precision of a compensated throw's path.
    static constexpr int ThrowArcResolution = 20;
    static constexpr int CompensationPreviewPrecision = 20;
    static constexpr int CompensationThrowPrecision = 30;

    /// The corrected arc of the aim compensation, as the throw will rebuild it.
    struct TrajectoryData
    {
        Platform::Vector3 StartPoint{0.f};
        Platform::Vector3 TopPoint{0.f};
        Platform::Vector3 EndPoint{0.f};
        float DotSpacing = 0.f;
        Platform::Vector3 InitVelocity{0.f};
    };

    // --- Fields (scene data where noted) ---
    Platform::Handle<Platform::Transform> m_dotsParent; // scene data
    float m_dotSpacing = 0.7f;
    float m_dotSpacingRatio = 0.05f;
    Platform::Handle<Platform::Transform> m_ghostBall; // scene data
    /// The children of m_dotsParent, collected on the first frame.
    std::vector<Platform::Handle<Platform::GameObject>> m_dotsVisual;
    std::shared_ptr<const Game::Data::InputData> m_data; // scene data
    float m_shotAmplitude = 25.f;
    float m_alphaNeutre = 0.f;
    float m_betaNeutre = 0.f;
    float m_xNeutre = 0.f;
    float m_yNeutre = 0.f;
    float m_sensitivityFactor = 1.f;
    Platform::Handle<InputManager> m_inputManager;
    bool m_isAiming = false;
    bool m_autoshoot = false;
    float m_autoshootSpeedFactorMin = 1.f;
    float m_autoshootSpeedFactorMax = 3.f;
    Platform::Handle<Cible> m_lastTarget;
    std::shared_ptr<BoolEvent> m_eventOnCrossWall;   // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrashOnWall; // scene data
    Platform::Handle<Platform::GameObject> m_PreviousCollision;
    std::optional<Trajectory> m_CurrentTrajectory;
    TrajectoryData m_CurrentTrajectoryData;

    float NbrDots() const { return static_cast<float>(m_dotsVisual.size()); }

    // --- Engine reactions and overrides ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void OnStateChanged(GameState _newState, GameState _previousState) override;
    void OnCrossLine(bool _playerWin) override;
    bool Shoot() override;
    void Throw(const Platform::Vector3& _velocity) override;
    void Throw(const Trajectory& _trajectory) override;

    // --- Touch wiring ---
    void ResetControl();
    void InitDragControl();
    void InitDragFinalConrol();
    void InitTapControl();
    void InitTapControlFinal();
    void OnDragControlDown();
    void OnDragControl();
    void OnDragControlUp();
    void OnTapControlDown();
    void OnDragControlFinalDown();
    void OnDragControlFinalUp();
    void OnTapControlFinalDown();
    void OnTapControlFinalDrag();

    // --- Throwing ---
    /// Replaces the ball template and the held ball at once (the cooldown is not waited for).
    void SetBallPrefab(const std::string& _ball);
    /// The launch velocity of a drag aim `_input`; also turns the upper body (m_angleBoneY).
    Platform::Vector3 DefineBallVelocity(const Platform::Vector2& _input);
    /// The velocity that lands a ball on the point `_deltaPos3D` away from the hand, on the
    /// lower of the two arcs, with extra energy near by (or during autoshoot).
    Platform::Vector3 ComputeThrowVelocity(const Platform::Vector3& _deltaPos3D) const;
    /// In a tap mode, aims m_ballVelocity at the touched point when it lies within TapMaxAngle
    /// of the hand's heading.
    void ComputeTapBallVelocity();
    void OnCrossWall(bool _lastWall);
    void OnCrashOnWall(bool _flag);

    // --- Aim pass (PlayerControllerAim.cpp) ---
    void Aim();
    /// The ballistic arc of m_ballVelocity from the hand, `_resolution` points.
    Trajectory GetTrajectory(int _resolution) const;
    /// Shows dots 1 .. N - 1 at `_positions` (dot 0 stays as the scene made it) and the ghost ball.
    void DisplayTrajectory(bool _dotsState, const std::vector<Platform::Vector3>& _positions,
                           bool _ghostBallState);
    /// Sweeps the dots' sphere along the arc; on a hit the arc is cut before the segment that hit.
    bool OnTrajectoryCollision(Trajectory& _trajectory, Platform::RaycastHit& _hit) const;
    void OnTrajectoryCollisionEnter(const Trajectory& _trajectory, const Platform::RaycastHit& _hit);
    void OnTrajectoryCollisionStay(const Trajectory& _trajectory, const Platform::RaycastHit& _hit);
    void OnTrajectoryCollisionExit(const Trajectory& _trajectory);
    void OnTrajectoryNoCollision(const Trajectory& _trajectory);
    void LockTarget(Cible& _target);
    void UnlockTarget();
    void AdaptAimSensitivityOverTarget(const Cible& _target, InputDeltaSensitivity& _inputType,
                                       const Platform::RaycastHit& _hit);
    void ResetAimSensitivity(InputDeltaSensitivity& _inputType);
    /// The apex of the corrected arc: halfway to the ghost ball, as high as the predicted arc
    /// climbs before it passes the halfway mark towards the target.
    Platform::Vector3 GetTopPoint(const Trajectory& _physicalTrajectory, const Cible& _lastTarget) const;

private:
    void SubscribeWalls();
    void UnsubscribeWalls();
    /// The current input mode, or none.
    ::InputType* CurrentInput() const;
    /// The current mode when it is the delta-sensitivity one.
    InputDeltaSensitivity* DeltaInput() const;
    /// Throw speed factor of the autoshoot at the runner's speed.
    float AutoshootSpeedFactor() const;
    void CopyNeutrals(bool _final);
    void StartFinishMode();
    void CollisionPass();
    void CompensationPass(Cible& _target);
    /// Records the corrected arc's data from `_arc` towards the target, the ghost ball and the
    /// hand as they are now.
    void RecordTrajectoryData(const Trajectory& _arc, const Cible& _target);
    void SetGhostBallActive(bool _active);
    Platform::Vector3 HandPosition() const;

    bool m_wallsSubscribed = false;
};
