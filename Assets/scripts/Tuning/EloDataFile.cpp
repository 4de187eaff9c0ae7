/*
 * Converts the rating record to and from an NRBF object graph and moves it to and from disk. Load
 * hands FromBytes to the file reader, and FromObject then checks the class name and each member
 * before ReadList unpacks the results. Save encodes the whole record with ToBytes before it
 * touches the file. Failures travel as a Result with a message, and the member names and types
 * written must stay those the reading side looks up.
 */
#include "Assets/scripts/Tuning/EloDataFile.h"

#include "Platform/Storage/AtomicFile.h"
#include "Platform/Storage/NrbfReader.h"
#include "Platform/Storage/NrbfWriter.h"

#include <algorithm>
#include <cmath>

namespace Nrbf = Platform::Nrbf;
using Platform::Result;

namespace
{
Result<GenericList<bool>> ReadList(const Nrbf::Value& value)
{
    using R = Result<GenericList<bool>>;
    // A null list counts as an empty one, not as an error.
    if (value.IsNull())
        return R::Ok({});
    const Nrbf::ClassObject* list = value.AsObject();
    if (!list)
        return R::Fail("EloData member \"listOfWin\" is not a list");
    const Nrbf::Member* items = list->Find("_items");
    const Nrbf::Member* size = list->Find("_size");
    const Nrbf::Member* version = list->Find("_version");
    if (!items || !size || !version)
        return R::Fail("EloData member \"listOfWin\" lacks _items, _size or _version");
    // Null _items passes too, but its capacity is then 0, so only a _size of 0 is accepted below.
    const Nrbf::PrimitiveArray* array = items->value.AsArray();
    if (!array && !items->value.IsNull())
        return R::Fail("listOfWin._items is not an array");
    if (array && array->elementType != Nrbf::PrimitiveType::Boolean)
        return R::Fail("listOfWin._items is not an array of Boolean");
    const auto* sizePrimitive = size->value.AsPrimitive();
    const auto* versionPrimitive = version->value.AsPrimitive();
    const auto count = sizePrimitive ? sizePrimitive->AsInt32() : std::nullopt;
    const auto stamp = versionPrimitive ? versionPrimitive->AsInt32() : std::nullopt;
    if (!count || !stamp)
        return R::Fail("listOfWin._size or _version is not an Int32");
    const size_t capacity = array ? array->elements.size() : 0;
    // _items may have spare slots past _size: 3 results in 8 slots are fine, 9 results in 8 slots
    // are not.
    if (*count < 0 || size_t(*count) > capacity)
        return R::Fail("listOfWin._size " + std::to_string(*count) + " does not fit its " +
                       std::to_string(capacity) + " items");
    // Every slot is copied, the spare ones included; the count passed along tells which of them
    // are results.
    std::vector<bool> flags;
    flags.reserve(capacity);
    if (array)
        for (const auto& element : array->elements)
            flags.push_back(element.AsBoolean().value_or(false));
    return R::Ok(GenericList<bool>::FromStored(std::move(flags), *count, *stamp));
}
} // namespace

Result<EloData> EloDataFile::FromObject(const Nrbf::ClassObject& object)
{
    using R = Result<EloData>;
    if (!object.IsNamed(ClassName))
        return R::Fail("the file holds a \"" + object.className + "\", not an EloData");
    EloData data;
    // A record without listOfWin keeps the default empty list, whereas one without elo is refused.
    if (const Nrbf::Member* list = object.Find("listOfWin"))
    {
        auto read = ReadList(list->value);
        if (!read)
            return R::Fail(read.Error());
        data.listOfWin = std::move(read).Value();
    }
    const Nrbf::Member* elo = object.Find("elo");
    if (!elo)
        return R::Fail("EloData has no member \"elo\"");
    const auto* primitive = elo->value.AsPrimitive();
    const auto rating = primitive ? primitive->AsSingle() : std::nullopt;
    if (!rating)
        return R::Fail("EloData member \"elo\" is not a Single");
    // Must come before the clamp, which would pass NaN through and turn infinity into a plausible
    // 1.
    if (!std::isfinite(*rating))
        return R::Fail("EloData member \"elo\" is not a finite number");
    // A finite rating outside the range is pulled in rather than refused: 1.3 loads as 1.
    data.elo = std::clamp(*rating, 0.0f, 1.0f);
    return R::Ok(std::move(data));
}

Result<EloData> EloDataFile::FromBytes(std::span<const uint8_t> bytes)
{
    return Nrbf::ReadRecord<EloData>(bytes, &FromObject);
}

// Builds the graph from the inside out: the flag array, the list around it, then the record. _size
// comes from Count() and not from the number of flags written, so Items() must hold at least
// Count() entries or ReadList will refuse the file.
Result<std::vector<uint8_t>> EloDataFile::ToBytes(const EloData& data)
{
    auto items = std::make_shared<Nrbf::PrimitiveArray>();
    items->elementType = Nrbf::PrimitiveType::Boolean;
    for (bool flag : data.listOfWin.Items())
        items->elements.push_back(Nrbf::Primitive::Boolean(flag));

    auto list = std::make_shared<Nrbf::ClassObject>();
    list->className = std::string(ListClassName);
    list->members = {
        {"_items", Nrbf::MemberType::ArrayOf(Nrbf::PrimitiveType::Boolean), Nrbf::PrimitiveArrayPtr(items)},
        {"_size", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32),
         Nrbf::Primitive::Int32(data.listOfWin.Count())},
        {"_version", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Int32),
         Nrbf::Primitive::Int32(data.listOfWin.Version())},
    };

    auto object = std::make_shared<Nrbf::ClassObject>();
    object->className = std::string(ClassName);
    object->library = std::string(LibraryName);
    // elo has to be written as a Single, the one type FromObject takes for it.
    object->members = {
        {"listOfWin", Nrbf::MemberType::SystemClass(std::string(ListClassName)), Nrbf::ClassObjectPtr(list)},
        {"elo", Nrbf::MemberType::Of(Nrbf::PrimitiveType::Single), Nrbf::Primitive::Single(data.elo)},
    };
    return Nrbf::Write(object);
}

Result<EloData> EloDataFile::Load(const std::string& path)
{
    return Platform::AtomicFile::ReadWith<EloData>(path, MaxFileBytes, &FromBytes);
}

Result<void> EloDataFile::Save(const std::string& path, const EloData& data)
{
    // An encoding failure returns here, before the write, so the file on disk is left as it was.
    const Result<std::vector<uint8_t>> bytes = ToBytes(data);
    if (!bytes)
        return Result<void>::Fail("cannot encode the EloData: " + bytes.Error());
    return Platform::AtomicFile::WriteKeepingPrevious(path, bytes.Value());
}
