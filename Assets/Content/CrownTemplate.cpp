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

// The gold (band, points and their tips) as one mesh and the gems as another: two draws.
struct CrownMeshes
{
    std::shared_ptr<Mesh> gold = std::make_shared<Mesh>();
    std::shared_ptr<Mesh> gems = std::make_shared<Mesh>();
};

const CrownMeshes& Meshes()
{
    static const CrownMeshes meshes = []
    {
        CrownMeshes m;
        ContentKit::AppendPlaced(*m.gold, *Mesh::Cylinder(BandRadius, BandHeight, 24), Vector3(0.f));
        const std::shared_ptr<Mesh> point = Mesh::Box(Vector3(0.16f, 0.3f, 0.06f));
        const std::shared_ptr<Mesh> tip = Mesh::Sphere(0.055f, 8, 6);
        const std::shared_ptr<Mesh> gem = Mesh::Sphere(0.06f, 8, 6);
        for (int i = 0; i < Points; ++i)
        {
            const float angle = 360.f / float(Points) * float(i);
            const float radians = angle * 3.14159265f / 180.f;
            const Vector3 rim(std::sin(radians) * BandRadius, 0.f, std::cos(radians) * BandRadius);
            // Each point leans a little outwards, as on a drawn crown.
            ContentKit::AppendPlaced(*m.gold, *point,
                                     rim * 0.92f + Vector3(0.f, BandHeight * 0.5f + 0.14f, 0.f),
                                     Vector3(12.f, angle, 0.f));
            ContentKit::AppendPlaced(*m.gold, *tip, rim + Vector3(0.f, BandHeight * 0.5f + 0.32f, 0.f));
            ContentKit::AppendPlaced(*m.gems, *gem, rim * 1.04f);
        }
        return m;
    }();
    return meshes;
}

GameObject& CrownRecipe()
{
    GameObject& root = GameObject::Create(CrownTemplate::Crown);
    ContentKit::Draw(ContentKit::Child(root.GetTransform(), "Gold"), Meshes().gold,
                     LevelMaterials::Get("Gold"));
    ContentKit::Draw(ContentKit::Child(root.GetTransform(), "Gems"), Meshes().gems,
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
