#include "Assets/scripts/UI/ProgressBar.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"

#include <algorithm>

void ProgressBar::Init(int32_t _NbProgressionStep)
{
    m_NbProgressionStep = _NbProgressionStep;
    m_IndexMax = _NbProgressionStep - 1;
    RemoveAll();
    for (int32_t i = 0; i < m_NbProgressionStep; ++i)
        CreateUnit();
}

void ProgressBar::SetProgressIndex(int32_t index)
{
    // With no marker there is no valid index: clamping to 0..-1 would point at nothing.
    if (m_NbProgressionStep <= 0)
        return;
    m_ProgressIndex = std::clamp(index, 0, m_IndexMax);
    UpdateProgressBar(m_ProgressIndex);
}

void ProgressBar::UpdateProgressBar(int32_t index)
{
    RemoveAll();
    for (int32_t i = 0; i < m_NbProgressionStep; ++i)
        CreateUnit();
    for (int32_t i = 0; i < static_cast<int32_t>(m_ProgressUnits.size()); ++i)
        if (ProgressUnit* unit = m_ProgressUnits[static_cast<size_t>(i)].Get())
            unit->SetStateTo(i < index    ? ProgressUnitState::Done
                             : i == index ? ProgressUnitState::Active
                                          : ProgressUnitState::Todo);
}

void ProgressBar::CreateUnit()
{
    Platform::GameObject* copy = Platform::Templates::Instantiate(m_ProgressUnitPrefab, &GetTransform());
    m_ProgressUnits.push_back(
        Platform::Handle<ProgressUnit>(copy ? copy->GetComponent<ProgressUnit>() : nullptr));
}

void ProgressBar::RemoveAll()
{
    for (auto unit = m_ProgressUnits.rbegin(); unit != m_ProgressUnits.rend(); ++unit)
        if (ProgressUnit* marker = unit->Get())
        {
            // Destruction waits for the end of the frame: hidden now, so the layout and this
            // frame's drawing see only the new markers.
            marker->GetGameObject().SetActive(false);
            Platform::Destroy(&marker->GetGameObject());
        }
    m_ProgressUnits.clear();
}
