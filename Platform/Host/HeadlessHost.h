#pragma once
// The host without a window: frames are drawn through the null backend (what was asked for can
// be looked at) and pointers come only from whoever injects them into Input.
#include "Platform/Host/Host.h"

namespace Platform
{
class NullRenderBackend;

class HeadlessHost final : public Host
{
public:
    /// The portrait screen of the window by default, so touches and the camera agree on pixels.
    explicit HeadlessHost(int width = 540, int height = 960);

    /// The backend once attached (owned by the render system); null before.
    NullRenderBackend* Backend() const { return m_backend; }

protected:
    std::unique_ptr<RenderBackend> CreateBackend() override;
    bool BeginFrame(World&) override { return true; }
    bool EndFrame(World&) override { return true; }

private:
    int m_width;
    int m_height;
    NullRenderBackend* m_backend = nullptr;
};
} // namespace Platform
