#include "Platform/Sdk/SdkLocator.h"

#include "Platform/Core/Log.h"
#include "Platform/Sdk/LocalSdk.h"

#include <cassert>

namespace Platform::Sdk
{
namespace
{
PublisherSdk* g_publisher = nullptr;
AnalyticsService* g_analytics = nullptr;

// Release builds that miss the installation get an SDK that records nothing and never
// finishes init, rather than a null dereference.
LocalSdk& Fallback()
{
    static LocalSdk sdk{LocalSdkConfig{}};
    static bool warned = false;
    if (!warned)
    {
        warned = true;
        Log::Error("Sdk: no SDK installed; using a silent local one");
    }
    return sdk;
}
} // namespace

PublisherSdk& SdkLocator::Publisher()
{
    assert(g_publisher != nullptr && "install an SDK with SdkLocator::Install or SdkLocator::Scope");
    return g_publisher != nullptr ? *g_publisher : Fallback();
}

AnalyticsService& SdkLocator::Analytics()
{
    assert(g_analytics != nullptr && "install an SDK with SdkLocator::Install or SdkLocator::Scope");
    return g_analytics != nullptr ? *g_analytics : Fallback();
}

bool SdkLocator::IsInstalled()
{
    return g_publisher != nullptr && g_analytics != nullptr;
}

void SdkLocator::Install(PublisherSdk* publisher, AnalyticsService* analytics)
{
    g_publisher = publisher;
    g_analytics = analytics;
}

SdkLocator::Scope::Scope(PublisherSdk& publisher, AnalyticsService& analytics)
    : m_previousPublisher(g_publisher), m_previousAnalytics(g_analytics)
{
    Install(&publisher, &analytics);
}

SdkLocator::Scope::~Scope()
{
    Install(m_previousPublisher, m_previousAnalytics);
}
} // namespace Platform::Sdk
