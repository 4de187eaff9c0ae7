#pragma once
// What the local SDK's rewarded video looks like: while one plays, a dark full-screen card over
// every canvas of the game, so no tap reaches the game or its screens beneath, with the video's
// placement, the seconds left, and a close button once the SDK shows one. Closing early reports
// the video as not watched.
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace Platform
{
class World;
namespace Sdk
{
class LocalSdk;
}
} // namespace Platform

class VideoOverlay final : public Platform::Component
{
public:
    /// Above every canvas of the game.
    static constexpr int SortingOrder = 1000;

    /// Builds the overlay in `world`, kept across scene loads. The SDK must outlive the World.
    static VideoOverlay& Create(Platform::World& world, Platform::Sdk::LocalSdk& sdk);

    void LateUpdate() override;

    /// The card shown while a video plays; its close button.
    const Platform::GameObject* Card() const { return m_card.Get(); }
    const Platform::Button* CloseButton() const { return m_close.Get(); }

private:
    void Close();

    Platform::Sdk::LocalSdk* m_sdk = nullptr;
    Platform::Handle<Platform::GameObject> m_card;
    Platform::Handle<Platform::Text> m_title;
    Platform::Handle<Platform::Text> m_countdown;
    Platform::Handle<Platform::Button> m_close;
};
