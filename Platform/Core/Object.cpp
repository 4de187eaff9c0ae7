#include "Platform/Core/Object.h"

#include <vector>

namespace Platform
{
namespace
{
struct Slot
{
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Objects live on the main thread only, so the table needs no lock.
struct SlotTable
{
    std::vector<Slot> slots;
    std::vector<uint32_t> freeList;
};

SlotTable& Slots()
{
    static SlotTable table;
    return table;
}
} // namespace

Object::Object()
{
    SlotTable& t = Slots();
    if (t.freeList.empty())
    {
        m_slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    else
    {
        m_slot = t.freeList.back();
        t.freeList.pop_back();
    }
    t.slots[m_slot].object = this;
    m_generation = t.slots[m_slot].generation;
}

Object::~Object()
{
    SlotTable& t = Slots();
    Slot& s = t.slots[m_slot];
    s.object = nullptr;
    // Generation 0 is reserved for "no handle"; wrap past it.
    if (++s.generation == 0)
        s.generation = 1;
    t.freeList.push_back(m_slot);
}

Object* Object::Resolve(uint32_t slot, uint32_t generation)
{
    const SlotTable& t = Slots();
    if (slot >= t.slots.size())
        return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
} // namespace Platform
