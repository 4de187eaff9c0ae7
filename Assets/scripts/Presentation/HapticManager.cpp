/*
 * The named moments each map to an impact strength and pass it to Play, which reads the saved
 * switch and then picks where the haptic goes. The replacement output lives in a function-local
 * static, so SetOutput and Play share one object that is built on first use.
 */
#include "Assets/scripts/Presentation/HapticManager.h"

#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Haptics/Haptics.h"

namespace
{
std::function<void(HapticKind)>& Output()
{
    static std::function<void(HapticKind)> output;
    return output;
}
} // namespace

void HapticManager::BallThrow()
{
    Play(HapticKind::LightImpact);
}
void HapticManager::TargetTouched()
{
    Play(HapticKind::MediumImpact);
}
void HapticManager::GlassBreak()
{
    Play(HapticKind::MediumImpact);
}
void HapticManager::Perfect()
{
    Play(HapticKind::MediumImpact);
}
void HapticManager::LockTarget()
{
    Play(HapticKind::MediumImpact);
}
void HapticManager::NoLongerInvulnerable()
{
    Play(HapticKind::LightImpact);
}
void HapticManager::CoinEarned()
{
    Play(HapticKind::LightImpact);
}
void HapticManager::ShopCollect()
{
    Play(HapticKind::MediumImpact);
}

void HapticManager::SetOutput(std::function<void(HapticKind)> output)
{
    Output() = std::move(output);
}

void HapticManager::Play(HapticKind kind)
{
    // Without saved data there is no switch to say yes: nothing plays.
    const PlayDataSP* data = PlayDataSP::control.Get();
    if (!data || !data->hapticsOn)
        return;
    // An empty std::function tests false, and that is what selects the platform.
    if (const auto& output = Output())
        output(kind);
    else
        Platform::Haptics::Play(kind);
}
