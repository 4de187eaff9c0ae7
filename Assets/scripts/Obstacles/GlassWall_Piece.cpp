/*
 * Kicks the piece on each enable, so a piece without a rigidbody stays put.
 */
#include "Assets/scripts/Obstacles/GlassWall_Piece.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Random.h"
#include "Platform/Physics/Rigidbody.h"

void GlassWall_Piece::OnEnable()
{
    Platform::Rigidbody* body = GetGameObject().GetComponent<Platform::Rigidbody>();
    if (!body)
        return;
    const float r = Platform::Random::Range(MinForwardKick, MaxForwardKick);
    const Platform::Vector3 local(0.f, 1.f, r);
    // VelocityChange ignores mass; the rotation turns the kick from the piece's axes into world
    // space.
    body->AddForce(GetTransform().Rotation() * local, Platform::ForceMode::VelocityChange);
}
