#pragma once
// The host without a window: frames are drawn through the null backend (what was asked for can
// be looked at), or not drawn at all when nothing will look; pointers come only from whoever
// injects them into Input.
#include "Platform/Host/Host.h"

namespace Platform
{
class NullRenderBackend;

class HeadlessHost final : public Host
{
public:
    enum class Drawing
    {
        Recorded, // a render system draws into the null backend
        None,     // no render system: no draws are collected and the canvases are laid out only
                  // when the event system hit-tests them
    };

    /// The portrait screen of the window by default, so touches and the camera agree on pixels.
    explicit HeadlessHost(int width = 540, int height = 960, Drawing drawing = Drawing::Recorded);

    /// The backend once attached (owned by the render system); null before, and without drawing.
    NullRenderBackend* Backend() const { return m_backend; }

protected:
    std::unique_ptr<RenderBackend> CreateBackend() override;
    int ScreenWidth() const override { return m_width; }
    int ScreenHeight() const override { return m_height; }
    bool BeginFrame(World&) override { return true; }
    bool EndFrame(World&) override { return true; }

private:
    int m_width;
    int m_height;
    Drawing m_drawing;
    NullRenderBackend* m_backend = nullptr;
};
} // namespace Platform
