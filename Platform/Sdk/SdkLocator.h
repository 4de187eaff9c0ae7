#pragma once
// The SDK that game code reaches without wiring.
#include "Platform/Sdk/AnalyticsService.h"
#include "Platform/Sdk/PublisherSdk.h"

namespace Platform::Sdk
{
/// Lifetime: the app installs its SDK before it creates any scene and keeps the SDK alive and
/// installed until every scene is destroyed; the locator only points, it owns nothing. Tests
/// install theirs with a Scope.
class SdkLocator
{
public:
    /// The installed SDK. Asking with none installed is a programmer's mistake.
    static PublisherSdk& Publisher();
    static AnalyticsService& Analytics();
    static bool IsInstalled();

    /// Both must outlive their installation; null uninstalls that part.
    static void Install(PublisherSdk* publisher, AnalyticsService* analytics);
    static void Uninstall() { Install(nullptr, nullptr); }

    /// Installs an SDK for the scope's lifetime, then reinstalls whatever was there before.
    class Scope
    {
    public:
        Scope(PublisherSdk& publisher, AnalyticsService& analytics);
        /// For an SDK that is both (LocalSdk, ScriptedSdk).
        template <typename Sdk>
        explicit Scope(Sdk& sdk) : Scope(static_cast<PublisherSdk&>(sdk), static_cast<AnalyticsService&>(sdk))
        {
        }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PublisherSdk* m_previousPublisher;
        AnalyticsService* m_previousAnalytics;
    };
};
} // namespace Platform::Sdk
