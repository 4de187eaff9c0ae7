/*
 * Turns the world into one backend frame: a scene pass seen from the main camera, then a UI pass
 * in pixels over it. Renderers supply the scene's draw items, which are split into opaque and
 * blended before they are sent. UI graphics instead write their geometry into pooled meshes,
 * merged while neighbours share a texture. Both parts add to m_lastDrawCount, which Render resets
 * first.
 */
#include "Platform/Render/RenderSystem.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Platform
{
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend)) {}

void RenderSystem::Render(World& world)
{
    // Has to come before DrawUi, whose projection is built from the Screen size.
    Screen::SetSize(m_backend->Width(), m_backend->Height());
    m_lastDrawCount = 0;
    const Camera* camera = Camera::Main();
    // Without a main camera the frame is cleared to black and the UI is still drawn.
    m_backend->BeginFrame(camera ? camera->BackgroundColor() : Color{0.f, 0.f, 0.f, 1.f});
    DrawScene(world);
    DrawUi(world);
    m_backend->EndFrame();
}

void RenderSystem::DrawScene(World& world)
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    PassParams pass;
    pass.view = camera->WorldToCameraMatrix();
    pass.projection = camera->ProjectionMatrix();
    pass.ambient = RenderSettings::AmbientLight();
    // PassParams starts with a white light; black makes a scene without an enabled light show
    // ambient only.
    pass.lightColor = Color{0.f, 0.f, 0.f, 1.f};
    // The first enabled light found is used and the others are ignored.
    for (const Light* light : world.FindObjectsOfType<Light>())
        if (light->Enabled())
        {
            const Color c = light->GetColor();
            const float k = light->Intensity();
            pass.lightColor = Color{c.r * k, c.g * k, c.b * k, 1.f};
            pass.lightDirection = light->GetTransform().Forward();
            break;
        }
    m_backend->BeginPass(pass);

    m_items.clear();
    for (Renderer* r : world.FindObjectsOfType<Renderer>())
        if (r->Enabled())
            r->CollectDraws(m_items, *camera);

    // The stable version keeps the opaque items in the order the renderers supplied them.
    auto blendedBegin = std::stable_partition(m_items.begin(), m_items.end(),
                                              [](const DrawItem& i) { return !i.blended; });
    struct Sorted
    {
        float depth;
        size_t index;
    };
    std::vector<Sorted> blended;
    for (auto it = blendedBegin; it != m_items.end(); ++it)
    {
        const Vector3 centre = (it->mesh->BoundsMin() + it->mesh->BoundsMax()) * 0.5f;
        // Depth is the view-space z of the centre of the mesh's bounds, so an item sorts as a
        // whole, even one holding many particles.
        const float depth = (pass.view * it->model * Vector4(centre, 1.f)).z;
        blended.push_back({depth, static_cast<size_t>(it - m_items.begin())});
    }
    // Larger z is farther away and goes first: depths 3, 8 and 5 are drawn as 8, 5, 3. Equal
    // depths keep their collected order, so they don't swap between frames.
    std::stable_sort(blended.begin(), blended.end(), [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    for (auto it = m_items.begin(); it != blendedBegin; ++it)
        m_backend->Draw(*it);
    for (const Sorted& s : blended)
        m_backend->Draw(m_items[s.index]);
    m_lastDrawCount += m_items.size();
}

void RenderSystem::DrawUi(World& world)
{
    const std::vector<Canvas*> canvases = Canvas::Sorted(world);
    if (canvases.empty())
        return;
    PassParams pass;
    // One unit is one pixel, with the origin at the bottom left and y up. The view matrix stays
    // the identity.
    pass.projection = glm::orthoLH_NO(0.f, static_cast<float>(Screen::Width()), 0.f,
                                      static_cast<float>(Screen::Height()), -1.f, 1.f);
    // Without a depth test the drawing order alone decides what is on top, so batches must keep
    // the graphics' order.
    pass.depthTest = false;
    m_backend->BeginPass(pass);

    size_t used = 0;
    const Texture* current = nullptr;
    // Returns the mesh now being filled, growing the pool when needed. Meshes are held by pointer,
    // so growth doesn't move those already sent.
    auto batch = [&]() -> Mesh& {
        if (used == m_uiMeshes.size())
            m_uiMeshes.push_back(std::make_shared<Mesh>());
        return *m_uiMeshes[used];
    };
    // Sends the current batch and moves on to an emptied mesh, because sent items still point at
    // the old one. An empty batch is neither sent nor counted.
    auto flush = [&] {
        Mesh& mesh = batch();
        if (mesh.indices.empty())
            return;
        mesh.MarkChanged();
        DrawItem item;
        item.mesh = &mesh;
        item.shader = ShaderKind::Sprite;
        item.texture = current;
        item.blended = true;
        item.twoSided = true;
        m_backend->Draw(item);
        ++m_lastDrawCount;
        ++used;
        batch().vertices.clear();
        batch().indices.clear();
    };
    // The first pooled mesh may still hold geometry from the previous frame.
    batch().vertices.clear();
    batch().indices.clear();
    std::vector<CanvasEntry> entries;
    for (Canvas* canvas : canvases)
    {
        entries.clear();
        canvas->CollectGraphics(entries);
        const float scale = canvas->ScaleFactor();
        for (const CanvasEntry& e : entries)
        {
            // Skipped before the texture is compared, so an invisible graphic doesn't split a
            // batch.
            if (e.alpha <= 0.f)
                continue;
            const Texture* texture = e.graphic->GetTexture();
            if (texture != current)
            {
                // Must run before `current` changes, since flush labels the batch with it.
                // Textures A, A, B, A give three draws, as only neighbours merge.
                flush();
                current = texture;
            }
            e.graphic->Populate(batch(), e.graphic->ScreenRect(), e.alpha, scale);
        }
    }
    // The last batch has no texture change after it to send it.
    flush();
}
} // namespace Platform
