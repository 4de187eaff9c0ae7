/*
 * Throws a piece outwards as soon as it is enabled, provided it has a body and a mesh.
 */
#include "Assets/scripts/Obstacles/GlassReservoir_Piece.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"

void GlassReservoir_Piece::OnEnable()
{
    Platform::Rigidbody* body = GetGameObject().GetComponent<Platform::Rigidbody>();
    const Platform::MeshRenderer* renderer = GetGameObject().GetComponent<Platform::MeshRenderer>();
    if (!body || !renderer || !renderer->GetMesh())
        return;
    const Platform::Mesh& mesh = *renderer->GetMesh();
    // The middle of the mesh bounds is taken to world space, so the piece's rotation and scale
    // count.
    const Platform::Vector3 centre =
        GetTransform().TransformPoint((mesh.BoundsMin() + mesh.BoundsMax()) * 0.5f);
    // VelocityChange ignores mass: a centre 1.5 units from the pivot adds a speed of 3.
    body->AddForce(Kick * (centre - GetTransform().Position()), Platform::ForceMode::VelocityChange);
}
