/*
 * Converts a PlayerData to and from a .NET binary record and hands the bytes to the atomic file
 * helper. Loading runs from Load through FromBytes to FromObject, which checks the class name and
 * then the type of each member it takes. Saving encodes the whole record in ToBytes before the
 * file helper is called. Failures travel back as the error text of a Result, and the first one
 * ends the work.
 */
#include "Assets/scripts/Race/PlayerDataFile.h"

#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/NrbfReader.h"
#include "Platform/Storage/NrbfWriter.h"

namespace Nrbf = Platform::Nrbf;
using Platform::Result;

namespace
{
// A member that must hold a primitive of one type; none when it is absent.
template <class T, class Get>
Result<T> PrimitiveMember(const Nrbf::ClassObject& object, std::string_view name, const char* typeName,
                          Get get)
{
    const Nrbf::Member* member = object.Find(name);
    if (!member)
        return Result<T>::Fail("PlayerData has no member \"" + std::string(name) + "\"");
    const Nrbf::Primitive* primitive = member->value.AsPrimitive();
    // A member that holds no primitive and a primitive of another type both end as an empty value
    // here, so they share one error message.
    auto value = primitive ? get(*primitive) : std::nullopt;
    if (!value)
        return Result<T>::Fail("PlayerData member \"" + std::string(name) + "\" is not " + typeName);
    return Result<T>::Ok(*value);
}
} // namespace

Result<PlayerData> PlayerDataFile::FromObject(const Nrbf::ClassObject& object)
{
    using R = Result<PlayerData>;
    if (!object.IsNamed(ClassName))
        return R::Fail("the file holds a \"" + object.className + "\", not a PlayerData");
    PlayerData data;
    // The defaults must be set before the members are read: the two switches below are overwritten
    // only when the file holds them.
    data.SetDefaultValues();

    auto asInt = [](const Nrbf::Primitive& p) { return p.AsInt32(); };
    auto asBool = [](const Nrbf::Primitive& p) { return p.AsBoolean(); };
    // level and coins have no fallback. A record lacking either one is refused as a whole.
    auto level = PrimitiveMember<int32_t>(object, "level", "an Int32", asInt);
    if (!level)
        return R::Fail(level.Error());
    auto coins = PrimitiveMember<int32_t>(object, "coins", "an Int32", asInt);
    if (!coins)
        return R::Fail(coins.Error());
    data.level = level.Value();
    data.coins = coins.Value();
    // Optional members: older files lack them.
    if (object.Find("hapticsOn"))
    {
        // Only absence is forgiven. A switch that is present with the wrong type fails the load
        // instead of keeping its default.
        auto haptics = PrimitiveMember<bool>(object, "hapticsOn", "a Boolean", asBool);
        if (!haptics)
            return R::Fail(haptics.Error());
        data.hapticsOn = haptics.Value();
    }
    if (object.Find("soundOn"))
    {
        auto sound = PrimitiveMember<bool>(object, "soundOn", "a Boolean", asBool);
        if (!sound)
            return R::Fail(sound.Error());
        data.soundOn = sound.Value();
    }
    return R::Ok(data);
}

Result<PlayerData> PlayerDataFile::FromBytes(std::span<const uint8_t> bytes)
{
    return Nrbf::ReadRecord<PlayerData>(bytes, &FromObject);
}

Result<std::vector<uint8_t>> PlayerDataFile::ToBytes(const PlayerData& data)
{
    auto object = std::make_shared<Nrbf::ClassObject>();
    object->className = std::string(ClassName);
    object->library = std::string(LibraryName);
    // These names must match the ones FromObject looks up. A changed "level" or "coins" would make
    // new files unreadable, while a changed switch name would go unnoticed and load as true.
    object->members = {
        {"level", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(data.level)},
        {"coins", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(data.coins)},
        {"hapticsOn", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Boolean),
         Nrbf::Primitive::Boolean(data.hapticsOn)},
        {"soundOn", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Boolean),
         Nrbf::Primitive::Boolean(data.soundOn)},
    };
    return Nrbf::Write(object);
}

Result<PlayerData> PlayerDataFile::Load(const std::string& path)
{
    return Platform::AtomicFile::ReadWith<PlayerData>(path, MaxFileBytes, &FromBytes);
}

Result<void> PlayerDataFile::Save(const std::string& path, const PlayerData& data)
{
    const Result<std::vector<uint8_t>> bytes = ToBytes(data);
    if (!bytes)
        return Result<void>::Fail("cannot encode the PlayerData: " + bytes.Error());
    return Platform::AtomicFile::WriteKeepingPrevious(path, bytes.Value());
}
