#pragma once
// A view whose opacity is that of its canvas group.
#include "Assets/Quenlo/Pattern/View.h"
#include "Platform/UI/CanvasGroup.h"

namespace Quenlo::Pattern
{
class CanvasView : public View
{
public:
    /// Scene data.
    Platform::Handle<Platform::CanvasGroup> canvasGroup;

    float Alpha() const override;
    void SetAlpha(float alpha) override;
};
} // namespace Quenlo::Pattern
