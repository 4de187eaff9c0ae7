#pragma once
// The icon of a rewarded-video offer: the video icon while a video is ready, a loading icon while
// none is.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Image.h"

namespace QuenloPackages::Tech::UI
{
class RVIcon : public Platform::Component
{
public:
    Platform::Handle<Platform::Image> m_RVIconImg;  // scene data
    Platform::Handle<Platform::Image> m_LoadingImg; // scene data

    void SetInteractable(bool _IsInteractable);
};
} // namespace QuenloPackages::Tech::UI
