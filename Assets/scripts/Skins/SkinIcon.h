#pragma once
// A skin's picture on a UI image: its icon, or, for a skin without one (yet), a stand-in picture
// in the skin's colour, so the skin still reads.
#include "Assets/Quenlo/Collectibles/ICollectible.h"
#include "Platform/Render/Sprite.h"
#include "Platform/UI/Image.h"

#include <memory>

namespace SkinIcon
{
/// Shows `skin`'s icon on `image`, or `standIn` when it has none. With `inSkinColour` the image's
/// colour is set too: white over the icon, the skin's colour over the stand-in; without, the
/// image keeps its own colour (a shadow over the picture, say).
void Show(Platform::Image& image, const Quenlo::Meta::Collectibles::ICollectible& skin,
          const std::shared_ptr<Platform::Sprite>& standIn, bool inSkinColour);
} // namespace SkinIcon
