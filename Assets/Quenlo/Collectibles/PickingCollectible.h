#pragma once
// The collect shared by categories and weighted random picks: each whole unit gives 1 of the
// prepared item (or of a new pick) and counts the unit; what finds nothing goes to the fallback.
#include "Assets/Quenlo/Collectibles/AbstractCollectible.h"
#include "Assets/Quenlo/Collectibles/IPickingCollectible.h"

#include <cmath>

namespace Quenlo::Meta::Collectibles
{
template <class TConfig, class TProgress>
class PickingCollectible : public AbstractCollectible<TConfig, TProgress>, public virtual IPickingCollectible
{
public:
    using AbstractCollectible<TConfig, TProgress>::AbstractCollectible;

    const std::vector<ICollectible*>& Collectibles() const override { return m_members; }

    void CollectDelta(double delta, bool isSoftCollect) override
    {
        if (delta < 1)
            return;
        if (this->IsMaxedOut() || (!isSoftCollect && !this->CanCollect(delta)))
        {
            Platform::Log::Info(CannotCollectMessage());
            GiveFallback(std::floor(delta));
            return;
        }
        const double units = std::floor(delta);
        double given = 0;
        TProgress& progress = this->MutableProgress();
        for (; given < units; ++given)
        {
            ICollectible* item = Prepared();
            if (!item)
            {
                GiveFallback(units - given);
                break;
            }
            item->CollectDelta(1, true);
            progress.lastId = item->Id();
            progress.nextId = 0;
            Given();
        }
        if (given == 0)
            return;
        const double before = this->Amount();
        this->SetAmount(before + given);
        this->AmountChanged(this->Amount() - before);
    }

    ICollectible* Last() const override
    {
        const int32_t last = this->Progress().lastId;
        return last != 0 ? FindCollectible(m_members, last) : nullptr;
    }

protected:
    /// The next item to give; none when nothing is left to pick.
    virtual ICollectible* Pick() = 0;
    virtual const char* CannotCollectMessage() const = 0;
    /// After each item given, before the next pick.
    virtual void Given() {}

    std::vector<ICollectible*>& Members() { return m_members; }
    /// The collectible of `collectibles` with that id is the fallback; 0 (or an unknown id) for none.
    void SetFallback(const std::vector<ICollectible*>& collectibles, int32_t fallbackId)
    {
        m_fallback = fallbackId != 0 ? FindCollectible(collectibles, fallbackId) : nullptr;
    }

private:
    /// The item kept in `nextId` while it can still be given, else a new pick.
    ICollectible* Prepared()
    {
        TProgress& progress = this->MutableProgress();
        if (progress.nextId != 0)
            if (ICollectible* prepared = FindCollectible(m_members, progress.nextId);
                prepared && !prepared->IsMaxedOut())
                return prepared;
        ICollectible* picked = Pick();
        progress.nextId = picked ? picked->Id() : 0;
        return picked;
    }

    void GiveFallback(double units)
    {
        if (m_fallback)
            m_fallback->CollectDelta(units, true);
        else
            fallbackMissing(this, units);
    }

    std::vector<ICollectible*> m_members;
    ICollectible* m_fallback = nullptr;
};
} // namespace Quenlo::Meta::Collectibles
