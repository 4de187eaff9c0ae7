// The shop's icons against the shipped meta records: every icon a record names is painted, reaches
// its collectible, shows a picture on a clear ground, and no two items share a picture (a shop
// category shows its default skin's).
#include "Assets/Content/SkinIcons.h"
#include "Assets/Quenlo/MetaRegistry.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
struct Named
{
    std::vector<int32_t> ids; // the records naming the icon
    bool item = false;        // named by a collectible or a pack, not only by a category
};

std::map<std::string, Named> NamedIcons(const Quenlo::Data::DataLayer& data)
{
    std::map<std::string, Named> named;
    const auto add = [&](const auto& configs, bool item)
    {
        for (const auto& config : configs)
            if (!config.icon.empty())
            {
                named[config.icon].ids.push_back(config.id);
                named[config.icon].item = named[config.icon].item || item;
            }
    };
    add(data.collectibles.Configs(), true);
    add(data.categories.Configs(), false);
    add(data.packs.Configs(), true);
    return named;
}

// Shares of the pixels that are fully clear and fully covered.
std::pair<double, double> ClearAndCovered(const Platform::Texture& texture)
{
    const auto& pixels = texture.Pixels();
    size_t clear = 0, covered = 0;
    for (size_t i = 3; i < pixels.size(); i += 4)
    {
        clear += pixels[i] == 0 ? 1 : 0;
        covered += pixels[i] == 255 ? 1 : 0;
    }
    const double count = static_cast<double>(pixels.size() / 4);
    return {static_cast<double>(clear) / count, static_cast<double>(covered) / count};
}
} // namespace

TEST(SkinIcons, EveryIconTheRecordsNameIsPaintedReachesItsCollectibleAndNoTwoAreAlike)
{
    Platform::AssetRegistry::Clear();
    SkinIcons::RegisterAssets();
    MetaRegistry meta;
    const auto named = NamedIcons(meta.data);
    ASSERT_GE(named.size(), 16u) << "twelve skins, two categories, the coin and the coin pack";

    std::map<std::string, const Platform::Texture*> painted;
    for (const auto& [icon, records] : named)
    {
        SCOPED_TRACE(icon);
        const auto sprite = Platform::AssetRegistry::Get<Platform::Sprite>(icon);
        ASSERT_TRUE(sprite) << "named by a record, not painted";
        for (int32_t id : records.ids)
            EXPECT_EQ(meta.Get(id).Icon(), sprite) << "record " << id;
        const Platform::Texture& texture = *sprite->GetTexture();
        EXPECT_EQ(texture.Width(), SkinIcons::Size);
        EXPECT_EQ(texture.Height(), SkinIcons::Size);
        const auto [clear, covered] = ClearAndCovered(texture);
        EXPECT_GT(clear, 0.1) << "the picture stands on a clear ground";
        EXPECT_GT(covered, 0.25) << "the picture fills a good part of its square";
        if (!records.item)
            continue;
        for (const auto& [other, otherTexture] : painted)
            EXPECT_NE(texture.Pixels(), otherTexture->Pixels()) << "the same picture as " << other;
        painted[icon] = &texture;
    }
    Platform::AssetRegistry::Clear();
}
