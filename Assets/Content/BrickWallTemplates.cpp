/*
 * Builds brick walls from a small table of row counts and registers them as named templates, once
 * with Brick and once with Brick_v2 on the bricks. A wall template lays no bricks itself: its
 * BrickWallLayout is given the names of the layout templates of its kind. Those names come from
 * the same function that names the registrations, so the two agree. The stage's recipe
 * instantiates both walls by name, so they must be registered by the time it runs.
 */
#include "Assets/Content/BrickWallTemplates.h"

#include "Assets/Content/ContentKit.h"
#include "Assets/Content/LevelMaterials.h"
#include "Assets/Content/Showcase.h"
#include "Assets/scripts/Obstacles/Brick.h"
#include "Assets/scripts/Obstacles/BrickWallLayout.h"
#include "Assets/scripts/Obstacles/Brick_v2.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Material.h"

#include <memory>

namespace
{
using namespace Platform;

// A brick is half a track's quarter long; four side by side span the track.
const Vector3 BrickSize(0.5f, 0.25f, 0.3f);
constexpr float Gap = 0.01f;
constexpr float BrickMass = 0.4f;
// Marks a row as full when LayoutRecipe chooses its shift. The counts in AllLayouts are written
// out separately, so a change to the full width has to touch both.
constexpr int BricksPerRow = 4;

struct Layout
{
    const char* name;
    /// Bricks in each row, from the ground up; rows narrower than the track are centred.
    std::vector<int> rows;
};

const std::vector<Layout>& AllLayouts()
{
    static const std::vector<Layout> layouts = {
        {"Full", {4, 4, 4, 4}},
        {"Low", {4, 4}},
        {"Stepped", {4, 3, 2, 1}},
    };
    return layouts;
}

// The layout Full gives BrickLayout_Full, or BrickLayout_Full_v2 with v2 set.
std::string LayoutName(const Layout& layout, bool v2)
{
    return std::string("BrickLayout_") + layout.name + (v2 ? "_v2" : "");
}

std::shared_ptr<Material> BrickMaterial(bool dark)
{
    static const std::shared_ptr<Material> light =
        Material::Create(ShaderKind::Lit, Color{0.72f, 0.3f, 0.2f, 1.f}, "Brick");
    static const std::shared_ptr<Material> shade =
        Material::Create(ShaderKind::Lit, Color{0.56f, 0.22f, 0.16f, 1.f}, "BrickDark");
    return dark ? shade : light;
}

GameObject& LayoutRecipe(const Layout& layout, bool v2)
{
    GameObject& root = GameObject::Create(LayoutName(layout, v2));
    const float pitch = BrickSize.x + Gap;
    for (size_t row = 0; row < layout.rows.size(); ++row)
    {
        const int count = layout.rows[row];
        // Every other full row is laid half a brick over, as a wall is bonded.
        const float bond = (count == BricksPerRow && row % 2 == 1) ? 0.25f * pitch : 0.f;
        // Centres the row on x 0 before any shift: at a pitch of 0.51, four bricks start at -0.765
        // and three at -0.51. The narrowing rows of Stepped therefore already lie half a pitch
        // over the row below and need no shift.
        const float first = -0.5f * pitch * float(count - 1) + bond;
        for (int i = 0; i < count; ++i)
        {
            // Positions are brick centres, hence the extra half row: row 0 sits at y 0.13, which
            // leaves its underside 0.005 above the ground.
            const Vector3 at(first + pitch * float(i), (BrickSize.y + Gap) * (float(row) + 0.5f), 0.f);
            GameObject& brick = ContentKit::SolidBlock(root.GetTransform(), "Brick", at, BrickSize,
                                                       BrickMaterial((int(row) + i) % 2 == 1));
            brick.AddComponent<Rigidbody>().SetMass(BrickMass);
            if (v2)
                brick.AddComponent<Brick_v2>();
            else
                brick.AddComponent<Brick>();
        }
    }
    return root;
}

GameObject& WallRecipe(bool v2)
{
    GameObject& root = GameObject::Create(v2 ? BrickWallTemplates::WallV2 : BrickWallTemplates::Wall);
    root.AddComponent<BrickWallLayout>().layouts = BrickWallTemplates::Layouts(v2);
    return root;
}

// A floor, one wall of each kind side by side, and a ball thrown into the first every few seconds.
GameObject& BrickWallStage()
{
    GameObject& root = GameObject::Create(BrickWallTemplates::Stage);
    ContentKit::SolidBlock(root.GetTransform(), "Floor", Vector3(0.f, -0.15f, 4.f), Vector3(6.f, 0.3f, 14.f),
                           LevelMaterials::Get("FloorEdge"));
    const Quaternion none(1.f, 0.f, 0.f, 0.f);
    Templates::Instantiate(BrickWallTemplates::Wall, Vector3(-1.2f, 0.f, 3.f), none, &root.GetTransform());
    Templates::Instantiate(BrickWallTemplates::WallV2, Vector3(1.2f, 0.f, 3.f), none, &root.GetTransform());
    Showcase::Ball(Vector3(-1.2f, 0.4f, -1.f), Vector3(0.f, 2.f, 8.f), 3.f)
        .GetTransform()
        .SetParent(&root.GetTransform());
    return root;
}
} // namespace

namespace BrickWallTemplates
{
std::vector<std::string> Layouts(bool v2)
{
    std::vector<std::string> names;
    for (const Layout& layout : AllLayouts())
        names.push_back(LayoutName(layout, v2));
    return names;
}

void Register()
{
    for (bool v2 : {false, true})
    {
        // The recipe may keep a reference to the layout because AllLayouts returns a static vector
        // that outlives this loop; v2 is a loop variable, so it is captured by copy.
        for (const Layout& layout : AllLayouts())
            Templates::Register(LayoutName(layout, v2),
                                [&layout, v2]() -> GameObject& { return LayoutRecipe(layout, v2); });
        Templates::Register(v2 ? WallV2 : Wall, [v2]() -> GameObject& { return WallRecipe(v2); });
    }
    Templates::Register(Stage, []() -> GameObject& { return BrickWallStage(); });
}
} // namespace BrickWallTemplates
