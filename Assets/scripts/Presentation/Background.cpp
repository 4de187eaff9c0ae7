/*
 * Switches a scenery's two water objects so that one is active and the other is not, tolerating an
 * empty handle.
 */
#include "Assets/scripts/Presentation/Background.h"

#include "Platform/Core/GameObject.h"

void Background::ChooseWater(bool _betterWater)
{
    if (!m_useWater)
        return;
    if (Platform::GameObject* basic = m_basicWater.Get())
        basic->SetActive(!_betterWater);
    if (Platform::GameObject* better = m_betterWater.Get())
        better->SetActive(_betterWater);
}
