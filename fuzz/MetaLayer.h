#pragma once
// The meta records' fuzz targets: data layers over the shipped configs, read once per process (a
// DataLayer cannot be copied, and reading the configs costs far more than one input), and a check
// that text a layer wrote reads back whole.
#include "Assets/Content/EmbeddedData.h"
#include "Assets/Quenlo/Data/DataLayer.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>

namespace FuzzMeta
{
/// Each list back to the records its configs alone give, as LoadConfigs left it: whatever the
/// inputs before read or converted, the next one starts from the same layer.
inline void ForgetStoredRecords(Quenlo::Data::DataLayer& layer)
{
    Quenlo::Data::DataLayer::ForEachList(layer,
                                         [](auto& list)
                                         {
                                             std::string error;
                                             (void)list.ReadStored(nlohmann::json::array(), error);
                                             list.Attach();
                                         });
}

/// Which of the process's two layers: the one an input goes to, and the one its text is read
/// back into.
enum class Use
{
    Input,
    ReadBack
};

/// That layer over the configs, with no stored records.
inline Quenlo::Data::DataLayer& FreshLayer(Use use)
{
    static Quenlo::Data::DataLayer layers[2];
    static const bool loaded = []
    {
        GameContent::RegisterEmbeddedData();
        for (auto& layer : layers)
            (void)layer.LoadConfigs();
        return true;
    }();
    (void)loaded;
    Quenlo::Data::DataLayer& layer = layers[use == Use::Input ? 0 : 1];
    ForgetStoredRecords(layer);
    return layer;
}

/// True when `written` reads back into a fresh layer as the same text.
inline bool ReadsBackAs(const std::string& written)
{
    Quenlo::Data::DataLayer& again = FreshLayer(Use::ReadBack);
    const auto read = again.ReadStoredBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(written.data()), written.size()),
        "meta.bytes");
    return read.kind == Quenlo::Data::StoredRead::Kind::Read && again.StoredText() == written;
}

/// The text of a layer with no stored records.
inline const std::string& DefaultText()
{
    static const std::string text = []
    {
        std::string defaults = FreshLayer(Use::ReadBack).StoredText();
        if (!ReadsBackAs(defaults))
            __builtin_trap();
        return defaults;
    }();
    return text;
}
} // namespace FuzzMeta
