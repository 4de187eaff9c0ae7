#pragma once
// The background switcher; the backgrounds themselves come with the backgrounds feature, so
// until then it holds none and reports no current background.
#include "Assets/Quenlo/Pattern/SingletonMB.h"

class BackgroundManager : public Quenlo::Pattern::SingletonMB<BackgroundManager>
{
public:
    /// The background to show for the saved level; false (and 0) when there are no backgrounds.
    virtual bool GetCurrentBackgroundIndex(int& _Index)
    {
        _Index = 0;
        return false;
    }
    virtual void SetBackground(int /*_BackgroundIndex*/) {}
};
