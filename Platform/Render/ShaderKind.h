#pragma once
// What a material's shader does with its properties. All kinds read "_Color", "_MainTex" (with
// its offset and scale) and "_Alpha" (multiplies opacity, default 1).
namespace Platform
{
enum class ShaderKind
{
    Lit,      // directional light plus ambient
    Unlit,    // colour and texture only
    Track,    // lit; surfaces behind "_PlayerZ" (world Z) are tinted by "_PassedColor"
    Text,     // glyph atlas coverage times colour, always blended
    Sprite,   // unlit, blended, two-sided
    Particle, // unlit, vertex colour, blended, two-sided
};
} // namespace Platform
