#pragma once
// The reward screen's view of the way to the next background: a step bar of the levels shown with
// one background, between the icons of the current background and the next one.
#include "Assets/scripts/Presentation/BackgroundManager.h"
#include "Assets/scripts/UI/ProgressBar.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"
#include "Platform/UI/Image.h"

class BackgroundProgress : public Platform::Component
{
public:
    Platform::Handle<BackgroundManager> m_BackgroundManager;
    Platform::Handle<Platform::Image> m_CurrentBackgroundIcon; // scene data
    Platform::Handle<Platform::Image> m_NextBackgroundIcon;    // scene data
    Platform::Handle<ProgressBar> m_ProgressBar;

    /// Finds the manager (which must exist already) and the bar among the children, and gives the
    /// bar one step per level of a background.
    void Awake() override;
    /// The saved level's step and the two icons; hides the widget when the cohort does not show it.
    void Refresh();
};
