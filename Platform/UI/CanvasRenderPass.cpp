/*
 * Draws the sorted canvases in a single backend pass, gathering the geometry of their graphics
 * into meshes. Entries are taken in drawing order, and a change of texture makes flush submit the
 * current mesh and move on to the next one. With depth testing off, that order alone decides what
 * covers what, so textures A, A, B, A take three draws.
 */
#include "Platform/UI/CanvasRenderPass.h"

#include "Platform/Render/Mesh.h"
#include "Platform/Render/RenderBackend.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform
{
size_t CanvasRenderPass::Draw(World& world, RenderBackend& backend)
{
    const std::vector<Canvas*> canvases = Canvas::Sorted(world);
    if (canvases.empty())
        return 0;
    PassParams pass;
    // One unit per pixel, with the origin at the bottom left.
    pass.projection = glm::orthoLH_NO(0.f, static_cast<float>(Screen::Width()), 0.f,
                                      static_cast<float>(Screen::Height()), -1.f, 1.f);
    pass.depthTest = false;
    backend.BeginPass(pass);

    size_t used = 0;
    size_t drawn = 0;
    const Texture* current = nullptr;
    auto batch = [&]() -> Mesh&
    {
        if (used == m_batches.size())
            m_batches.push_back(std::make_shared<Mesh>());
        return *m_batches[used];
    };
    auto flush = [&]
    {
        Mesh& mesh = batch();
        // Nothing gathered yet, as at the first texture change: the same mesh stays in use and no
        // draw is counted.
        if (mesh.indices.empty())
            return;
        mesh.MarkChanged();
        DrawItem item;
        item.mesh = &mesh;
        item.shader = ShaderKind::Sprite;
        item.texture = current;
        item.blended = true;
        item.twoSided = true;
        backend.Draw(item);
        ++drawn;
        // The submitted mesh is left alone for the rest of this call; the next batch goes into
        // another one, emptied of what an earlier frame left in it.
        ++used;
        batch().vertices.clear();
        batch().indices.clear();
    };
    batch().vertices.clear();
    batch().indices.clear();
    std::vector<CanvasEntry> entries;
    for (Canvas* canvas : canvases)
    {
        entries.clear();
        canvas->ApplyLayouts();
        canvas->CollectGraphics(entries);
        const float scale = canvas->ScaleFactor();
        for (const CanvasEntry& e : entries)
        {
            if (e.alpha <= 0.f)
                continue;
            const Texture* texture = e.graphic->GetTexture();
            if (texture != current)
            {
                flush();
                current = texture;
            }
            e.graphic->Populate(batch(), e.graphic->ScreenRect(), e.alpha, scale);
        }
    }
    // The last run has no texture change after it to submit it. Runs may also span canvases, since
    // `current` is not reset between them.
    flush();
    return drawn;
}
} // namespace Platform
