/*
 * Builds a crown from simple shapes and registers the recipe as a template. One loop walks round
 * the band, collecting gold parts and gems in two lists, and each list is then merged into one
 * mesh with its own material. The shapes and merged meshes come from ContentKit's caches, so
 * further crowns reuse them.
 */
#include "Assets/Content/CrownTemplate.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Templates.h"

#include <cmath>
#include <vector>

namespace
{
using namespace Platform;

constexpr float BandRadius = 0.38f;
constexpr float BandHeight = 0.22f;
constexpr int Points = 5;

GameObject& CrownRecipe()
{
    GameObject& root = GameObject::Create(CrownTemplate::Crown);
    // The gold (band, points and their tips) as one mesh and the gems as another: two draws.
    std::vector<ContentKit::Placed> gold{{ContentKit::CylinderMesh(BandRadius, BandHeight, 24)}};
    std::vector<ContentKit::Placed> gems;
    for (int i = 0; i < Points; ++i)
    {
        // Kept in degrees for turning the point, and converted to radians for sin and cos: point 1
        // is at 72 degrees, with its rim position near (0.361, 0, 0.117).
        const float angle = 360.f / float(Points) * float(i);
        const float radians = angle * 3.14159265f / 180.f;
        const Vector3 rim(std::sin(radians) * BandRadius, 0.f, std::cos(radians) * BandRadius);
        // Each point leans a little outwards, as on a drawn crown.
        gold.push_back({ContentKit::BoxMesh(Vector3(0.16f, 0.3f, 0.06f)),
                        rim * 0.92f + Vector3(0.f, BandHeight * 0.5f + 0.14f, 0.f),
                        Vector3(12.f, angle, 0.f)});
        // The tip's centre is at y 0.43, just above the point's box, which reaches 0.40 before its
        // lean.
        gold.push_back(
            {ContentKit::SphereMesh(0.055f, 8, 6), rim + Vector3(0.f, BandHeight * 0.5f + 0.32f, 0.f)});
        gems.push_back({ContentKit::SphereMesh(0.06f, 8, 6), rim * 1.04f});
    }
    ContentKit::Draw(ContentKit::Child(root.GetTransform(), "Gold"), ContentKit::MergedMesh(gold),
                     LevelMaterials::Get("Gold"));
    ContentKit::Draw(ContentKit::Child(root.GetTransform(), "Gems"), ContentKit::MergedMesh(gems),
                     LevelMaterials::Get("Closed"));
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
