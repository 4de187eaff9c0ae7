#pragma once
// The rewarded-video offers' icons, painted here: a play sign in a rounded frame while a video is
// ready, a ring of dots while one loads. White, to be tinted.
#include <memory>

namespace Platform
{
class Sprite;
}

namespace OfferIcons
{
std::shared_ptr<Platform::Sprite> Video();
std::shared_ptr<Platform::Sprite> Loading();
} // namespace OfferIcons
