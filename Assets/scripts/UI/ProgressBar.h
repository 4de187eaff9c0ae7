#pragma once
// A row of step markers: those before the progress index done, the one at it active, those
// after it still to do. The markers are copies of one template laid out by the bar's container.
#include "Assets/scripts/UI/ProgressUnit.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class ProgressBar : public Platform::Component
{
public:
    /// Template name of the marker; scene data.
    std::string m_ProgressUnitPrefab;
    /// Left to right.
    std::vector<Platform::Handle<ProgressUnit>> m_ProgressUnits;
    int32_t m_NbProgressionStep = 0;
    int32_t m_IndexMax = 0;

    /// `_NbProgressionStep` fresh markers, in their template's look.
    void Init(int32_t _NbProgressionStep);

    int32_t ProgressIndex() const { return m_ProgressIndex; }
    /// Clamped to the markers there are; ignored on a bar without markers.
    void SetProgressIndex(int32_t index);

    /// Fresh markers with `index` active.
    void UpdateProgressBar(int32_t index);

private:
    void CreateUnit();
    void RemoveAll();

    int32_t m_ProgressIndex = 0;
};
