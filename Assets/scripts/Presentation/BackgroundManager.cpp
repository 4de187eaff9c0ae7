/*
 * Picks a bank of backgrounds, creates a copy of each and works out which one belongs to the saved
 * level. Awake fixes the levels per background first, then selects the bank, then fills
 * m_Backgrounds in the bank's order. The index methods rely on that order and on the divisor being
 * at least 1. They only compute an index; SetBackground is what switches the objects on and off.
 */
#include "Assets/scripts/Presentation/BackgroundManager.h"

#include "Assets/scripts/Race/PlayDataSP.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"

#include <string>

void BackgroundManager::Awake()
{
    m_amountLevelInBackground = RemoteConfigLoader::BackgroundConfig.nbStepToNextBackground;
    if (m_amountLevelInBackground <= 0)
    {
        // The index rule divides by it: one level per background is the nearest sound reading.
        Platform::Log::Error("nbStepToNextBackground is " + std::to_string(m_amountLevelInBackground) +
                             "; the background changes every level instead");
        m_amountLevelInBackground = 1;
    }
    SelectBank();
    // Missing data or a failed creation still adds an empty handle, so an index means the same
    // entry in both lists.
    for (const auto& data : BackgroundData)
        m_Backgrounds.push_back(Platform::Handle<Background>(data ? CreateBackground(*data) : nullptr));
}

void BackgroundManager::SelectBank()
{
    if (m_backgroundBanks.empty())
        return;
    std::shared_ptr<BackgroundBank> chosen;
    // Without improveVisual the configured id is not consulted and the search goes straight to
    // bank 0.
    if (RemoteConfigLoader::ABTestingConfig.improveVisual)
    {
        const int32_t id = RemoteConfigLoader::VisualConfig.IdBackground;
        chosen = FirstBankOfId(m_backgroundBanks, id);
        if (!chosen)
            Platform::Log::Error("no background bank of id " + std::to_string(id) + "; bank 0 is shown");
    }
    if (!chosen)
        chosen = FirstBankOfId(m_backgroundBanks, 0);
    if (!chosen)
    {
        Platform::Log::Error("no background bank 0 to fall back on; no background is shown");
        // BackgroundData keeps whatever it held before.
        return;
    }
    BackgroundData = chosen->Elements;
}

int32_t BackgroundManager::LevelIndex()
{
    const PlayDataSP* saved = PlayDataSP::control.Get();
    return saved ? saved->LevelIndex() : 0;
}

int BackgroundManager::BackgroundIndexFor(int32_t levelIndex, int32_t amountLevelInBackground,
                                          int backgroundCount)
{
    // Guards the division and the remainder below against zero.
    if (backgroundCount <= 0 || amountLevelInBackground <= 0)
        return 0;
    // Integer division groups the levels and the remainder wraps the groups. With 3 levels per
    // background and 2 backgrounds, level 4 gives 4 / 3 = 1, and level 7 gives 7 / 3 = 2, which
    // wraps to 0.
    return levelIndex / amountLevelInBackground % backgroundCount;
}

bool BackgroundManager::GetCurrentBackgroundIndex(int& _Index)
{
    _Index = 0;
    if (m_Backgrounds.empty())
        return false;
    _Index =
        BackgroundIndexFor(LevelIndex(), m_amountLevelInBackground, static_cast<int>(m_Backgrounds.size()));
    return true;
}

bool BackgroundManager::GetNextBackgroundIndex(int& _Index)
{
    int current = 0;
    if (!GetCurrentBackgroundIndex(current))
    {
        _Index = 0;
        return false;
    }
    // With a single background the next one is the current one again.
    _Index = current + 1 < static_cast<int>(m_Backgrounds.size()) ? current + 1 : 0;
    return true;
}

void BackgroundManager::SetBackground(int _BackgroundIndex)
{
    // Walks the whole list, so an index outside it hides every background. Empty handles are
    // passed over.
    for (int i = 0; i < static_cast<int>(m_Backgrounds.size()); ++i)
    {
        Background* background = m_Backgrounds[static_cast<size_t>(i)].Get();
        if (!background)
            continue;
        Platform::GameObject& object = background->GetGameObject();
        if (i == _BackgroundIndex)
        {
            // SetActive is called only when the state really changes, while the water choice is
            // applied on every call.
            if (!object.ActiveSelf())
                object.SetActive(true);
            background->ChooseWater(RemoteConfigLoader::VisualConfig.BetterWater);
        }
        else if (object.ActiveSelf())
            object.SetActive(false);
    }
}

Background* BackgroundManager::CreateBackground(const ::BackgroundData& _BackgroundData)
{
    Platform::GameObject* copy = Platform::Templates::Instantiate(_BackgroundData.m_Prefab, &GetTransform());
    if (!copy)
        return nullptr;
    // The component must sit on the root of the copy; otherwise the caller gets null and stores an
    // empty handle.
    Background* background = copy->GetComponent<Background>();
    if (!background)
        Platform::Log::Error("template " + _BackgroundData.m_Prefab + " has no background on its root");
    return background;
}
