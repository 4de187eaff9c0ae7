#pragma once
// The hidden --save-soak mode: from the first frame the saved data exists, every frame changes
// and saves each save file (the level, a switch, a rating result, a settings key, a coin), so a test can
// kill the game at any moment and find each file whole. The counter in every record only grows.
#include "Platform/Core/Component.h"

class SaveSoak : public Platform::Component
{
public:
    /// The settings key the soak counts in.
    static constexpr const char* CounterKey = "SaveSoakCounter";

    /// Puts one on an object that survives scene loads.
    static void Install();

    void Awake() override;
    void Update() override;
};
