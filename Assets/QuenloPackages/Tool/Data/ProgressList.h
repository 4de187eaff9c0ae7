#pragma once
// An older stored list of progress records, which converts into the current data layer's list
// of the matching record type: record by record, each value carried over by field name.
#include "Assets/Quenlo/Data/RecordTypes.h"
#include "Assets/QuenloPackages/Tool/Data/ConversionTable.h"
#include "Assets/QuenloPackages/Tool/Data/DataList.h"
#include "Platform/Core/Log.h"

namespace QuenloPackages::Tool::Data
{
template <class T> class ProgressList : public DataList<T>
{
public:
    std::optional<ConvertedList> Convert() const override
    {
        const std::string parsingName = DataList<T>::ParsingName();
        Platform::Log::Info("Converting " + parsingName);
        const std::optional<std::string> target = ConversionTable::TargetOf(DataList<T>::FullName());
        const Quenlo::Data::RecordTypes::Entry* type =
            target ? Quenlo::Data::RecordTypes::Find(*target) : nullptr;
        if (!type)
        {
            Platform::Log::Warning("Failed To convert " + parsingName);
            return std::nullopt;
        }
        ConvertedList converted;
        converted.listName = type->listName;
        return FromAToZ(*this, converted, *type);
    }

    /// `ZList` with a new record of `genericType` for every older record, in order.
    static ConvertedList FromAToZ(const ProgressList& AList, ConvertedList ZList,
                                  const Quenlo::Data::RecordTypes::Entry& genericType)
    {
        for (T former : AList.data)
            ZList.records.push_back(genericType.MemberwiseClone(Quenlo::Data::RecordWriter::Write(former)));
        return ZList;
    }
};
} // namespace QuenloPackages::Tool::Data
