/*
 * Builds a crown from simple meshes and registers the recipe as a template. Register stores a
 * function, so nothing is created until the crown is instantiated. The root itself draws nothing;
 * all parts hang below it and follow its position and scale.
 */
#include "Assets/Content/CrownTemplate.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Templates.h"

#include <cmath>

namespace
{
using namespace Platform;

constexpr float BandRadius = 0.38f;
constexpr float BandHeight = 0.22f;
constexpr int Points = 5;

GameObject& CrownRecipe()
{
    GameObject& root = GameObject::Create(CrownTemplate::Crown);
    GameObject& band = ContentKit::Child(root.GetTransform(), "Band", Vector3(0.f));
    ContentKit::Draw(band, ContentKit::CylinderMesh(BandRadius, BandHeight, 24), LevelMaterials::Get("Gold"));
    for (int i = 0; i < Points; ++i)
    {
        const float angle = 360.f / float(Points) * float(i);
        const float radians = angle * 3.14159265f / 180.f;
        // Sine on x and cosine on z make angle 0 point along +z, so a yaw by the same angle faces
        // each block outwards. Point 1, at 72 degrees, has x 0.36 and z 0.12.
        const Vector3 rim(std::sin(radians) * BandRadius, 0.f, std::cos(radians) * BandRadius);
        // Each point leans a little outwards, as on a drawn crown.
        ContentKit::Block(
            root.GetTransform(), "Point", rim * 0.92f + Vector3(0.f, BandHeight * 0.5f + 0.14f, 0.f),
            Vector3(0.16f, 0.3f, 0.06f), LevelMaterials::Get("Gold"), Vector3(12.f, angle, 0.f));
        // The lean carries the point's top from radius 0.35 to about 0.38, so the ball sits at the
        // full rim radius.
        GameObject& tip = ContentKit::Child(root.GetTransform(), "Tip",
                                            rim * 1.f + Vector3(0.f, BandHeight * 0.5f + 0.32f, 0.f));
        ContentKit::Draw(tip, ContentKit::SphereMesh(0.055f), LevelMaterials::Get("Gold"));
        GameObject& gem = ContentKit::Child(root.GetTransform(), "Gem", rim * 1.04f);
        ContentKit::Draw(gem, ContentKit::SphereMesh(0.06f), LevelMaterials::Get("Closed"));
    }
    return root;
}
} // namespace

namespace CrownTemplate
{
void Register()
{
    Templates::Register(Crown, []() -> GameObject& { return CrownRecipe(); });
}
} // namespace CrownTemplate
