#include "Platform/Render/RenderSystem.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Light.h"
#include "Platform/Render/RenderSettings.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/Screen.h"

#include <algorithm>

namespace Platform
{
// The screen's size is known from the start, so the first frame's UI hit tests use it too.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : m_backend(std::move(backend))
{
    Screen::SetSize(m_backend->Width(), m_backend->Height());
}

namespace
{
void Count(RenderCounts& counts, const DrawItem& item)
{
    ++counts.draws;
    counts.triangles += (item.indexCount ? item.indexCount : item.mesh->indices.size()) / 3;
}

// Counts what the passes on top send, on its way to the real backend.
class CountingBackend final : public RenderBackend
{
public:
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
    bool ReadPixels(Picture& out) override { return m_backend.ReadPixels(out); }

private:
    RenderBackend& m_backend;
    RenderCounts& m_counts;
};
} // namespace

void RenderSystem::Render(World& world)
{
    Screen::SetSize(m_backend->Width(), m_backend->Height());
    m_last = RenderCounts{};
    const Camera* camera = Camera::Main();
    m_backend->BeginFrame(camera ? camera->BackgroundColor() : Color{0.f, 0.f, 0.f, 1.f});
    DrawScene(world);
    CountingBackend counting(*m_backend, m_last);
    for (const std::unique_ptr<RenderPass>& pass : m_passes)
    {
        pass->Draw(world, counting);
        m_last.uiRebuilds += pass->Rebuilds();
    }
    m_backend->EndFrame();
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

    m_items.clear();
    for (Renderer* r : world.FindObjectsOfType<Renderer>())
        if (r->Enabled())
            r->CollectDraws(m_items, *camera);

    auto blendedBegin =
        std::stable_partition(m_items.begin(), m_items.end(), [](const DrawItem& i) { return !i.blended; });
    struct Sorted
    {
        float depth;
        size_t index;
    };
    std::vector<Sorted> blended;
    for (auto it = blendedBegin; it != m_items.end(); ++it)
    {
        const Vector3 centre = (it->mesh->BoundsMin() + it->mesh->BoundsMax()) * 0.5f;
        const float depth = (pass.view * it->model * Vector4(centre, 1.f)).z;
        blended.push_back({depth, static_cast<size_t>(it - m_items.begin())});
    }
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
    for (auto it = m_items.begin(); it != blendedBegin; ++it)
        Send(*it);
    for (const Sorted& s : blended)
        Send(m_items[s.index]);
}
} // namespace Platform
