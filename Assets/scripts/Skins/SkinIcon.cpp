#include "Assets/scripts/Skins/SkinIcon.h"

namespace SkinIcon
{
void Show(Platform::Image& image, const Quenlo::Meta::Collectibles::ICollectible& skin,
          const std::shared_ptr<Platform::Sprite>& standIn, bool inSkinColour)
{
    const std::shared_ptr<Platform::Sprite>& icon = skin.Icon();
    image.SetSprite(icon ? icon : standIn);
    if (inSkinColour)
        image.SetColor(icon ? Platform::Color{1.f, 1.f, 1.f, 1.f} : skin.Color());
}
} // namespace SkinIcon
