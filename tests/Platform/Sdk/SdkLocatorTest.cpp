/*
 * Checks that SdkLocator hands out the installed services, whether set by nested scopes or by
 * plain Install and Uninstall. Leaving a scope brings back what was there before it.
 */
#include "Platform/Sdk/SdkLocator.h"

#include "Platform/Sdk/LocalSdk.h"
#include "Support/ScriptedSdk.h"

#include <gtest/gtest.h>

namespace Platform::Sdk
{
namespace
{
TEST(SdkLocator, ScopesInstallAndRestoreInNestingOrder)
{
    ASSERT_FALSE(SdkLocator::IsInstalled());
    LocalSdk local{LocalSdkConfig{}};
    ScriptedSdk scripted;
    {
        SdkLocator::Scope outer(local);
        // The SDK is reached through more than one interface, whose addresses may differ within
        // one object, so it is converted to the interface being compared.
        EXPECT_EQ(&SdkLocator::Publisher(), static_cast<PublisherSdk*>(&local));
        {
            SdkLocator::Scope inner(scripted);
            SdkLocator::Analytics().DesignEvent("Ads:RV:Skip");
            SdkLocator::Publisher().GameStarted("00003");
            EXPECT_EQ(&SdkLocator::Publisher(), static_cast<PublisherSdk*>(&scripted));
        }
        EXPECT_EQ(&SdkLocator::Analytics(), static_cast<AnalyticsService*>(&local));
    }
    EXPECT_FALSE(SdkLocator::IsInstalled());
    // Calls made through both interfaces land in one list, in the order made.
    EXPECT_EQ(scripted.Calls(),
              (std::vector<SdkCall>{{"DesignEvent", {"Ads:RV:Skip"}}, {"GameStarted", {"00003"}}}));
}

TEST(SdkLocator, InstallAndUninstall)
{
    ScriptedSdk scripted;
    SdkLocator::Install(&scripted, &scripted);
    EXPECT_TRUE(SdkLocator::IsInstalled());
    // Clears the global pointers before the local object is destroyed.
    SdkLocator::Uninstall();
    EXPECT_FALSE(SdkLocator::IsInstalled());
}
} // namespace
} // namespace Platform::Sdk
