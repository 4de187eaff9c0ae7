/*
 * Activates the improved reward layout when improveVisual or uiFinal is set, otherwise the classic
 * one, and leaves the other untouched.
 */
#include "Assets/scripts/Race/UIManager.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

void UIManager::Start()
{
    const ABTestingConfig& ab = RemoteConfigLoader::ABTestingConfig;
    Platform::GameObject* layout = (ab.improveVisual || ab.uiFinal) ? m_improveRewardUi.Get() : m_classicRewardUi.Get();
    if (layout)
        layout->SetActive(true);
}
