#pragma once
// One-shot sound effects through a single audio source, only while the saved switch soundOn is
// on. The switch is read at each call, so the settings take effect at once. One instance lives
// for the whole run: it survives scene loads, and a copy made by a later scene removes itself.
#include "Assets/scripts/Race/BoolEvent.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

#include <memory>

class SoundManager : public Platform::Component
{
public:
    using Clip = std::shared_ptr<const Platform::AudioClip>;

    static constexpr float PerfectVolume = 0.5f;
    static constexpr float GlassVolume = 0.8f;
    static constexpr float ChestOpenVolume = 0.2f;

    /// The live instance; none before the first one wakes or after it is destroyed.
    static inline Platform::Handle<SoundManager> control;

    // --- Scene data ---
    /// The finish line's crossing channel (true when the player crossed).
    std::shared_ptr<BoolEvent> m_eventOnCrossLine;
    /// Plays every effect.
    Platform::Handle<Platform::AudioSource> source;
    Clip shoot;
    Clip target;
    Clip perfect;
    Clip finishLine;
    Clip glass;
    Clip opponentAh;
    Clip chestOpen;
    /// Referenced by the scene; nothing plays on them.
    Platform::Handle<Platform::AudioSource> sourcePlayerSteps;
    Platform::Handle<Platform::AudioSource> sourceOpponentSteps;

    void Awake() override;
    void OnDestroy() override;

    // The effects; virtual so tests of the callers can record them.
    virtual void ShootPlayer();
    virtual void ShootOpponent();
    virtual void TargetPlayerTouched();
    virtual void TargetOpponentTouched();
    virtual void TargetSharedTouched();
    virtual void Perfect();
    /// Plays only when the player crossed.
    virtual void FinishLineCrossed(bool isPlayer);
    virtual void GlassBreaking();
    virtual void OpponentTouched();
    virtual void ChestOpen();

private:
    void Play(const Clip& clip, float volumeScale);

    bool m_subscribed = false;
};
