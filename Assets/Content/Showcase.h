#pragma once
// The showcase: one scene ("showcase") with a piece of everything the renderer and the UI draw,
// and a sandbox scene ("sandbox") that shows one registered template alone.
#include <string>

namespace Showcase
{
/// Colours the screenshot test looks for.
struct Palette
{
    static constexpr float Sky[3] = {0.53f, 0.76f, 0.94f};
    static constexpr float Panel[3] = {0.96f, 0.55f, 0.18f};
    static constexpr float Button[3] = {0.22f, 0.72f, 0.34f};
    static constexpr float Floor[3] = {0.72f, 0.75f, 0.82f};
};

/// The template the "sandbox" scene shows.
void SetSandboxTemplate(std::string name);
const std::string& SandboxTemplate();
} // namespace Showcase
