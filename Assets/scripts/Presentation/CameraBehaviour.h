#pragma once
// The race camera: follows the player's runner at a fixed offset every physics step, is put back
// at the race offset and angles on every GameInit, and glides to the finish-mode offset and
// angles when the finish-mode run begins; a win straight from the race (the first level) glides
// round to face the runner instead, since the race offset would leave it inside the last obstacle.
#include "Assets/scripts/Race/GameState.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/Transform.h"

#include <memory>

class CameraBehaviour : public Platform::Component
{
public:
    Platform::Handle<Platform::Transform> m_followingTarget;
    Platform::Vector3 m_relativePosRace{1.1f, 3.7f, -6.25f};
    /// Pitch, yaw, roll in degrees.
    Platform::Vector3 m_rotationRace{19.1f, -10.75f, 0.f};
    Platform::Vector3 m_relativePos{0.f};
    Platform::Vector3 m_relativePosFinal{0.f, 2.5f, -8.f};
    Platform::Vector3 m_rotationFinal{8.f, 0.f, 0.f};
    /// After a win without a bonus stretch (the first level): in front of the dancing runner,
    /// looking back at it.
    Platform::Vector3 m_relativePosWin{0.f, 2.2f, 5.5f};
    Platform::Vector3 m_rotationWin{12.f, 180.f, 0.f};
    /// Length of the glide in seconds; scene data.
    std::shared_ptr<GlobalFloat> m_transitionTime;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Initialize();
    void FollowTarget();
    void MoveToFinalSettings();
    void OnStateChanged(GameState _NewState, GameState _PreviousState);

    /// a + (b − a)(3t² − 2t³), t clamped to [0, 1], per component.
    static Platform::Vector3 SmoothStep(const Platform::Vector3& a, const Platform::Vector3& b, float t);

private:
    Platform::Routine SmoothTransition();
    /// The glide from the race offset and angles to these.
    Platform::Routine GlideFromRace(Platform::Vector3 relativePos, Platform::Vector3 rotation);
    static bool WonWithoutBonusStretch(GameState _NewState, GameState _PreviousState);

    bool m_subscribed = false;
};
