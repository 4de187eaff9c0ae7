/*
 * Unwraps values by the alternative they hold, finds members by name and matches class names with
 * or without their qualifier.
 */
#include "Platform/Storage/NrbfObject.h"

namespace Platform::Nrbf
{
// A null pointer is stored as a null value so every non-null alternative is dereferenceable.
Value::Value(ClassObjectPtr object)
{
    if (object)
        m_value = std::move(object);
}

Value::Value(PrimitiveArrayPtr array)
{
    if (array)
        m_value = std::move(array);
}

const ClassObject* Value::AsObject() const
{
    const auto* p = std::get_if<ClassObjectPtr>(&m_value);
    return p ? p->get() : nullptr;
}

const PrimitiveArray* Value::AsArray() const
{
    const auto* p = std::get_if<PrimitiveArrayPtr>(&m_value);
    return p ? p->get() : nullptr;
}

const Member* ClassObject::Find(std::string_view name) const
{
    // Scans in stored order, so the first of two members with the same name wins.
    for (const auto& member : members)
        if (member.name == name)
            return &member;
    return nullptr;
}

bool ClassObject::IsNamed(std::string_view shortName) const
{
    const std::string_view name = className;
    if (name == shortName)
        return true;
    if (shortName.empty() || name.size() <= shortName.size())
        return false;
    // The longer name guarantees a character before the suffix. For "Game.PlayerData" and
    // "PlayerData" it is index 15 - 10 - 1 = 4, the dot; "MyPlayerData" fails here.
    const char before = name[name.size() - shortName.size() - 1];
    return (before == '.' || before == '+') && name.substr(name.size() - shortName.size()) == shortName;
}
} // namespace Platform::Nrbf
