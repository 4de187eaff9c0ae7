#pragma once
// Counts the clicks of a button into a label; each click also pops a sound and a light haptic.
// Logs when it is ready and every count, so a run driven from outside can follow it.
#include "Assets/Content/SoundRecipes.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Object.h"
#include "Platform/Haptics/Haptics.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

#include <memory>
#include <string>

class ShowcaseClickCounter final : public Platform::Component
{
public:
    Platform::Handle<Platform::Button> button;
    Platform::Handle<Platform::Text> label;
    int clicks = 0;

    void Start() override
    {
        m_sound = GameContent::SoundRecipes::Make("coin");
        if (button)
            button->onClick.Add(this, &ShowcaseClickCounter::OnClick);
        Show();
        Platform::Log::Info("Showcase: ready");
    }
    void OnDestroy() override
    {
        if (button)
            button->onClick.Remove(this, &ShowcaseClickCounter::OnClick);
    }
    void OnClick()
    {
        ++clicks;
        Show();
        Platform::Log::Info("Showcase: clicks " + std::to_string(clicks));
        if (auto* source = GetGameObject().GetComponent<Platform::AudioSource>(); source && m_sound)
            source->PlayOneShot(m_sound);
        Platform::Haptics::Play(Platform::HapticType::LightImpact);
    }

private:
    void Show()
    {
        if (label)
            label->SetText("Clicks: " + std::to_string(clicks));
    }

    std::shared_ptr<Platform::AudioClip> m_sound;
};
