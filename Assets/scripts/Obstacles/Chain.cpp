/*
 * Switches a chain of rigid bodies between a kinematic hold and free physics. Init must run first:
 * it fills parallel vectors, indexed by link, with the bodies, their rest poses and a position and
 * a rotation tween handle for each. ResetBall stores the tweens it starts, and DropBall kills them
 * before it hands the links to physics.
 */
#include "Assets/scripts/Obstacles/Chain.h"

#include "Assets/scripts/Obstacles/ChainBall.h"
#include "Assets/scripts/Obstacles/Crane.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Tween/Tween.h"

void Chain::Init(Crane* _Crane)
{
    m_Crane = Platform::Handle<Crane>(_Crane);
    m_ChainLinks.clear();
    for (Platform::Rigidbody* body : GetGameObject().GetComponentsInChildren<Platform::Rigidbody>(true))
        m_ChainLinks.push_back(Platform::Handle<Platform::Rigidbody>(body));
    // Sized to the links, so that one index means the same link in every vector.
    m_ChainLinkData.assign(m_ChainLinks.size(), ChainLinkData());
    m_ChainResetPos.assign(m_ChainLinks.size(), Platform::TweenHandle());
    m_ChainResetRot.assign(m_ChainLinks.size(), Platform::TweenHandle());
    m_Ball = Platform::Handle<ChainBall>(GetGameObject().GetComponentInChildren<ChainBall>(true));
    for (size_t i = 0; i < m_ChainLinks.size(); ++i)
    {
        Platform::Rigidbody* link = m_ChainLinks[i].Get();
        link->SetIsKinematic(true);
        const Platform::Transform& t = link->GetTransform();
        // Recorded in local space once the link is kinematic, so the pose stays valid wherever the
        // crane is moved.
        m_ChainLinkData[i] = ChainLinkData{t.LocalPosition(), t.LocalRotation()};
    }
    if (ChainBall* ball = m_Ball.Get())
    {
        // The ball's body is null until its Awake has run.
        if (Platform::Rigidbody* body = ball->GetRigidbody())
            body->SetIsKinematic(true);
        ball->Init(_Crane);
    }
}

ChainBall* Chain::Ball() const
{
    return m_Ball.Get();
}

void Chain::DropBall()
{
    for (size_t i = 0; i < m_ChainLinks.size(); ++i)
    {
        // A drop within 0.5 s of a reset would otherwise leave tweens writing the transforms while
        // physics moves the same links.
        m_ChainResetPos[i].Kill();
        m_ChainResetRot[i].Kill();
    }
    for (const Platform::Handle<Platform::Rigidbody>& handle : m_ChainLinks)
        if (Platform::Rigidbody* link = handle.Get())
            link->SetIsKinematic(false);
}

void Chain::ResetBall()
{
    for (size_t i = 0; i < m_ChainLinks.size(); ++i)
    {
        Platform::Rigidbody* link = m_ChainLinks[i].Get();
        if (!link)
            continue;
        // Held before the tweens start, so that gravity and joints do not pull against the
        // wind-up.
        link->SetIsKinematic(true);
        Platform::Transform& t = link->GetTransform();
        m_ChainResetPos[i] = Platform::Tween::LocalMove(t, m_ChainLinkData[i].Position, WindUpSeconds);
        // Shortest matters for angles that wrap: from 350 to 10 degrees the link turns 20 degrees,
        // not 340.
        m_ChainResetRot[i] =
            Platform::Tween::LocalRotate(t, Platform::Math::EulerAngles(m_ChainLinkData[i].Rotation),
                                         WindUpSeconds, Platform::RotateMode::Shortest);
    }
}
