#pragma once
// Every countable thing the player can own: the coin currency, a skin, a pack, a category.
#include "Assets/Quenlo/Collectibles/DisplayInformation.h"
#include "Platform/Core/Delegate.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quenlo::Meta::Collectibles
{
class ICollectible;

/// The collectible and the change of its amount that happened.
using CollectEvent = Platform::Delegate<ICollectible*, double>;

class ICollectible
{
public:
    virtual ~ICollectible() = default;

    CollectEvent amountChanged;
    /// Raised after any change of its stored record (amount, picks, the item in use), so the
    /// record is written before the change is shown.
    Platform::Delegate<ICollectible*> progressChanged;

    virtual int32_t Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual double Amount() const = 0;
    virtual double MaxAmount() const = 0;
    virtual bool IsMaxedOut() const = 0;
    virtual const std::vector<int32_t>& Tags() const = 0;
    virtual const std::shared_ptr<Platform::Sprite>& Icon() const = 0;
    virtual Platform::Color Color() const = 0;
    /// Name of its template; empty when it has none.
    virtual const std::string& Prefab() const = 0;

    /// Whether adding `delta` keeps the amount within 0 and MaxAmount.
    virtual bool CanCollect(double delta) const = 0;
    /// Adds `delta`. A hard collect refuses what CanCollect refuses; a soft one clamps.
    virtual void CollectDelta(double delta, bool isSoftCollect) = 0;
    virtual void ForceSet(double amount, bool notify) = 0;
    /// Back to the base amount.
    virtual void Reset() = 0;
    virtual DisplayInformation GetDisplayInformation() const = 0;

    /// True when any of `listToCompare` is one of its tags.
    bool ShareTags(const std::vector<int32_t>& listToCompare) const;
};

/// The first collectible of `list` with that id; none when there is none.
ICollectible* FindCollectible(const std::vector<ICollectible*>& list, int32_t id);
} // namespace Quenlo::Meta::Collectibles
