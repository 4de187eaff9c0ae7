#include "Platform/Render/Mesh.h"
#include "Platform/Render/Texture.h"

#include <gtest/gtest.h>

using namespace Platform;

// Front faces are counter-clockwise on screen in the left-handed world: the edge cross product
// must point inwards. A mesh with any face turned the other way shows holes under culling.
TEST(MeshTest, EveryGeneratedFaceFacesOutwards)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    };
    const Case cases[] = {{"box", Mesh::Box(Vector3(1.f, 2.f, 3.f))},
                          {"sphere", Mesh::Sphere(0.5f)},
                          {"capsule", Mesh::Capsule(0.4f, 2.f)},
                          {"cylinder", Mesh::Cylinder(0.5f, 2.f)}};
    for (const Case& c : cases)
    {
        const Mesh& m = *c.mesh;
        ASSERT_FALSE(m.indices.empty()) << c.name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << c.name;
        int wrong = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3)
        {
            const Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                          cc = m.vertices[m.indices[i + 2]].position;
            const Vector3 centroid = (a + b + cc) / 3.f;
            const Vector3 cross = glm::cross(b - a, cc - a);
            ASSERT_GT(glm::length(cross), 0.f) << c.name << " has a degenerate triangle";
            if (glm::dot(cross, centroid) >= 0.f)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

TEST(MeshTest, BoundsAndIdsFollowTheGeometry)
{
    auto box = Mesh::Box(Vector3(2.f, 4.f, 6.f));
    EXPECT_EQ(box->BoundsMin(), Vector3(-1.f, -2.f, -3.f));
    EXPECT_EQ(box->BoundsMax(), Vector3(1.f, 2.f, 3.f));
    auto plane = Mesh::Plane(4.f, 2.f);
    EXPECT_NE(box->Id(), plane->Id());
    const uint32_t id = plane->Id();
    const uint64_t version = plane->Version();
    plane->MarkChanged();
    EXPECT_GT(plane->Version(), version);
    Mesh::WatchReleased(true);
    Mesh::TakeReleased();
    plane.reset();
    const std::vector<uint32_t> released = Mesh::TakeReleased();
    Mesh::WatchReleased(false);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0], id);
}

// With no backend to free GPU objects (headless), released ids are not kept: a long run would
// pile them up for ever.
TEST(MeshTest, ReleasedIdsAreKeptOnlyWhileABackendWatches)
{
    Mesh::Box().reset();
    Texture::Checker(4, 2, Color{}, Color{0.f, 0.f, 0.f, 1.f}).reset();
    EXPECT_TRUE(Mesh::TakeReleased().empty());
    EXPECT_TRUE(Texture::TakeReleased().empty());

    Mesh::WatchReleased(true);
    Mesh::WatchReleased(true);
    Texture::WatchReleased(true);
    auto mesh = Mesh::Box();
    auto texture = Texture::Checker(4, 2, Color{}, Color{0.f, 0.f, 0.f, 1.f});
    const uint32_t meshId = mesh->Id(), textureId = texture->Id();
    mesh.reset();
    texture.reset();
    // One of two backends gone: the other still frees what is destroyed.
    Mesh::WatchReleased(false);
    EXPECT_EQ(Mesh::TakeReleased(), std::vector<uint32_t>{meshId});
    EXPECT_EQ(Texture::TakeReleased(), std::vector<uint32_t>{textureId});

    Mesh::WatchReleased(false);
    Texture::WatchReleased(false);
    Mesh::Box().reset();
    EXPECT_TRUE(Mesh::TakeReleased().empty());
}
