#pragma once
#include <string_view>

namespace Platform::Sdk
{
/// Records design events (free-form names such as "Ads:RV:Start").
class AnalyticsService
{
public:
    virtual ~AnalyticsService() = default;
    virtual void DesignEvent(std::string_view name) = 0;
};
} // namespace Platform::Sdk
