#pragma once
// The meta records' fuzz targets: a data layer over the shipped configs, and a check that text it
// wrote reads back whole.
#include "Assets/Content/EmbeddedData.h"
#include "Assets/Quenlo/Data/DataLayer.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

inline std::unique_ptr<Quenlo::Data::DataLayer> LayerOverTheConfigs()
{
    static const bool registered = (GameContent::RegisterEmbeddedData(), true);
    (void)registered;
    auto layer = std::make_unique<Quenlo::Data::DataLayer>();
    (void)layer->LoadConfigs();
    return layer;
}

/// A fresh layer that read `written` back, or null when it did not read.
inline std::unique_ptr<Quenlo::Data::DataLayer> ReadBack(const std::string& written)
{
    auto again = LayerOverTheConfigs();
    const auto read = again->ReadStoredBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(written.data()), written.size()),
        "meta.bytes");
    return read.kind == Quenlo::Data::StoredRead::Kind::Read ? std::move(again) : nullptr;
}
