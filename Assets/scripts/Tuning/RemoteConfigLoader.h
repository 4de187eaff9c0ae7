#pragma once
// Installs the player's A/B cohort as the game-wide configuration once at start-up: when the
// publisher SDK finishes initialising, or after 5 seconds of real time, whichever comes first;
// then announces that configuration is ready. Survives scene loads.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Tuning/ABTestingConfig.h"
#include "Assets/scripts/Tuning/BackgroundConfig.h"
#include "Assets/scripts/Tuning/CohortConfigData.h"
#include "Assets/scripts/Tuning/ImproveVisualConfig.h"
#include "Assets/scripts/Tuning/RewardedVideoConfig.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Sdk/SubscriptionId.h"

#include <memory>
#include <string>

class RemoteConfigLoader : public Quenlo::Pattern::SingletonMB<RemoteConfigLoader>
{
public:
    static constexpr double EmergencyDelaySeconds = 5.0;

    // The active records: defaults until a cohort is installed, read at the moment of use.
    static inline ::ABTestingConfig ABTestingConfig;
    static inline ::BackgroundConfig BackgroundConfig;
    static inline ::ImproveVisualConfig VisualConfig;
    static inline ::RewardedVideoConfig RewardedVideoConfig;
    /// Puts the default records back (a fresh start of the app, and tests).
    static void RestoreDefaults();

    Platform::Delegate<> OnInitFinishedEvent;
    /// The cohort table; scene data.
    std::shared_ptr<CohortConfigData> m_cohortConfigData;
    std::string currentABName;

    void SubscribeOnInitFinishedEvent(Platform::Delegate<>::Entry action)
    {
        OnInitFinishedEvent.Add(std::move(action));
    }
    void UnsubscribeOnInitFinishedEvent(const Platform::Delegate<>::Entry& action)
    {
        OnInitFinishedEvent.Remove(action);
    }

    /// Whether a cohort has been installed by this loader.
    bool Initialized() const { return m_initialized; }

    void Awake() override;
    void OnTarvixInitFinished();
    void InitializeABTest();

protected:
    void OnDestroySpecific() override;

private:
    Platform::Routine EmergencyDelay(double _Delay);
    void UnsubscribeFromSdk();

    Platform::Sdk::SubscriptionId m_sdkSubscription = 0;
    bool m_initialized = false;
};
