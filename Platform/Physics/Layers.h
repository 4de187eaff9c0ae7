#pragma once
// Named layers of scene objects and which pairs of layers meet. Project-wide, like an editor's
// layer settings: "Default" is layer 0, other names take the next free layer when registered,
// and every pair of layers collides until told otherwise.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform
{
/// One bit per layer (bit n for layer n).
using LayerMask = uint32_t;

class Layers
{
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr LayerMask AllLayers = 0xFFFFFFFFu;
    static constexpr LayerMask DefaultMask = 1u;

    /// The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; empty when it has none or is out of range.
    static std::string LayerToName(int layer);
    /// Names a layer: the next free one when `layer` is -1, else that one. Returns the layer the
    /// name has (its old one when already registered), or -1 (logged) when every layer is
    /// named, `layer` is out of range or already named otherwise, or the name is empty.
    static int Register(std::string_view name, int layer = -1);
    /// The mask of the named layers; unknown names add nothing (logged).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    /// The mask of one layer; out-of-range layers give the Default mask.
    static LayerMask MaskOf(int layer) { return 1u << static_cast<uint32_t>(Clamp(layer)); }

    /// Stops (or restores) contacts and trigger meetings between objects of the two layers.
    /// Physics worlds refilter every pair before their next step; set it up before the scene.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    /// Whether objects on the two layers meet. Out-of-range layers act as Default.
    static bool Collide(int a, int b) { return (Matrix()[Clamp(a)] >> Clamp(b)) & 1u; }

    /// Only "Default" named and every pair colliding again (for tests).
    static void Reset();
    /// Changes whenever the collision matrix changes.
    static uint32_t MatrixVersion();

    /// An object layer as physics uses it: out-of-range values act as Default.
    static int Clamp(int layer) { return layer >= 0 && layer < Count ? layer : Default; }

private:
    static const uint32_t* Matrix();
};
} // namespace Platform
