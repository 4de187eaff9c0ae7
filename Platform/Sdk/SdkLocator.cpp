#include "Platform/Sdk/SdkLocator.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"
#include "Platform/Sdk/LocalSdk.h"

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
    return sdk;
}
} // namespace

PublisherSdk& SdkLocator::Publisher()
{
    // Installed with SdkLocator::Install or SdkLocator::Scope.
    PLATFORM_ASSERT(g_publisher != nullptr, Fallback());
    return *g_publisher;
}

AnalyticsService& SdkLocator::Analytics()
{
    // Installed with SdkLocator::Install or SdkLocator::Scope.
    PLATFORM_ASSERT(g_analytics != nullptr, Fallback());
    return *g_analytics;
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
