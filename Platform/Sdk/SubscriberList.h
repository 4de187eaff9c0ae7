#pragma once
// Subscribers of one SDK notification, shared by the SDK implementations.
#include "Platform/Core/Check.h"
#include "Platform/Sdk/SubscriptionId.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Platform::Sdk
{
/// Entries are told in subscription order. An entry added "pending" waits for its first report
/// (NotifyPending) and is skipped by Notify until then, so it never hears a value twice or out of
/// order. A callback may subscribe or unsubscribe anyone during a report: removed entries are
/// skipped, added ones are told from the next report on.
template <typename... Args> class SubscriberList
{
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Add(Callback callback, bool pending)
    {
        PLATFORM_ASSERT(callback, SubscriptionId{0});
        m_entries.push_back(Entry{++m_lastId, std::move(callback), pending});
        return m_lastId;
    }

    /// False when the id names no current subscription (already removed, or 0).
    bool Remove(SubscriptionId id)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->id == id)
            {
                m_entries.erase(it);
                return true;
            }
        return false;
    }

    /// Tells every entry that is not waiting for its first report.
    void Notify(const Args&... args) { Tell(false, args...); }

    /// Gives every waiting entry its first report; they are ordinary entries afterwards.
    void NotifyPending(const Args&... args) { Tell(true, args...); }

    bool HasPending() const
    {
        for (const auto& entry : m_entries)
            if (entry.pending)
                return true;
        return false;
    }

    std::size_t Size() const { return m_entries.size(); }

private:
    struct Entry
    {
        SubscriptionId id;
        Callback callback;
        bool pending;
    };

    void Tell(bool pending, const Args&... args)
    {
        std::vector<Entry> snapshot;
        for (const auto& entry : m_entries)
            if (entry.pending == pending)
                snapshot.push_back(entry);
        for (auto& told : snapshot)
        {
            Entry* current = Find(told.id);
            if (current == nullptr || current->pending != pending)
                continue;
            current->pending = false;
            told.callback(args...);
        }
    }

    Entry* Find(SubscriptionId id)
    {
        for (auto& entry : m_entries)
            if (entry.id == id)
                return &entry;
        return nullptr;
    }

    std::vector<Entry> m_entries;
    SubscriptionId m_lastId = 0;
};
} // namespace Platform::Sdk
