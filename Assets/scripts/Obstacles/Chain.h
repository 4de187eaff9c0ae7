#pragma once
// One chain of a crane, with its ball at the end: held up by code at rest, let go to swing and
// fall under physics, and wound back to its rest pose.
#include "Assets/scripts/Obstacles/ChainLinkData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/Tween/TweenHandle.h"

#include <vector>

class ChainBall;
class Crane;

namespace Platform
{
class Rigidbody;
}

class Chain : public Platform::Component
{
public:
    /// Seconds the wind-up takes.
    static constexpr float WindUpSeconds = 0.5f;

    /// Gathers the links and the ball, holds them and records their rest pose.
    void Init(Crane* _Crane);
    /// Lets the chain go.
    void DropBall();
    /// Holds the chain again and winds every link back to its rest pose.
    void ResetBall();

    ChainBall* Ball() const;
    const std::vector<Platform::Handle<Platform::Rigidbody>>& Links() const { return m_ChainLinks; }
    const std::vector<ChainLinkData>& RestPose() const { return m_ChainLinkData; }

private:
    Platform::Handle<ChainBall> m_Ball;
    std::vector<Platform::Handle<Platform::Rigidbody>> m_ChainLinks;
    std::vector<ChainLinkData> m_ChainLinkData;
    std::vector<Platform::TweenHandle> m_ChainResetPos;
    std::vector<Platform::TweenHandle> m_ChainResetRot;
    Platform::Handle<Crane> m_Crane;
};
