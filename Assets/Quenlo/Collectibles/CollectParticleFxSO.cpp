/*
 * Reads the look of the collect effect from its data file and publishes it in the asset registry.
 * Read fills the plain fields through the record reader and then has the disc and each curve check
 * itself, gathering all complaints in one list. LoadShipped runs it on the shipped file, logs the
 * list and registers the result.
 */
#include "Assets/Quenlo/Collectibles/CollectParticleFxSO.h"

#include "Assets/scripts/Tuning/RecordReader.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/DataFiles.h"
#include "Platform/Core/Log.h"

#include <memory>

namespace Quenlo::Meta::Collectibles
{
Curve CollectParticleFxSO::Hump()
{
    Curve hump;
    // Rises from 0 to 1 at half time and falls back to 0.
    hump.curve = Platform::AnimationCurve{Platform::Keyframe(0.f, 0.f), Platform::Keyframe(0.5f, 1.f),
                                          Platform::Keyframe(1.f, 0.f)};
    return hump;
}

std::vector<std::string> CollectParticleFxSO::Read(const std::string& file, std::string_view text,
                                                   CollectParticleFxSO& into)
{
    std::vector<std::string> errors = Game::Data::RecordReader::Read(file, text, into);
    into.disc.Check(file + ": disc", errors);
    into.spreadScaleOverTime.Check(file + ": spreadScaleOverTime", errors);
    into.spreadProgressOverTime.Check(file + ": spreadProgressOverTime", errors);
    into.gatherScaleOverTime.Check(file + ": gatherScaleOverTime", errors);
    into.gatherProgressOverTime.Check(file + ": gatherProgressOverTime", errors);
    into.waveMovement.Check(file + ": waveMovement", errors);
    return errors;
}

std::vector<std::string> CollectParticleFxSO::LoadShipped()
{
    auto asset = std::make_shared<CollectParticleFxSO>();
    std::vector<std::string> errors;
    if (auto text = Platform::DataFiles::Find(File))
        errors = Read(File, *text, *asset);
    else
        errors.push_back(std::string(File) + ": file missing from the build");
    for (const auto& line : errors)
        Platform::Log::Error(line);
    // Registered even after errors or with the file missing, so lookups by name still find an
    // asset, holding defaults where nothing valid was read.
    Platform::AssetRegistry::Set<CollectParticleFxSO>(AssetName, asset);
    return errors;
}
} // namespace Quenlo::Meta::Collectibles
