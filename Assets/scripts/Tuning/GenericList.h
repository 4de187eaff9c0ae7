#pragma once
// A list that behaves like .NET's List<T> where it shows in a saved file: a backing array
// whose length is the capacity (0, then 4, then doubling), the live size, and a version
// counter bumped by every change. Keeping all three lets a record read from a file be written
// back byte for byte.
#include "Platform/Core/Check.h"

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T> class GenericList
{
public:
    GenericList() = default;

    /// A list as stored: `items` is the whole backing array. The caller checks
    /// 0 <= size <= items.size().
    static GenericList FromStored(std::vector<T> items, int32_t size, int32_t version)
    {
        PLATFORM_ASSERT(size >= 0 && std::size_t(size) <= items.size(), GenericList());
        GenericList list;
        list.m_items = std::move(items);
        list.m_size = size;
        list.m_version = version;
        return list;
    }

    int32_t Count() const { return m_size; }
    bool Empty() const { return m_size == 0; }
    int32_t Capacity() const { return int32_t(m_items.size()); }
    int32_t Version() const { return m_version; }
    /// The backing array, capacity long; entries past Count() are default values.
    const std::vector<T>& Items() const { return m_items; }

    /// Valid for 0 <= index < Count().
    T operator[](int32_t index) const
    {
        PLATFORM_ASSERT(index >= 0 && index < m_size, T());
        return m_items[std::size_t(index)];
    }
    T Front() const { return (*this)[0]; }
    T Back() const { return (*this)[m_size - 1]; }

    void Add(T value)
    {
        if (std::size_t(m_size) == m_items.size())
            m_items.resize(m_items.empty() ? 4 : m_items.size() * 2, T());
        m_items[std::size_t(m_size)] = value;
        ++m_size;
        BumpVersion();
    }

    /// Valid for 0 <= index < Count(); later entries move down one place.
    void RemoveAt(int32_t index)
    {
        PLATFORM_ASSERT(index >= 0 && index < m_size);
        --m_size;
        for (int32_t i = index; i < m_size; ++i)
            m_items[std::size_t(i)] = m_items[std::size_t(i) + 1];
        m_items[std::size_t(m_size)] = T();
        BumpVersion();
    }

    void Clear()
    {
        for (int32_t i = 0; i < m_size; ++i)
            m_items[std::size_t(i)] = T();
        m_size = 0;
        BumpVersion();
    }

    /// The live entries in order.
    std::vector<T> ToVector() const { return std::vector<T>(m_items.begin(), m_items.begin() + m_size); }

private:
    // .NET's unchecked increment: a stored version at the top of the range wraps to the bottom.
    void BumpVersion() { m_version = static_cast<int32_t>(static_cast<uint32_t>(m_version) + 1u); }

    std::vector<T> m_items;
    int32_t m_size = 0;
    int32_t m_version = 0;
};
