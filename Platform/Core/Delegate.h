#pragma once
// Multicast callback lists. Entries keep subscription order, the same entry may be added twice,
// removal takes out the last equal entry, and invocation walks a snapshot, so a listener that
// unsubscribes during a call does not disturb that call. Entries compare equal when they name
// the same object and member function (or the same free function, or the same explicit key).
//
// The list is copied on change, so an invocation keeps walking the list it started with.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Platform
{
template <class... Args> class Delegate
{
public:
    class Entry
    {
    public:
        Entry() = default;
        /// A callable with an explicit identity: entries with the same key and tag are equal.
        Entry(const void* key, std::function<void(Args...)> fn, const void* tag = nullptr)
            : m_target(key), m_kind(tag), m_fn(std::move(fn))
        {
        }

        bool operator==(const Entry& o) const
        {
            return m_target == o.m_target && m_kind == o.m_kind && m_method == o.m_method;
        }
        void operator()(Args... args) const { m_fn(args...); }

    private:
        friend class Delegate;
        const void* m_target = nullptr;
        const void* m_kind = nullptr;
        std::array<unsigned char, 32> m_method{};
        std::function<void(Args...)> m_fn;
    };

    template <class C> static Entry Bind(C* object, void (C::*method)(Args...))
    {
        Entry e(
            object, [object, method](Args... args) { (object->*method)(args...); }, &typeid(method));
        Remember(e, method);
        return e;
    }
    template <class C> static Entry Bind(const C* object, void (C::*method)(Args...) const)
    {
        Entry e(
            object, [object, method](Args... args) { (object->*method)(args...); }, &typeid(method));
        Remember(e, method);
        return e;
    }
    static Entry Bind(void (*function)(Args...))
    {
        Entry e(nullptr, function, &typeid(function));
        Remember(e, function);
        return e;
    }

    Delegate() = default;

    void Add(Entry entry)
    {
        Update(
            [&](std::vector<Entry>& list)
            {
                list.push_back(entry);
                return true;
            });
    }
    template <class C, class M> void Add(C* object, M method) { Add(Bind(object, method)); }

    /// Removes the last entry equal to `entry`; returns whether one was found.
    bool Remove(const Entry& entry)
    {
        return Update(
            [&](std::vector<Entry>& list)
            {
                for (auto it = list.rbegin(); it != list.rend(); ++it)
                    if (*it == entry)
                    {
                        list.erase(std::next(it).base());
                        return true;
                    }
                return false;
            });
    }
    template <class C, class M> bool Remove(C* object, M method) { return Remove(Bind(object, method)); }

    void Clear() { m_list.reset(); }

    bool Empty() const { return Count() == 0; }
    size_t Count() const { return m_list ? m_list->size() : 0; }

    /// Calls every entry of the list as it stands now, in subscription order.
    void Invoke(Args... args) const
    {
        const auto list = m_list; // the snapshot
        if (!list)
            return;
        for (const Entry& e : *list)
            e.m_fn(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    template <class M> static void Remember(Entry& e, const M& method)
    {
        static_assert(sizeof(M) <= sizeof(e.m_method), "member pointer too large");
        std::memcpy(e.m_method.data(), &method, sizeof(M));
    }

    template <class F> bool Update(F&& change)
    {
        auto next =
            m_list ? std::make_shared<std::vector<Entry>>(*m_list) : std::make_shared<std::vector<Entry>>();
        if (!change(*next))
            return false;
        m_list = std::move(next);
        return true;
    }

    std::shared_ptr<const std::vector<Entry>> m_list;
};
} // namespace Platform
