/*
 * Keeps a collectible's amount between zero and its configured maximum and tells listeners of
 * changes. The amount lives in the record passed to the constructor, while the icon, colour and
 * prefab name are cached by Refresh. Changes pass through SetAmount or the record's own Reset, and
 * the reported delta is measured from before to after.
 */
#pragma once
// The amount rules shared by every collectible, over its config and its stored record. The
// record must outlive the collectible.
#include "Assets/Quenlo/Collectibles/HtmlColor.h"
#include "Assets/Quenlo/Collectibles/ICollectible.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"

#include <algorithm>
#include <cmath>

namespace Quenlo::Meta::Collectibles
{
// The virtual base lets a derived class also take in ICollectible through another interface that
// inherits it virtually, and still hold a single one.
template <class TConfig, class TProgress> class AbstractCollectible : public virtual ICollectible
{
public:
    // Refresh reads the config through the record, so the record's config pointer must be set
    // before construction.
    explicit AbstractCollectible(TProgress& progress) : m_progress(progress) { Refresh(); }

    const TConfig& Config() const { return *m_progress.config; }
    const TProgress& Progress() const { return m_progress; }

    int32_t Id() const override { return Config().id; }
    const std::string& Name() const override { return Config().name; }
    double Amount() const override { return m_progress.amount; }
    double MaxAmount() const override { return Config().maxAmount; }
    bool IsMaxedOut() const override { return MaxAmount() <= Amount(); }
    const std::vector<int32_t>& Tags() const override { return Config().labels; }
    const std::shared_ptr<Platform::Sprite>& Icon() const override { return m_icon; }
    Platform::Color Color() const override { return m_color; }
    const std::string& Prefab() const override { return m_prefab; }

    bool CanCollect(double delta) const override
    {
        // With 8 of at most 10, a delta of 2 or -8 fits, while 3 or -9 does not.
        const double next = Amount() + delta;
        return next >= 0 && next <= MaxAmount();
    }

    // A hard collect is all or nothing; a soft one takes what fits. With 8 of at most 10, a delta
    // of 5 changes nothing when hard, but when soft it sets 10 and reports 2.
    void CollectDelta(double delta, bool isSoftCollect) override
    {
        PLATFORM_ASSERT(!std::isnan(delta));
        if (IsMaxedOut() || (!isSoftCollect && !CanCollect(delta)))
            return;
        const double before = Amount();
        SetAmount(before + delta);
        AmountChanged(Amount() - before);
    }

    // Skips the CanCollect test, yet the value is still clamped. Without notify, only the record's
    // listeners hear of it, not those of the amount.
    void ForceSet(double amount, bool notify) override
    {
        PLATFORM_ASSERT(!std::isnan(amount));
        const double before = Amount();
        SetAmount(amount);
        if (notify)
            AmountChanged(Amount() - before);
        else
            progressChanged(this);
    }

    void Reset() override
    {
        const double before = Amount();
        m_progress.Reset();
        AmountChanged(Amount() - before);
    }

    DisplayInformation GetDisplayInformation() const override { return {m_icon, m_color, 1}; }

    /// Looks up the icon's sprite and the template by name and parses the colour.
    void Refresh()
    {
        // A missing sprite or template leaves a null icon or an empty prefab name. Call this again
        // after the config or the registered assets change, as the cached values do not follow by
        // themselves.
        const TConfig& config = Config();
        m_icon = !config.icon.empty() && Platform::AssetRegistry::Has(config.icon)
                     ? Platform::AssetRegistry::Get<Platform::Sprite>(config.icon)
                     : nullptr;
        m_prefab = Platform::Templates::Has(config.prefab) ? config.prefab : std::string();
        // Resets first, so an empty colour gives the default instead of keeping the previous one.
        m_color = Platform::Color{};
        if (config.color.empty())
            return;
        const auto parsed = ParseHtmlColor(config.color);
        PLATFORM_CHECK_DATA(parsed.has_value(), "collectible " + config.name + ": \"" + config.color +
                                                    "\" is not an HTML colour");
        m_color = *parsed;
    }

protected:
    TProgress& MutableProgress() { return m_progress; }

    // Amounts set here stay in range; the maximum must not be negative, as clamp needs ordered
    // bounds.
    void SetAmount(double amount) { m_progress.amount = std::clamp(amount, 0.0, MaxAmount()); }

    /// The record first, then the listeners of the amount.
    void AmountChanged(double delta)
    {
        progressChanged(this);
        amountChanged(this, delta);
    }

private:
    TProgress& m_progress;
    std::shared_ptr<Platform::Sprite> m_icon;
    Platform::Color m_color;
    std::string m_prefab;
};
} // namespace Quenlo::Meta::Collectibles
