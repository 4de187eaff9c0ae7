/*
 * Runs a frame from clear to end: the scene goes first, then the added passes, all between one
 * BeginFrame and one EndFrame. For the scene, visible renderers fill a list of draw items, a
 * second list of small sort records orders them, and the items are sent in that order. Scene items
 * are counted in Send and pass items in a wrapping backend, so both add to the same frame totals.
 */
#include "Platform/Render/RenderSystem.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Frustum.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
// The screen's size is known from the start, so the first frame's UI hit tests use it too.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend))
{
    Screen::SetSize(m_backend->Width(), m_backend->Height());
}

namespace
{
// Metres of depth within which opaque items are grouped by material.
constexpr float OpaqueSlice = 8.f;

// What a draw changes in the pipeline's state: shader and texture.
uint64_t MaterialKey(const DrawItem& item)
{
    // The shader sits in the high 32 bits, so sorting by this key groups by shader first and by
    // texture within a shader. An item without a texture uses 0 in the low part.
    return (static_cast<uint64_t>(item.shader) << 32) | (item.texture ? item.texture->Id() : 0u);
}

void Count(RenderCounts& counts, const DrawItem& item)
{
    // An index count of 0 stands for the whole mesh, so its real size is looked up: a mesh of 36
    // indices then counts as 12 triangles.
    ++counts.draws;
    counts.triangles += (item.indexCount ? item.indexCount : item.mesh->indices.size()) / 3;
}

// Counts what the passes on top send, on its way to the real backend.
class CountingBackend final : public RenderBackend
{
public:
    // Holds references only, so the backend and the counts must outlive it; Render makes one on
    // the stack for each frame.
    CountingBackend(RenderBackend& backend, RenderCounts& counts) : m_backend(backend), m_counts(counts) {}
    int Width() const override { return m_backend.Width(); }
    int Height() const override { return m_backend.Height(); }
    void BeginFrame(const Color& clear) override { m_backend.BeginFrame(clear); }
    void BeginPass(const PassParams& pass) override { m_backend.BeginPass(pass); }
    void Draw(const DrawItem& item) override
    {
        Count(m_counts, item);
        m_backend.Draw(item);
    }
    void EndFrame() override { m_backend.EndFrame(); }
    void SetSceneScale(float scale) override { m_backend.SetSceneScale(scale); }
    bool ReadPixels(Picture& out) override { return m_backend.ReadPixels(out); }

private:
    RenderBackend& m_backend;
    RenderCounts& m_counts;
};
} // namespace

void RenderSystem::Render(World& world)
{
    // Read again each frame, so a resized target is known before the camera and the passes use it.
    Screen::SetSize(m_backend->Width(), m_backend->Height());
    m_last = RenderCounts{};
    const Camera* camera = Camera::Main();
    // Without a main camera the frame is cleared to black and DrawScene returns early, but the
    // passes on top still draw.
    m_backend->BeginFrame(camera ? camera->BackgroundColor() : Color{0.f, 0.f, 0.f, 1.f});
    DrawScene(world);
    CountingBackend counting(*m_backend, m_last);
    for (const std::unique_ptr<RenderPass>& pass : m_passes)
    {
        pass->Draw(world, counting);
        // Asked after Draw, since Rebuilds reports on the pass's latest Draw.
        m_last.uiRebuilds += pass->Rebuilds();
    }
    m_backend->EndFrame();
}

void RenderSystem::SetSceneScale(float scale)
{
    // Clamped before the comparison, so asking for 0.1 twice stores 0.25 once and the backend
    // hears of it once.
    scale = std::clamp(scale, 0.25f, 1.f);
    if (scale == m_sceneScale)
        return;
    m_sceneScale = scale;
    m_backend->SetSceneScale(scale);
}

void RenderSystem::Send(const DrawItem& item)
{
    Count(m_last, item);
    m_backend->Draw(item);
}

RenderSystem& RenderSystem::AddPass(std::unique_ptr<RenderPass> pass)
{
    PLATFORM_ASSERT(pass, *this);
    m_passes.push_back(std::move(pass));
    return *this;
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
    // Black until an enabled light is found, which leaves a scene without one lit by ambient
    // alone. The loop below stops at the first enabled light; later ones have no effect.
    pass.lightColor = Color{0.f, 0.f, 0.f, 1.f};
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

    const Frustum frustum(pass.projection * pass.view);
    m_items.clear();
    m_culled = 0;
    Vector3 min, max;
    for (Renderer* r : world.FindObjectsOfType<Renderer>())
    {
        if (!r->Enabled())
            continue;
        // A renderer that reports no bounds is never culled. The bounds are local, so the model
        // matrix goes along to place them in the world.
        if (r->LocalBounds(min, max) && !frustum.MayShow(min, max, r->GetTransform().LocalToWorldMatrix()))
        {
            ++m_culled;
            continue;
        }
        r->CollectDraws(m_items, *camera);
    }

    // Opaque items near to far, so hidden pixels are rejected by depth before they are shaded,
    // and within a slice of depth by material, so neighbours share their state; blended ones far
    // to near, as blending needs.
    m_order.clear();
    for (size_t i = 0; i < m_items.size(); ++i)
    {
        const DrawItem& item = m_items[i];
        // The centre is that of the whole mesh, so all sub-meshes of one renderer get the same
        // depth.
        const Vector3 centre = (item.mesh->BoundsMin() + item.mesh->BoundsMax()) * 0.5f;
        const float depth = (pass.view * item.model * Vector4(centre, 1.f)).z;
        m_order.push_back({item.blended, depth, MaterialKey(item), i});
    }
    // Stable, so blended items of equal depth keep the order they were collected in; a further
    // material drawn over the same mesh thus stays on top.
    std::stable_sort(m_order.begin(), m_order.end(),
                     [](const Ordered& a, const Ordered& b)
                     {
                         if (a.blended != b.blended)
                             return !a.blended;
                         if (a.blended)
                             return a.depth > b.depth;
                         // Depths 3 and 7 fall in slice 0 and may be reordered by material, while
                         // 9 falls in slice 1 and comes after both. Rounding down keeps -1 in
                         // slice -1 instead of joining it to slice 0.
                         const float sliceA = std::floor(a.depth / OpaqueSlice);
                         const float sliceB = std::floor(b.depth / OpaqueSlice);
                         if (sliceA != sliceB)
                             return sliceA < sliceB;
                         if (a.material != b.material)
                             return a.material < b.material;
                         return a.depth < b.depth;
                     });
    for (const Ordered& o : m_order)
        Send(m_items[o.index]);
}
} // namespace Platform
