/*
 * Turns a racer's collision with the ball into a delayed reset of the crane. Init supplies the
 * crane handle, and the collision callback copies it into the delay, so the delayed call needs
 * nothing from the ball itself. Collisions without a racer are dropped at once.
 */
#include "Assets/scripts/Obstacles/ChainBall.h"

#include "Assets/QuenloPackages/Tech/ExtendedAction.h"
#include "Assets/scripts/Obstacles/Crane.h"
#include "Assets/scripts/Obstacles/RacerContact.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Rigidbody.h"

void ChainBall::Awake()
{
    SetRigidbody(GetGameObject().GetComponent<Platform::Rigidbody>());
}

void ChainBall::Init(Crane* _Crane)
{
    m_Crane = Platform::Handle<Crane>(_Crane);
}

void ChainBall::OnCollisionEnter(const Platform::Collision& collision)
{
    if (!RacerContact::RacerOf(collision))
        return;
    // The delay outlives the ball's level if need be: it finds the crane gone and does nothing.
    const Platform::Handle<Crane> crane = m_Crane;
    QuenloPackages::Tech::ExtendedAction::Delay(
        [crane]
        {
            if (Crane* c = crane.Get())
                c->ResetCrane();
        },
        ResetDelay)
        .Frequency(ResetPolling)
        .Begin();
}
