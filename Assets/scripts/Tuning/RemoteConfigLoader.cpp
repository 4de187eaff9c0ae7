#include "Assets/scripts/Tuning/RemoteConfigLoader.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Sdk/SdkLocator.h"

void RemoteConfigLoader::RestoreDefaults()
{
    ABTestingConfig = {};
    BackgroundConfig = {};
    VisualConfig = {};
    RewardedVideoConfig = {};
}

void RemoteConfigLoader::Awake()
{
    // The SDK calls back from its Update, after this returns; the handle guards a loader
    // destroyed before that.
    Platform::Handle<RemoteConfigLoader> self(this);
    m_sdkSubscription = Platform::Sdk::SdkLocator::Publisher().SubscribeInitFinished(
        [self]
        {
            if (RemoteConfigLoader* loader = self.Get())
                loader->OnTarvixInitFinished();
        });
    StartRoutine(EmergencyDelay(EmergencyDelaySeconds));
    GetGameObject().GetWorld().KeepAcrossSceneLoads(GetGameObject());
}

Platform::Routine RemoteConfigLoader::EmergencyDelay(double _Delay)
{
    co_await Platform::WaitRealSeconds(_Delay);
    UnsubscribeFromSdk();
    InitializeABTest();
}

void RemoteConfigLoader::OnTarvixInitFinished()
{
    m_sdkSubscription = 0; // the SDK tells its init-finished listeners once
    StopAllRoutines();
    InitializeABTest();
}

void RemoteConfigLoader::InitializeABTest()
{
    // Each path cancels the other first; the guard also holds against an SDK that reports twice.
    if (m_initialized)
        return;
    m_initialized = true;

    // Both paths ask the SDK: one slow to finish may already know the cohort. An empty answer
    // (an SDK that has none to give) never matches, so an entry without a name is not chosen.
    const CohortData* chosen = nullptr;
    if (m_cohortConfigData && !m_cohortConfigData->AllCohort.empty())
    {
        const std::vector<CohortData>& all = m_cohortConfigData->AllCohort;
        chosen = &all.front();
        const std::string cohort = Platform::Sdk::SdkLocator::Publisher().CohortName();
        for (size_t i = 1; i < all.size() && !cohort.empty(); ++i)
            if (all[i].Name == cohort)
            {
                chosen = &all[i];
                break;
            }
    }
    if (chosen)
    {
        currentABName = chosen->Name;
        BackgroundConfig = chosen->BackgroundConfig;
        VisualConfig = chosen->ImproveVisualConfig;
        ABTestingConfig = chosen->ABTestingConfig;
        RewardedVideoConfig = chosen->RewardedVideoConfig;
    }
    else
        Platform::Log::Error("RemoteConfigLoader: no cohort table; the default configuration stays");
    OnInitFinishedEvent.Invoke();
}

void RemoteConfigLoader::UnsubscribeFromSdk()
{
    if (m_sdkSubscription == 0)
        return;
    if (Platform::Sdk::SdkLocator::IsInstalled())
        Platform::Sdk::SdkLocator::Publisher().UnsubscribeInitFinished(m_sdkSubscription);
    m_sdkSubscription = 0;
}

void RemoteConfigLoader::OnDestroySpecific()
{
    UnsubscribeFromSdk();
}
