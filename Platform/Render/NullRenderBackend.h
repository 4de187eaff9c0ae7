/*
 * BeginFrame empties both lists, then BeginPass and Draw append copies in call order, so the
 * accessors describe the latest frame until the next BeginFrame. Items and passes are kept apart,
 * so a recording doesn't tell which pass an item was drawn in.
 */
#pragma once
// Draws nothing; keeps what the last frame asked for so tests can look at it.
#include "Platform/Render/RenderBackend.h"

namespace Platform
{
class NullRenderBackend final : public RenderBackend
{
public:
    explicit NullRenderBackend(int width = 540, int height = 960) : m_width(width), m_height(height) {}
    void SetSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void BeginFrame(const Color& clear) override
    {
        m_clear = clear;
        m_items.clear();
        m_passes.clear();
        ++m_frames;
    }
    void BeginPass(const PassParams& pass) override { m_passes.push_back(pass); }
    // The copy still holds raw mesh and texture pointers, so look at it while their owners live.
    void Draw(const DrawItem& item) override { m_items.push_back(item); }
    void EndFrame() override {}
    // There are no pixels to hand out, so the picture is left untouched.
    bool ReadPixels(Picture&) override { return false; }

    const std::vector<DrawItem>& Items() const { return m_items; }
    const std::vector<PassParams>& Passes() const { return m_passes; }
    Color ClearColor() const { return m_clear; }
    int Frames() const { return m_frames; }

private:
    int m_width;
    int m_height;
    Color m_clear{};
    std::vector<DrawItem> m_items;
    std::vector<PassParams> m_passes;
    int m_frames = 0;
};
} // namespace Platform
