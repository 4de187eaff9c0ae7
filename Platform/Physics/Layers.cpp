/*
 * Keeps one process-wide table of layer names and a symmetric 32 by 32 bit matrix of which layers
 * meet. The table is built on first use, so other static initialisers can already call in. Names
 * are looked up by linear scan, and Register fills empty slots. A change to the matrix raises a
 * version number, which physics worlds compare with the one they last saw in order to refilter
 * their pairs.
 */
#include "Platform/Physics/Layers.h"

#include "Platform/Core/Log.h"

#include <array>

namespace Platform
{
namespace
{
struct LayerTable
{
    std::array<std::string, Layers::Count> names;
    // Row a, bit b: layers a and b meet. Kept symmetric.
    std::array<uint32_t, Layers::Count> matrix;
    uint32_t version = 1;

    LayerTable() { Clear(); }
    void Clear()
    {
        for (auto& n : names)
            n.clear();
        names[Layers::Default] = "Default";
        matrix.fill(Layers::AllLayers);
        // Raised on every clear, even when the matrix was already full, so a world that filtered
        // with older rows sees a new number.
        ++version;
    }
};

LayerTable& Table()
{
    static LayerTable table;
    return table;
}

bool InRange(int layer)
{
    return layer >= 0 && layer < Layers::Count;
}
} // namespace

int Layers::NameToLayer(std::string_view name)
{
    if (name.empty())
        return -1;
    const auto& names = Table().names;
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

std::string Layers::LayerToName(int layer)
{
    return InRange(layer) ? Table().names[static_cast<size_t>(layer)] : std::string();
}

int Layers::Register(std::string_view name, int layer)
{
    if (name.empty())
    {
        Log::Error("a layer needs a name");
        return -1;
    }
    const int existing = NameToLayer(name);
    // A known name wins over the requested number: asking for "Default" at layer 5 returns 0.
    if (existing >= 0)
        return existing;
    auto& names = Table().names;
    if (layer == -1)
    {
        for (int i = 0; i < Count; ++i)
            if (names[static_cast<size_t>(i)].empty())
            {
                names[static_cast<size_t>(i)] = std::string(name);
                return i;
            }
        Log::Error("no free layer for " + std::string(name));
        return -1;
    }
    if (!InRange(layer) || !names[static_cast<size_t>(layer)].empty())
    {
        Log::Error("layer " + std::to_string(layer) + " cannot be named " + std::string(name));
        return -1;
    }
    names[static_cast<size_t>(layer)] = std::string(name);
    return layer;
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names)
{
    LayerMask mask = 0;
    for (std::string_view n : names)
    {
        const int layer = NameToLayer(n);
        if (layer < 0)
            Log::Warning("no layer named " + std::string(n));
        else
            mask |= 1u << static_cast<uint32_t>(layer);
    }
    return mask;
}

void Layers::IgnoreLayerCollision(int a, int b, bool ignore)
{
    if (!InRange(a) || !InRange(b))
    {
        Log::Error("layer collision setting out of range: " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    LayerTable& t = Table();
    const uint32_t bitA = 1u << static_cast<uint32_t>(a);
    const uint32_t bitB = 1u << static_cast<uint32_t>(b);
    // Both rows change together to keep the matrix symmetric. Ignoring 3 and 5 clears bit 5 of row
    // 3 and bit 3 of row 5. With a equal to b, both references name the same row, which still
    // works.
    auto& rowA = t.matrix[static_cast<size_t>(a)];
    auto& rowB = t.matrix[static_cast<size_t>(b)];
    const uint32_t oldA = rowA, oldB = rowB;
    if (ignore)
    {
        rowA &= ~bitB;
        rowB &= ~bitA;
    }
    else
    {
        rowA |= bitB;
        rowB |= bitA;
    }
    // A call that changes nothing leaves the version alone, which spares each world the cost of
    // re-adding its objects.
    if (rowA != oldA || rowB != oldB)
        ++t.version;
}

bool Layers::GetIgnoreLayerCollision(int a, int b)
{
    return !Collide(a, b);
}

void Layers::Reset()
{
    Table().Clear();
}

uint32_t Layers::MatrixVersion()
{
    return Table().version;
}

const uint32_t* Layers::Matrix()
{
    return Table().matrix.data();
}
} // namespace Platform
